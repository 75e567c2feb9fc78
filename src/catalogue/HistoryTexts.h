#pragma once
// The texts of an app's history and of the deleted apps, in German and in
// English: the buttons and captions of both screens, the grids' headers,
// how a moment is shown, and the lines that tell what a version has
// otherwise than the editor. The catalogue's tab captions and questions stay
// German in both.

#include <ctime>
#include <string>
#include <string_view>

#include "catalogue/Language.h"
#include "ui/Controls.h"

namespace catalogue {

struct HistoryTexts {
    std::string_view historyButton;  // ButADVerlauf
    std::string_view history;        // GBoxVerlauf
    std::string_view historyOf;      // LabVerlaufTitel: %1 the app's name
    std::string_view useVersion;     // ButVerlaufUebernehmen
    std::string_view back;           // ButVerlaufZurueck, ButGelZurueck
    std::string_view deletedButton;  // ButMainGeloescht
    std::string_view deleted;        // GBoxGeloescht
    std::string_view deletedTitle;   // LabGelTitel
    std::string_view restore;        // ButGelWiederherstellen
    // The grids' headers.
    std::string_view savedOn;
    std::string_view by;
    std::string_view value;
    std::string_view name;
    std::string_view deletedOn;
    // A moment or a name the store does not know (saved before versions
    // were kept, or changed by other means since).
    std::string_view unknown;
    // A moment as the grids show it (strftime), from "YYYY-MM-DD HH:MM:SS".
    const char* momentFormat;

    // The lines of the differences: "<tab>: <question>: Gewichtung 40 → 80".
    std::string_view weight;
    std::string_view rating;
    std::string_view question;
    std::string_view arrow;
    std::string_view quoteOpen;
    std::string_view quoteClose;
    std::string_view yes;
    std::string_view no;
    // The general fields, in the order of the first editor page: name,
    // content, further goals; a platform's link ("%1" its name); university,
    // kindergarten, school classes, class from, class to.
    std::string_view appName;
    std::string_view content;
    std::string_view goals;
    std::string_view link;
    std::string_view university;
    std::string_view kindergarten;
    std::string_view school;
    std::string_view classFrom;
    std::string_view classTo;
    // The one line when the version holds what the editor holds.
    std::string_view noDifferences;
};

const HistoryTexts& historyTextsOf(Language language);

// A stored moment as the grids show it; the unknown word for an empty or
// unreadable one.
std::string shownMoment(const std::string& moment, Language language);

// Applies the captions and grid headers of both screens in the language.
void applyHistoryTexts(ui::Controls& c, Language language);

}  // namespace catalogue
