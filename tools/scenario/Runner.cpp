#include "Runner.h"

#include <fstream>
#include <sstream>

#include "Run.h"

namespace scenario {

Result runScenario(const std::string& text) {
    Run run;
    std::istringstream in(text);
    int number = 0;
    try {
        for (std::string line; std::getline(in, line);) {
            ++number;
            const auto first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos || line[first] == '#') continue;
            Words words;
            try {
                words = splitWords(line);
            } catch (const std::runtime_error& e) {
                fail(e.what());
            }
            run.step(words);
        }
        run.finish();
    } catch (const StepFailure& f) {
        return {false, number, f.message};
    } catch (const Abort& a) {
        return {false, number, a.reason};
    } catch (const std::exception& e) {
        return {false, number, std::string("the step failed: ") + e.what()};
    }
    return {};
}

Result runFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, 0, "cannot read the file"};
    std::ostringstream text;
    text << in.rdbuf();
    return runScenario(text.str());
}

}  // namespace scenario
