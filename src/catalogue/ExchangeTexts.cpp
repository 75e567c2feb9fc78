/*
 * Provides the list's table and exchange-file texts in German and in English, and the substitution
 * that fills them in. Callers take a table from exchangeTextsOf, pick a template such as a problem
 * sentence or a field label, and pass it with its values to formatted. formatted puts each value
 * in place of its numbered placeholder. Both tables are constant and static, so the views they
 * hand out stay valid for the whole run.
 */
#include "catalogue/ExchangeTexts.h"

namespace catalogue {
namespace {

// For each field, the English table must use the same numbered placeholders as this one, because
// formatted fills them by position. For example, tooFewIds takes the number of apps as %1 and the
// free room as %2 in both tables.
constexpr ExchangeTexts kGerman{
    .csvType = "CSV-Tabelle (*.csv)",
    .exchangeType = "AppBewertung-Austausch (*.appbewertung)",
    .importQuestion = "%1 Apps importieren?",
    .tooFewIds = "Die Datei enthält %1 Apps, in der Liste ist aber nur noch Platz für %2. Es wurde nichts importiert.",
    .cannotImport = "Die Datei „%1“ kann nicht importiert werden.\n%2",
    .cannotExportApp = "Die App „%1“ kann nicht exportiert werden: %2",
    .unreadable = "Sie lässt sich nicht lesen.",
    .tooLarge = "Sie ist größer als %1 MB.",
    .notJson = "Sie enthält kein gültiges JSON (Fehler bei Byte %1).",
    .notFormat = "Sie ist keine AppBewertung-Austauschdatei.",
    .newerVersion = "Sie hat die Version %1 des Formats, die neuer ist als dieses Programm; es liest Version %2.",
    .unknownVersion = "Sie hat die unbekannte Version %1 des Formats.",
    .versionNotWhole = "Ihre Version des Formats ist keine ganze Zahl.",
    .noApps = "Sie enthält keine App.",
    .tooManyApps = "Sie enthält %1 Apps; eine Liste fasst höchstens %2.",
    .inApp = "App %1",
    .inCriterion = "App %1, Kategorie %2, Frage %3",
    .inCriteriaEntry = "App %1, Kriterium %2",
    .notObject = "%1 ist kein Objekt",
    .notList = "%1 ist keine Liste",
    .notText = "%1 ist kein Text",
    .notFlag = "%1 ist nicht true oder false",
    .notWhole = "%1 ist keine ganze Zahl von %2 bis %3",
    .tooLong = "%1 ist länger als %2 Zeichen",
    .outOfRange = "%1 %2 liegt nicht zwischen %3 und %4",
    .twice = "steht zweimal in der Datei",
    .emptyName = "Name ist leer",
    .emptyContent = "Inhalt ist leer",
    .app = "Eintrag",
    .name = "Name",
    .content = "Inhalt",
    .goals = "Weitere Lernziele",
    .platforms = "Plattformen",
    .runs = "%1 (läuft)",
    .link = "%1 (Link)",
    .university = "Uni",
    .kindergarten = "Kiga",
    .school = "Schule",
    .classFrom = "Klasse von",
    .classTo = "Klasse bis",
    .criteria = "Kriterien",
    .category = "Kategorie",
    .slot = "Frage",
    .weight = "Gewichtung",
    .rating = "Bewertung",
    .question = "Fragetext",
};

constexpr ExchangeTexts kEnglish{
    .csvType = "CSV table (*.csv)",
    .exchangeType = "AppBewertung exchange (*.appbewertung)",
    .importQuestion = "Import %1 apps?",
    .tooFewIds = "The file holds %1 apps, but the list has room for only %2 more. Nothing was imported.",
    .cannotImport = "The file “%1” cannot be imported.\n%2",
    .cannotExportApp = "The app “%1” cannot be exported: %2",
    .unreadable = "It cannot be read.",
    .tooLarge = "It is larger than %1 MB.",
    .notJson = "It holds no valid JSON (error at byte %1).",
    .notFormat = "It is no AppBewertung exchange file.",
    .newerVersion = "It has version %1 of the format, newer than this program, which reads version %2.",
    .unknownVersion = "It has the unknown version %1 of the format.",
    .versionNotWhole = "Its version of the format is not a whole number.",
    .noApps = "It holds no app.",
    .tooManyApps = "It holds %1 apps; a list holds at most %2.",
    .inApp = "App %1",
    .inCriterion = "App %1, category %2, question %3",
    .inCriteriaEntry = "App %1, criterion %2",
    .notObject = "%1 is not an object",
    .notList = "%1 is not a list",
    .notText = "%1 is not a text",
    .notFlag = "%1 is not true or false",
    .notWhole = "%1 is not a whole number from %2 to %3",
    .tooLong = "%1 is longer than %2 characters",
    .outOfRange = "%1 %2 is not between %3 and %4",
    .twice = "appears twice in the file",
    .emptyName = "name is empty",
    .emptyContent = "content is empty",
    .app = "entry",
    .name = "name",
    .content = "content",
    .goals = "further goals",
    .platforms = "platforms",
    .runs = "%1 (runs)",
    .link = "%1 (link)",
    .university = "university",
    .kindergarten = "kindergarten",
    .school = "school",
    .classFrom = "class from",
    .classTo = "class to",
    .criteria = "criteria",
    .category = "category",
    .slot = "question",
    .weight = "weight",
    .rating = "rating",
    .question = "question text",
};

}  // namespace

// Any language other than German gets the English table.
const ExchangeTexts& exchangeTextsOf(Language language) { return inLanguage(language, kGerman, kEnglish); }

// Copies the text and replaces each %1 to %9 with the argument in that position. Example: "App %1,
// Kategorie %2" with {"3", "7"} gives "App 3, Kategorie 7". Only one digit is read, so "%12"
// becomes the first argument followed by "2".
std::string formatted(std::string_view text, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(text.size() + 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looks one character ahead and uses a zero char past the end. A % that ends the text, or
        // one followed by anything but 1 to 9 (such as %0 or %x), is therefore copied as it is.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9') {
            const std::size_t n = static_cast<std::size_t>(next - '1');
            // A placeholder beyond the given arguments vanishes: both of its characters are
            // skipped and nothing is put in. So "%3" with two arguments leaves an empty spot.
            if (n < arguments.size()) out += *(arguments.begin() + n);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace catalogue
