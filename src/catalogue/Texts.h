#pragma once
// The captions of the list's, the editor's and the comparison's buttons and
// choices, START's messages and the command line's answers, in German and
// in English. They follow the language chosen on the start screen; the
// catalogue stays German in both.

#include <string_view>

#include "catalogue/language2.h"
#include "ui/Controls.h"

namespace catalogue {

struct Texts {
    // Captions of buttons and boxes.
    std::string_view categories;   // GBoxADT1Kat
    std::string_view weakPoints;   // GBoxADT1Schwach
    std::string_view report;       // ButADBericht, ButVglBericht
    std::string_view exportButton; // ButADExport, ButMainExport
    std::string_view importButton; // ButMainImport
    std::string_view compare;      // ButMainVergleich
    std::string_view comparison;   // GBoxVgl
    std::string_view back;         // ButVglZurueck
    std::string_view search;       // EditMainSuche's placeholder
    // The items of CoBoxMainKlasse: every app, the kindergarten, "Klasse 1"
    // to "Klasse 13" (the word, then the number), the university.
    std::string_view allClasses;
    std::string_view kindergarten;
    std::string_view schoolClass;
    std::string_view university;
    // The first item of CoBoxMainPlattform; the platforms follow by the
    // editor's names of them.
    std::string_view allPlatforms;
    // A file that nothing on the desktop can open: its name, then its folder.
    std::string_view cannotOpen;

    // START, when another running copy holds the data folder.
    std::string_view alreadyOpen;
    // START, when the day's copy of the database could not be made; the
    // reason follows on the next line.
    std::string_view backupFailed;
    // START, when the database is damaged (%1 its file): with a sound copy,
    // the question whether to restore it (%2 the copy's day, %3 the name the
    // damaged file is kept under); without one, the message.
    std::string_view restoreQuestion;
    std::string_view damaged;
    // START, when the database (%1) may only be read.
    std::string_view readOnlyDatabase;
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

// Applies the captions above in the language; the category captions beside
// the meters are the tabs' (German in both).
void applyScreenTexts(ui::Controls& c, Language language);

}  // namespace catalogue
