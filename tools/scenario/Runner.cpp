/*
 * Drives one scenario: runScenario gives each line of the text to a fresh Run as split words
 * through step, then calls finish, and turns a StepFailure, an Abort or any other std::exception
 * into a failed Result with the count of lines read so far. runFile reads a whole file into
 * runScenario. touchesLocalDatabase only scans a file's words without running anything, so that
 * main can skip files that need the local database file.
 */
#include "Runner.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Run.h"

namespace scenario {

namespace {

// A file that stops early still tells of an error report it never checked.
std::string unchecked(Run& run) {
    if (run.recorder().errors.empty()) return {};
    return " (and an error report was never checked: " + shown(run.recorder().errors.front()) + ")";
}

}  // namespace

Result runScenario(const std::string& text, const std::string& catalogueLine) {
    Run run;
    std::istringstream in(text);
    // Every line is counted, blank and comment lines too, so the reported number matches the line
    // in the file; a failure in finish reports the last line read.
    int number = 0;
    try {
        // The catalogue file is written before any step, so it is already there when the program
        // is started.
        if (!catalogueLine.empty()) std::ofstream(run.path("katalog.txt"), std::ios::binary) << catalogueLine << "\n";
        for (std::string line; std::getline(in, line);) {
            ++number;
            const auto first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos || line[first] == '#') continue;
            Words words;
            try {
                words = splitWords(line);
            } catch (const std::runtime_error& e) {
                // fail never returns, so a line with an unclosed quote becomes a StepFailure
                // reported with its line number, and words is never used empty.
                fail(e.what());
            }
            run.step(words);
        }
        run.finish();
        // A file meant for a shared catalogue that made a local file instead
        // did not run where it was meant to.
        if (!catalogueLine.empty() && std::filesystem::exists(run.path("appbewertung.db")))
            fail("the program used the local file, not the catalogue of katalog.txt");
    } catch (const StepFailure& f) {
        return {false, number, f.message + unchecked(run)};
    } catch (const Abort& a) {
        return {false, number, a.reason + unchecked(run)};
    } catch (const std::exception& e) {
        return {false, number, std::string("the step failed: ") + e.what() + unchecked(run)};
    }
    return {};
}

Result runFile(const std::string& path, const std::string& catalogueLine) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, 0, "cannot read the file"};
    std::ostringstream text;
    text << in.rdbuf();
    return runScenario(text.str(), catalogueLine);
}

bool touchesLocalDatabase(const std::string& path) {
    // A file that cannot be opened gives no lines and so false; runFile then reports it as
    // unreadable.
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        Words words;
        try {
            words = splitWords(line);
        } catch (const std::runtime_error&) {
            // A line that cannot be split is passed over here; runScenario reports it when the
            // file runs.
            continue;
        }
        if (words.empty()) continue;
        // For "expect sql ..." the step's name is the second word, so expected failures of sql
        // steps count as well.
        const std::string& step = words[0] == "expect" && words.size() > 1 ? words[1] : words[0];
        if (step == "sql" || step == "sql-on") return true;
        for (const std::string& word : words)
            if (word.find("appbewertung.db") != std::string::npos) return true;
    }
    return false;
}

}  // namespace scenario
