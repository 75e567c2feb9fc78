/*
 * Holds the German and English captions of the list screen, the editor and the comparison, the
 * start-up messages and the command-line help as two static tables of string views, and applies
 * the on-screen ones to controls. textsOf hands out a reference to one table. applyScreenTexts
 * sets button and box captions from it, rebuilds the class and platform choice lists, and sets the
 * category captions, which come from the catalogue and are the same in both languages. The message
 * and help fields are not applied here; they are read through textsOf.
 */
#include "catalogue/Texts.h"

#include <string>
#include <vector>

#include "catalogue/Catalogue.h"

namespace catalogue {
namespace {

// Field order follows the Texts struct, as designated initializers require. schoolClass ends in a
// space because the class number is appended to it with nothing in between.
constexpr Texts kGerman{
    .categories = "Kategorien",
    .weakPoints = "Schwachstellen",
    .report = "BERICHT",
    .exportButton = "EXPORT",
    .importButton = "IMPORT",
    .compare = "VERGLEICH",
    .comparison = "Vergleich",
    .back = "ZURÜCK",
    .search = "Suchen …",
    .allClasses = "alle Klassen",
    .kindergarten = "Kindergarten",
    .schoolClass = "Klasse ",
    .university = "Universität",
    .allPlatforms = "alle Plattformen",
    .cannotOpen = "Die Datei „%1“ kann nicht geöffnet werden: Auf diesem Computer ist kein Programm dafür "
                  "eingerichtet. Sie liegt im Ordner „%2“.",
    .alreadyOpen = "AppBewertung ist bereits mit diesen Daten geöffnet.",
    .backupFailed = "Die tägliche Sicherung der Daten konnte nicht angelegt werden. Die Arbeit geht ohne sie weiter.",
    .restoreQuestion = "Die Datenbank „%1“ ist beschädigt. Soll die letzte intakte Sicherung vom %2 wiederhergestellt "
                       "werden? Die beschädigte Datei bleibt als „%3“ daneben erhalten.",
    .damaged = "Die Datenbank „%1“ ist beschädigt, und es gibt keine intakte Sicherung, aus der sie wiederhergestellt "
               "werden könnte. Was sich noch lesen lässt, lässt sich exportieren.",
    .readOnlyDatabase = "Die Datenbank „%1“ kann nur gelesen werden: Änderungen können nicht gespeichert werden.",
    .usage = "Aufruf: appbewertung [--data ORDNER] [--catalogue ZEILE]\n        appbewertung --copy-catalogue VON NACH",
    .about = "Apps für den Mathematikunterricht der Grundschule bewerten und auswählen.",
    .dataOption = "  --data ORDNER  die Daten (appbewertung.db, lang.txt) in ORDNER halten",
    .helpOption = "  --help         diese Hilfe zeigen",
    .versionOption = "  --version      die Version zeigen",
    .dataFolder = "Daten: ",
    .unknownOption = "Unbekannte Angabe: ",
    .missingFolder = "--data braucht einen Ordner.",
};

// The English counterpart; a field left out here would be an empty view and show as a blank
// caption.
constexpr Texts kEnglish{
    .categories = "Categories",
    .weakPoints = "Weak points",
    .report = "REPORT",
    .exportButton = "EXPORT",
    .importButton = "IMPORT",
    .compare = "COMPARE",
    .comparison = "Comparison",
    .back = "BACK",
    .search = "Search …",
    .allClasses = "all classes",
    .kindergarten = "Kindergarten",
    .schoolClass = "Class ",
    .university = "University",
    .allPlatforms = "all platforms",
    .cannotOpen = "The file “%1” cannot be opened: no program on this computer is set up for it. It lies in "
                  "the folder “%2”.",
    .alreadyOpen = "AppBewertung is already open with these data.",
    .backupFailed = "Today's backup of the data could not be made. Work goes on without it.",
    .restoreQuestion = "The database \"%1\" is damaged. Restore the newest sound backup, of %2? The damaged file is "
                       "kept beside it as \"%3\".",
    .damaged = "The database \"%1\" is damaged, and there is no sound backup to restore it from. What can still be "
               "read can be exported.",
    .readOnlyDatabase = "The database \"%1\" can only be read: changes cannot be saved.",
    .usage = "Usage: appbewertung [--data FOLDER] [--catalogue LINE]\n       appbewertung --copy-catalogue FROM TO",
    .about = "Rate and choose apps for mathematics lessons in primary school.",
    .dataOption = "  --data FOLDER  keep the data (appbewertung.db, lang.txt) in FOLDER",
    .helpOption = "  --help         show this help",
    .versionOption = "  --version      show the version",
    .dataFolder = "Data: ",
    .unknownOption = "Unknown argument: ",
    .missingFolder = "--data needs a folder.",
};

}  // namespace

// Chooses the table the same way as for the server texts; both tables are static, so the reference
// may be kept.
const Texts& textsOf(Language language) { return inLanguage(language, kGerman, kEnglish); }

void applyScreenTexts(ui::Controls& c, Language language) {
    const Texts& t = textsOf(language);
    const auto text = [](std::string_view view) { return std::string(view); };
    c.GBoxADT1Kat.setText(text(t.categories));
    c.GBoxADT1Schwach.setText(text(t.weakPoints));
    c.ButADBericht.setText(text(t.report));
    c.ButADExport.setText(text(t.exportButton));
    // One text serves both export buttons, just as report serves the editor's and the comparison's
    // report buttons.
    c.ButMainExport.setText(text(t.exportButton));
    c.ButMainImport.setText(text(t.importButton));
    c.ButMainVergleich.setText(text(t.compare));
    c.GBoxVgl.setText(text(t.comparison));
    c.ButVglZurueck.setText(text(t.back));
    c.ButVglBericht.setText(text(t.report));
    c.EditMainSuche.setPlaceholder(text(t.search));
    // The class list is rebuilt from scratch with sixteen items. Index 0 is all classes, 1 is
    // kindergarten, 2 to 14 are classes 1 to 13 and 15 is university. With the German texts, for
    // example, item 2 reads "Klasse 1" and item 14 "Klasse 13".
    std::vector<std::string> classes = {text(t.allClasses), text(t.kindergarten)};
    for (int k = 1; k <= 13; ++k) classes.push_back(text(t.schoolClass) + std::to_string(k));
    classes.push_back(text(t.university));
    c.CoBoxMainKlasse.setItems(std::move(classes));
    // The platforms by the names the editor gives them, in its order.
    std::vector<std::string> platforms = {text(t.allPlatforms)};
    // platformName takes no language, so the platform items read the same in both languages. They
    // are the same names language2 puts on the editor's platform rows; only the first item follows
    // the language.
    for (int p = 0; p < ui::kPlatformCount; ++p) platforms.push_back(text(platformName(p)));
    c.CoBoxMainPlattform.setItems(std::move(platforms));
    // If a box has no selection after its items are replaced, it is set to its first item, the
    // "all" entry. A box that still reports a selection keeps it.
    for (ui::ComboBox* choice : {&c.CoBoxMainKlasse, &c.CoBoxMainPlattform})
        if (choice->itemIndex() < 0) choice->setItemIndex(0);
    // The bounds are inclusive; each caption is the catalogue tab's own caption, unchanged by the
    // language.
    for (int k = ui::kFirstCategory; k <= ui::kLastCategory; ++k)
        c.categoryCaption[k]->setText(std::string(category(k).tabCaption));
}

}  // namespace catalogue
