// scenario FILE...: runs scenario files against the headless program.
// scenario --server-catalogue FILE...: runs them each against a fresh shared
// catalogue on the PostgreSQL server of the environment (PGHOST, PGPORT,
// PGUSER) instead of the local file; a file with a step on the local
// database file itself (sql, sql-on) is skipped and counted apart.
#include <iostream>
#include <optional>
#include <string>

#include "FreshCatalogue.h"
#include "Runner.h"

int main(int argc, char** argv) {
    int passed = 0;
    int failed = 0;
    int skipped = 0;
    bool server = false;
    for (int i = 1; i < argc; ++i) {
        const std::string file = argv[i];
        if (file == "--server-catalogue") {
            server = true;
            continue;
        }
        scenario::Result result;
        if (server && scenario::touchesLocalDatabase(file)) {
            ++skipped;
            std::cout << "SKIP " << file << ": it works on the local database file itself\n";
            continue;
        }
        try {
            std::optional<scenario::FreshCatalogue> catalogue;
            if (server) catalogue.emplace();
            result = scenario::runFile(file, catalogue ? catalogue->line() : std::string());
        } catch (const std::exception& e) {
            result = {false, 0, std::string("no catalogue on the server: ") + e.what()};
        }
        if (result.passed) {
            ++passed;
            std::cout << "PASS " << file << "\n";
        } else {
            ++failed;
            std::cout << "FAIL " << file << ":" << result.line << ": " << result.message << "\n";
        }
    }
    std::cout << passed << " passed, " << failed << " failed";
    if (skipped > 0) std::cout << ", " << skipped << " skipped";
    std::cout << std::endl;
    return failed == 0 ? 0 : 1;
}
