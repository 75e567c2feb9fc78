// The rules of a server catalogue's line (storage/ServerLine.h), read as
// libpq reads it.
#include "storage/ServerLine.h"

#include "storage/postgres/Conninfo.h"
#include "storage/postgres/Link.h"
#include "storage/postgres/Statements.h"

namespace storage {

namespace pg = postgres;

// Reads a libpq connection line (keyword form or URI) into the fields shown to the user, rewrites
// a line with new fields, tells a server line from a file location, and probes a server before
// opening it. Every function first parses the line with parseConninfo; checkServer then connects
// with the given password, runs kRights once, and maps a LinkError's trouble onto a ui::Failure
// kind.
ServerLine readServerLine(const std::string& line) {
    const pg::Conninfo info = pg::parseConninfo(line);
    ServerLine read;
    read.problem = info.problem;
    const auto field = [&](const char* key) {
        const auto it = info.set.find(key);
        return it == info.set.end() ? std::string() : it->second;
    };
    read.fields = {field("host"), field("port"), field("dbname"), field("user")};
    return read;
}

std::string serverLineWith(const std::string& oldLine, const ServerFields& fields) {
    pg::Conninfo info = pg::parseConninfo(oldLine);
    // A line that cannot be read keeps nothing of itself.
    if (!info.problem.empty()) info = {};
    return pg::withFields(info, fields.host, fields.port, fields.database, fields.user);
}

bool namesServer(const std::string& location) {
    return location.find('=') != std::string::npos || location.rfind("postgresql://", 0) == 0 ||
           location.rfind("postgres://", 0) == 0;
}

std::string serverOfLine(const std::string& line) { return pg::serverOf(pg::parseConninfo(line)); }
std::string databaseOfLine(const std::string& line) { return pg::databaseOf(pg::parseConninfo(line)); }

ServerCheck checkServer(const std::string& line, const std::string& password) {
    namespace sql = pg::sql;
    using Kind = ui::Failure::Kind;
    const pg::Conninfo info = pg::parseConninfo(line);
    ServerCheck check;
    const auto fail = [&](Kind kind, const std::string& detail) {
        check.failure = ui::Failure{kind, pg::serverOf(info), detail, pg::databaseOf(info)};
        return check;
    };
    if (!info.problem.empty()) return fail(Kind::CannotOpen, info.problem);
    try {
        pg::Link link(line, pg::defaultsFor(info), password);
        std::vector<pg::Result> r = link.run({{std::string(sql::kRights)}});
        // Columns follow kRights: 0 table apps exists, 2 may write apps, 3 may create in the
        // schema; libpq sends booleans as "t" or "f".
        const auto yes = [&](int column) { return r[0].at(0, column) == "t"; };
        if (!yes(0)) {
            if (!yes(3)) return fail(Kind::NotSetUp, {});
            // An empty database that START will set up, as a new local file.
            return check;
        }
        // Writing is judged from column 2 alone; column 1, the editor role, is not consulted here.
        check.readOnly = !yes(2);
        check.apps = std::stoi(link.runOne({"SELECT count(*) FROM apps"}).text(0, 0));
        return check;
    } catch (const pg::LinkError& e) {
        switch (e.trouble) {
            // The detail here is the user's name, not the server's message.
            case pg::Trouble::PasswordNeeded: return fail(Kind::PasswordNeeded, pg::userOf(info));
            case pg::Trouble::PasswordWrong: return fail(Kind::PasswordRefused, e.what());
            case pg::Trouble::NotAllowed: return fail(Kind::NotSetUp, e.what());
            default: return fail(Kind::Unreachable, e.what());
        }
    }
}

}  // namespace storage
