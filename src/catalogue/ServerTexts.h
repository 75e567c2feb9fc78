#pragma once
// The texts of a shared catalogue on a server, in German and English: the
// start screen's catalogue panel and password field, the messages of
// working with many teachers at once, the failures of a server, and the
// command line's catalogue options. Placeholders %1, %2, ... are filled
// by catalogue::formatted.

#include <string_view>

#include "catalogue/Language.h"
#include "ui/Controls.h"

namespace catalogue {

struct ServerTexts {
    // The start screen.
    std::string_view catalogueButton;   // ButStartKatalog
    std::string_view ownFile;           // RButKatalogDatei
    std::string_view sharedCatalogue;   // RButKatalogServer
    std::string_view server;            // LabKatalogServer
    std::string_view port;              // LabKatalogPort
    std::string_view database;          // LabKatalogDatenbank
    std::string_view user;              // LabKatalogBenutzer
    std::string_view testButton;        // ButKatalogTesten
    std::string_view useButton;         // ButKatalogOK
    std::string_view cancelButton;      // ButKatalogAbbrechen
    // LabKatalogHinweis: how a connection to another computer is secured.
    std::string_view tlsNote;
    std::string_view password;          // LabStartPasswort
    std::string_view keepPassword;      // CkBoxStartPasswortMerken
    // LabKatalogErgebnis after the connection test: %1 the number of apps.
    std::string_view testFine;
    std::string_view testFineReadOnly;
    std::string_view testNotSetUp;
    std::string_view testPassword;
    // The panel, when the server's fields are incomplete.
    std::string_view needServer;

    // The window's caption ends so for a reader.
    std::string_view readOnlyCaption;
    // NEW APP, SAVE, DELETE and IMPORT for a reader.
    std::string_view readOnly;
    // SAVE of an app that someone else saved since it was opened.
    std::string_view changedMeanwhile;
    // The same, where the versions tell who saved it (%1) and when (%2).
    std::string_view changedMeanwhileBy;
    // Opening or deleting an app that someone else deleted meanwhile.
    std::string_view deletedMeanwhile;

    // Failures: %1 the server, %2 the database, %3 the detail.
    std::string_view unreachable;
    std::string_view passwordNeeded;  // %1 server, %3 user
    std::string_view passwordRefused;
    std::string_view notSetUp;
    std::string_view busy;
    std::string_view interrupted;
    std::string_view noPasswordFile;  // %1 the file, %3 why

    // The command line.
    std::string_view catalogueOption;
    std::string_view copyOption;
    std::string_view catalogueLine;   // "Katalog: " before the line
    std::string_view ownFileLine;     // "Katalog: eigene Datei " before the path
    std::string_view missingCatalogue;
    std::string_view missingCopy;
    // --copy-catalogue: %1 the number of apps, %2 the target.
    std::string_view copied;
    std::string_view targetNotEmpty;  // %1 the target
    std::string_view copyFailed;      // %1 the detail
};

const ServerTexts& serverTextsOf(Language language);

// Applies the captions of the start screen's catalogue controls.
void applyServerTexts(ui::Controls& c, Language language);

}  // namespace catalogue
