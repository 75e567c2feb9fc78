/*
 * Supplies the texts of the history and deleted-apps screens in German and in English, turns
 * stored moments into the grids' form, and writes the fixed captions into the controls.
 * historyTextsOf picks the table. shownMoment reads a stored moment and reformats it with the
 * table's strftime pattern. applyHistoryTexts sets the buttons, group captions and header row of
 * both grids. The templated texts and the difference texts are not set here; callers read them
 * from the table.
 */
#include "catalogue/HistoryTexts.h"

#include <cstdio>

namespace catalogue {
namespace {

// momentFormat is a const char* rather than a view because strftime needs a zero-terminated
// string. German shows day.month.year and English year-month-day, both with hours and minutes but
// no seconds.
constexpr HistoryTexts kGerman{
    .historyButton = "VERLAUF",
    .history = "Verlauf",
    .historyOf = "Frühere Fassungen von „%1“",
    .useVersion = "ÜBERNEHMEN",
    .back = "ZURÜCK",
    .deletedButton = "GELÖSCHT",
    .deleted = "Gelöscht",
    .deletedTitle = "Gelöschte Apps der letzten 90 Tage",
    .restore = "WIEDERHERSTELLEN",
    .savedOn = "Gespeichert am",
    .by = "von",
    .value = "Wert",
    .name = "Name",
    .deletedOn = "Gelöscht am",
    .unknown = "unbekannt",
    .momentFormat = "%d.%m.%Y %H:%M",
    .weight = "Gewichtung",
    .rating = "Bewertung",
    .question = "Frage",
    .arrow = " → ",
    .quoteOpen = "„",
    .quoteClose = "“",
    .yes = "Ja",
    .no = "Nein",
    .appName = "Name der App",
    .content = "Mathematischer Inhalt",
    .goals = "Weitere Lernziele",
    .link = "Link %1",
    .university = "Universität",
    .kindergarten = "Kindergarten",
    .school = "Schulklasse",
    .classFrom = "Klasse von",
    .classTo = "Klasse bis",
    .noDifferences = "Diese Fassung stimmt mit dem Stand im Editor überein.",
};

constexpr HistoryTexts kEnglish{
    .historyButton = "HISTORY",
    .history = "History",
    .historyOf = "Earlier versions of “%1”",
    .useVersion = "USE THIS VERSION",
    .back = "BACK",
    .deletedButton = "DELETED",
    .deleted = "Deleted",
    .deletedTitle = "Apps deleted in the last 90 days",
    .restore = "RESTORE",
    .savedOn = "Saved on",
    .by = "by",
    .value = "Value",
    .name = "Name",
    .deletedOn = "Deleted on",
    .unknown = "unknown",
    .momentFormat = "%Y-%m-%d %H:%M",
    .weight = "Weight",
    .rating = "Rating",
    .question = "Question",
    .arrow = " → ",
    .quoteOpen = "“",
    .quoteClose = "”",
    .yes = "Yes",
    .no = "No",
    .appName = "App name",
    .content = "Mathematical content",
    .goals = "Further learning goals",
    .link = "%1 link",
    .university = "University",
    .kindergarten = "Kindergarten",
    .school = "School classes",
    .classFrom = "Class from",
    .classTo = "Class to",
    .noDifferences = "This version holds what the editor holds.",
};

}  // namespace

const HistoryTexts& historyTextsOf(Language language) { return inLanguage(language, kGerman, kEnglish); }

std::string shownMoment(const std::string& moment, Language language) {
    const HistoryTexts& t = historyTextsOf(language);
    std::tm time{};
    char rest = 0;
    // Accepts only six numbers in the form YYYY-MM-DD HH:MM:SS. An empty or malformed text fails
    // to reach six fields. Any character after the seconds is caught by %c and makes the count
    // seven. Either way the unknown word is returned.
    if (std::sscanf(moment.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &time.tm_year, &time.tm_mon, &time.tm_mday,
                    &time.tm_hour, &time.tm_min, &time.tm_sec, &rest) != 6)
        return std::string(t.unknown);
    // struct tm counts years from 1900 and months from zero, so the read values are shifted first.
    // The weekday and day of the year stay zero, and neither pattern uses them.
    time.tm_year -= 1900;
    time.tm_mon -= 1;
    char text[64];
    // strftime returns zero when the result would not fit the 64-byte buffer. In that case the
    // unknown word is shown instead of a cut text.
    if (std::strftime(text, sizeof text, t.momentFormat, &time) == 0) return std::string(t.unknown);
    return text;
}

void applyHistoryTexts(ui::Controls& c, Language language) {
    const HistoryTexts& t = historyTextsOf(language);
    const auto text = [](std::string_view view) { return std::string(view); };
    c.ButADVerlauf.setText(text(t.historyButton));
    c.GBoxVerlauf.setText(text(t.history));
    c.ButVerlaufUebernehmen.setText(text(t.useVersion));
    c.ButVerlaufZurueck.setText(text(t.back));
    c.ButMainGeloescht.setText(text(t.deletedButton));
    c.GBoxGeloescht.setText(text(t.deleted));
    c.LabGelTitel.setText(text(t.deletedTitle));
    c.ButGelWiederherstellen.setText(text(t.restore));
    // The same back text serves the back buttons of both screens.
    c.ButGelZurueck.setText(text(t.back));
    // Row 0 of each grid is its header. The history grid's four columns are saved on, by, value
    // and name. The deleted grid's three are name, deleted on and value, so the name column moves
    // from last to first.
    const std::string_view history[] = {t.savedOn, t.by, t.value, t.name};
    for (int col = 0; col < 4; ++col) c.TGridVerlauf.setCell(col, 0, text(history[col]));
    const std::string_view deleted[] = {t.name, t.deletedOn, t.value};
    for (int col = 0; col < 3; ++col) c.TGridGeloescht.setCell(col, 0, text(deleted[col]));
}

}  // namespace catalogue
