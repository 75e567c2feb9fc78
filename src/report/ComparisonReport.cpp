/*
 * Copies the comparison grid into a plain table, then writes that table as an HTML document.
 * comparisonTable takes the app names from row 0, and from each later row its caption in column 0
 * plus the text, bold, centring and fill of each chosen column. comparisonHtml writes the title,
 * date, table and legend, escaping every text.
 */
#include "report/ComparisonReport.h"

#include <cstdio>

#include "report/Html.h"

namespace report {

ComparisonTable comparisonTable(ui::Grid& grid, const std::vector<int>& columns) {
    ComparisonTable table;
    // Row 0 is the header, so the chosen columns' cells there are the apps' names.
    for (int col : columns) table.apps.push_back(grid.cell(col, 0));
    for (int row = 1; row < grid.rowCount(); ++row) {
        ComparisonTable::Row& line = table.rows.emplace_back();
        line.caption = grid.cell(0, row);
        for (int col : columns) {
            const ui::CellLayout layout = grid.cellLayout(col, row);
            // The fill stays empty unless the layout reports one, so bgcolor is written only for
            // filled cells.
            ComparisonCell cell{grid.cell(col, row), std::nullopt, layout.bold, layout.centred};
            if (layout.hasFill) cell.fill = layout.fill;
            line.cells.push_back(std::move(cell));
        }
    }
    return table;
}

namespace {

std::string htmlColour(std::uint32_t argb) {
    char text[8];
    // Masking drops the alpha byte, so 0xFF336699 becomes #336699.
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(argb & 0xFFFFFF));
    return text;
}

}  // namespace

std::string comparisonHtml(const ComparisonTable& table, const catalogue::ComparisonTexts& texts,
                           std::string_view date) {
    std::string html =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + escaped(texts.title) + "</title></head>\n<body>\n";
    html += "<h1>" + escaped(texts.title) + "</h1>\n";
    html += "<p>" + escaped(texts.date) + escaped(date) + "</p>\n";

    const int apps = static_cast<int>(table.apps.size());
    // The caption column takes 25% and the apps share the other 75% by integer division: 3 apps
    // get 25% each, 2 apps 37% each.
    const int appWidth = apps > 0 ? 75 / apps : 0;
    html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"5\" width=\"100%\" style=\"border-collapse: collapse; border-color: #808080\">\n<tr><th width=\"25%\"></th>";
    for (const std::string& name : table.apps)
        html += "<th width=\"" + std::to_string(appWidth) + "%\">" + escaped(name) + "</th>";
    html += "</tr>\n";
    for (const ComparisonTable::Row& row : table.rows) {
        html += "<tr><td>" + escaped(row.caption) + "</td>";
        for (const ComparisonCell& cell : row.cells) {
            html += "<td";
            if (cell.centred) html += " align=\"center\"";
            if (cell.fill) html += " bgcolor=\"" + htmlColour(*cell.fill) + "\"";
            html += ">";
            html += cell.bold ? "<b>" + escaped(cell.text) + "</b>" : escaped(cell.text);
            html += "</td>";
        }
        html += "</tr>\n";
    }
    html += "</table>\n";
    html += "<p><small>" + escaped(texts.legend) + "</small></p>\n";
    html += "</body></html>\n";
    return html;
}

}  // namespace report
