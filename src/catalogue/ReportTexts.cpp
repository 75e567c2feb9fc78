/*
 * Holds the texts of an app's report, and the prefixes of the track bars' accessible names, in
 * German and in English. Both are constant tables of one shape. reportTextsOf returns the table
 * for the interface language, with English for anything but German.
 */
#include "catalogue/ReportTexts.h"

namespace catalogue {
namespace {

// The German months are all empty, so the German report writes the day in digits while the English
// report names the month.
constexpr ReportTexts kGerman{
    .pdfType = "PDF-Dokument (*.pdf)",
    .title = "App-Bewertung: ",
    .date = "Datum: ",
    .months = {},
    .generalData = "Allgemeine Angaben",
    .content = "Mathematischer Inhalt",
    .goals = "Weitere Lernziele",
    .platforms = "Unterstützte Plattformen",
    .yes = "Ja",
    .no = "Nein",
    .suitableFor = "Geeignet für",
    .university = "Universität",
    .kindergarten = "Kindergarten",
    .classFrom = "Klasse ",
    .classTo = " bis ",
    .nothing = "–",
    .overallValue = "Ergebnis",
    .categories = "Kategorien",
    .weakPoints = "Schwachstellen",
    .noWeakPoints = "Keine: kein stark gewichtetes Kriterium ist schlecht bewertet.",
    .criteria = "Die gewichteten Kriterien",
    .question = "Frage",
    .weight = "Gewichtung",
    .rating = "Bewertung",
    .noneWeighted = "Kein Kriterium dieser Kategorie ist gewichtet.",
    .weightOf = "Gewichtung: ",
    .ratingOf = "Bewertung: ",
};

// classFrom and classTo frame the two class numbers: "Class 3 to 6" here, "Klasse 3 bis 6" in
// German. The dash for nothing is the same in both tables.
constexpr ReportTexts kEnglish{
    .pdfType = "PDF document (*.pdf)",
    .title = "App rating: ",
    .date = "Date: ",
    .months = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
               "November", "December"},
    .generalData = "General data",
    .content = "Mathematical content",
    .goals = "Further learning goals",
    .platforms = "Supported platforms",
    .yes = "Yes",
    .no = "No",
    .suitableFor = "Suitable for",
    .university = "University",
    .kindergarten = "Kindergarten",
    .classFrom = "Class ",
    .classTo = " to ",
    .nothing = "–",
    .overallValue = "Result",
    .categories = "Categories",
    .weakPoints = "Weak points",
    .noWeakPoints = "None: no heavily weighted criterion is rated poorly.",
    .criteria = "The weighted criteria",
    .question = "Question",
    .weight = "Weight",
    .rating = "Rating",
    .noneWeighted = "No criterion of this category is weighted.",
    .weightOf = "Weight: ",
    .ratingOf = "Rating: ",
};

}  // namespace

const ReportTexts& reportTextsOf(Language language) { return inLanguage(language, kGerman, kEnglish); }

}  // namespace catalogue
