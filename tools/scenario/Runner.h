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

// Runs the steps in text (the contents of a scenario file). With a
// catalogue line, the folder holds katalog.txt with that line before the
// first step: the file runs against that shared catalogue.
Result runScenario(const std::string& text, const std::string& catalogueLine = {});

// Reads and runs a file.
Result runFile(const std::string& path, const std::string& catalogueLine = {});

// Whether the file has a step on the local database file itself (sql,
// sql-on, expect sql, expect sql-on, or any naming appbewertung.db): such
// a file runs on the local file only.
bool touchesLocalDatabase(const std::string& path);

}  // namespace scenario
