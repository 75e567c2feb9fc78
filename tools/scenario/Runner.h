#pragma once
// Runs one scenario file against the headless program: each file gets a
// fresh temporary folder that plays the executable's folder.

#include <string>
#include <vector>

namespace scenario {

struct Result {
    bool passed = true;
    int line = 0;           // the failing line, counted from 1
    std::string message;    // what was expected, what was found
};

// Runs the steps in text (the contents of a scenario file).
Result runScenario(const std::string& text);

// Reads and runs a file.
Result runFile(const std::string& path);

}  // namespace scenario
