#pragma once
// The texts of an app's report and of the track bars' accessible names, in
// German and in English. The catalogue's questions stay German in both.

#include <array>
#include <string_view>

#include "catalogue/language2.h"

namespace catalogue {

struct ReportTexts {
    // The file chooser's type of file.
    std::string_view pdfType;
    // The title, followed by the app's name.
    std::string_view title;
    // Followed by the day the report was made.
    std::string_view date;
    std::array<std::string_view, 12> months;  // for the day in words; empty: digits
    std::string_view generalData;
    std::string_view content;
    std::string_view goals;
    std::string_view platforms;
    std::string_view yes;
    std::string_view no;
    std::string_view suitableFor;
    std::string_view university;
    std::string_view kindergarten;
    // "Klasse 3 bis 6": before the first class, and between the two.
    std::string_view classFrom;
    std::string_view classTo;
    std::string_view nothing;         // no entry (no suitability, no link)
    std::string_view overallValue;
    std::string_view categories;
    std::string_view weakPoints;
    std::string_view noWeakPoints;
    std::string_view criteria;        // heading of the tables of criteria
    std::string_view question;
    std::string_view weight;
    std::string_view rating;
    std::string_view noneWeighted;    // a category without weighted criterion

    // The accessible names of the track bars, followed by the question.
    std::string_view weightOf;
    std::string_view ratingOf;
};

const ReportTexts& reportTextsOf(Language language);

}  // namespace catalogue
