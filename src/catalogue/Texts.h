#pragma once
// The texts of what the program has beyond its first version: messages,
// buttons, captions and the command line's answers, in German and in
// English. They follow the language chosen on the start screen; the
// catalogue stays German in both.

#include <string_view>

#include "catalogue/language2.h"

namespace catalogue {

struct Texts {
    // START, when another running copy holds the data folder.
    std::string_view alreadyOpen;
    // START, when the day's copy of the database could not be made; the
    // reason follows on the next line.
    std::string_view backupFailed;
    // --help: the usage line, a sentence on the program, the options, and
    // the label of the data folder's line.
    std::string_view usage;
    std::string_view about;
    std::string_view dataOption;
    std::string_view helpOption;
    std::string_view versionOption;
    std::string_view dataFolder;
    // A command line the program does not understand; the word follows.
    std::string_view unknownOption;
    std::string_view missingFolder;
};

const Texts& textsOf(Language language);

}  // namespace catalogue
