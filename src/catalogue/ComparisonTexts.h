#pragma once
// The texts of the list's search and sort and of the comparison screen that
// the screens' captions (Texts.h) do not cover: the comparison's captions, its
// report and its file, in German and in English. The category captions are
// the tabs' (German in both), the class-level and platform captions the
// list's header texts.

#include <string_view>

#include "catalogue/language2.h"

namespace catalogue {

struct ComparisonTexts {
    std::string_view result;      // caption of the overall value
    std::string_view weakPoints;  // caption of the number of weak points
    // The report: its file, the chooser's type, its title, the line with
    // the date, and the legend below the table.
    std::string_view fileName;
    std::string_view pdfType;
    std::string_view title;
    std::string_view date;
    std::string_view legend;
    // BERICHT while no app is chosen.
    std::string_view nothingChosen;
};

const ComparisonTexts& comparisonTextsOf(Language language);

}  // namespace catalogue
