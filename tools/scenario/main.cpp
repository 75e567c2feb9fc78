// scenario FILE...: runs scenario files against the headless program.
#include <iostream>

#include "Runner.h"

int main(int argc, char** argv) {
    int passed = 0;
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string file = argv[i];
        const scenario::Result result = scenario::runFile(file);
        if (result.passed) {
            ++passed;
            std::cout << "PASS " << file << "\n";
        } else {
            ++failed;
            std::cout << "FAIL " << file << ":" << result.line << ": " << result.message << "\n";
        }
    }
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    return failed == 0 ? 0 : 1;
}
