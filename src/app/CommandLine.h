#pragma once
// The program's command line: --data DIR, --help, --version. Everything
// else is left to the window toolkit, which has options of its own.

#include <optional>
#include <string>
#include <vector>

#include "catalogue/Language.h"

namespace app {

// How the program is started.
struct Options {
    // The data folder asked for with --data.
    std::optional<std::string> dataFolder;
    // Whether a copy claims its data folder at START. Tests of two copies
    // on one folder (as on a network share, where locks do not work) turn
    // it off.
    bool claimDataFolder = true;
    // The shared catalogue asked for with --catalogue, for this run only.
    std::optional<std::string> catalogue = std::nullopt;
};

struct CommandLine {
    enum class Action { Run, Help, Version, Mistake, CopyCatalogue };
    Action action = Action::Run;
    Options options;
    // With CopyCatalogue: from where and to where (a file or a line).
    std::string copyFrom;
    std::string copyTo;
    // The arguments that are not the program's own, for the toolkit.
    std::vector<std::string> rest;
    // With Mistake: the argument that is wrong.
    std::string mistake;
};

// args without the program's name. --data and --catalogue take the next
// argument or the part after "=" (--data=DIR); without one it is a mistake.
// --copy-catalogue takes the next two.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// What a command line that does not run the program prints: the help
// (ending with the data folder and the catalogue the program would use),
// the version, or what is wrong followed by the usage line.
std::string answerOf(const CommandLine& line, catalogue::Language language, const std::string& dataFolder,
                     const std::string& catalogueLine = {});

// The text for an argument that neither the program nor the toolkit knows.
std::string unknownArgumentText(const std::string& argument, catalogue::Language language);

}  // namespace app
