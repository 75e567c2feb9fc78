#pragma once
// The comparison as a document: the apps chosen on the comparison screen
// side by side, as the screen's grid shows them, as an HTML document that the
// platform writes as PDF.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/ComparisonTexts.h"
#include "ui/Control.h"

namespace report {

// One cell as the screen draws it.
struct ComparisonCell {
    std::string text;
    std::optional<std::uint32_t> fill;  // 0xAARRGGBB
    bool bold = false;
    bool centred = false;
};

struct ComparisonTable {
    std::vector<std::string> apps;  // the chosen apps' names, one per column
    struct Row {
        std::string caption;
        std::vector<ComparisonCell> cells;  // one per app
    };
    std::vector<Row> rows;
};

// The table of the comparison grid for the columns given (1 to 3, those of
// the chosen apps): the header row's names, and every row below with its
// caption and each cell's text, fill, weight and alignment as drawn.
ComparisonTable comparisonTable(ui::Grid& grid, const std::vector<int>& columns);

// The document: title, date, the table, and the legend of its colours.
// Every text from the user is escaped.
std::string comparisonHtml(const ComparisonTable& table, const catalogue::ComparisonTexts& texts,
                           std::string_view date);

}  // namespace report
