/*
 * Holds the comparison screen's captions, report texts and warning in German and in English, as
 * two constant tables of the same shape. It hands out the table that matches the interface
 * language.
 */
#include "catalogue/ComparisonTexts.h"

namespace catalogue {
namespace {

constexpr ComparisonTexts kGerman{
    .result = "Ergebnis",
    .weakPoints = "Schwachstellen",
    .fileName = "Vergleich.pdf",
    .pdfType = "PDF-Dokument (*.pdf)",
    .title = "Vergleich der Apps",
    .date = "Stand: ",
    .legend = "Werte in Prozent. Farben wie in der Liste: rot bis 25, orange bis 50, gelb bis 75, grün darüber; "
              "fett: der höchste Wert der Zeile. „–“: keine Frage der Kategorie gewichtet.",
    .nothingChosen = "Bitte zuerst mindestens eine App für den Vergleich wählen.",
};

constexpr ComparisonTexts kEnglish{
    .result = "Result",
    .weakPoints = "Weak points",
    .fileName = "Comparison.pdf",
    .pdfType = "PDF document (*.pdf)",
    .title = "Comparison of apps",
    .date = "Date: ",
    .legend = "Values in percent. Colours as in the list: red up to 25, orange up to 50, yellow up to 75, green "
              "above; bold: the highest value of the row. \"–\": no criterion of the category weighted.",
    .nothingChosen = "Please choose at least one app to compare first.",
};

}  // namespace

// Returns a reference to one of the two static tables, so its views stay valid for the whole run.
// Any language other than German gets the English table.
const ComparisonTexts& comparisonTextsOf(Language language) {
    return inLanguage(language, kGerman, kEnglish);
}

}  // namespace catalogue
