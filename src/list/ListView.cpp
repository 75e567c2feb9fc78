#include "list/ListView.h"

#include <algorithm>
#include <cstdint>

#include "storage/AppRecord.h"
#include "ui/Text.h"

namespace list {

namespace col = storage::col;

namespace {

// The cells the search looks at.
constexpr int kSearchedColumns[] = {col::kName, col::kClassSummary, col::kContent, col::kGoals,
                                    col::kPlatformSummary};

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }

}  // namespace

std::vector<std::string> searchWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && isBlank(text[pos])) ++pos;
        const std::size_t start = pos;
        while (pos < text.size() && !isBlank(text[pos])) ++pos;
        if (pos > start) words.push_back(ui::lowerCase(text.substr(start, pos - start)));
    }
    return words;
}

bool matches(const ui::Grid& grid, int row, const std::vector<std::string>& words) {
    std::string cells[std::size(kSearchedColumns)];
    for (std::size_t i = 0; i < std::size(kSearchedColumns); ++i)
        cells[i] = ui::lowerCase(grid.cell(kSearchedColumns[i], row));
    for (const std::string& word : words) {
        const bool found = std::any_of(std::begin(cells), std::end(cells),
                                       [&](const std::string& cell) { return cell.find(word) != std::string::npos; });
        if (!found) return false;
    }
    return true;
}

std::vector<int> viewRows(const ui::Grid& grid, std::string_view search, int sortCol, bool ascending) {
    const std::vector<std::string> words = searchWords(search);
    std::vector<int> rows;
    rows.reserve(grid.rowCount());
    for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
        if (words.empty() || matches(grid, row, words)) rows.push_back(row);

    // The list is kept in name order: ascending by name is its own order.
    if (sortCol < 0 || sortCol >= grid.columnCount() || (sortCol == col::kName && ascending)) return rows;

    if (sortCol == col::kValue) {
        struct Keyed {
            int row;
            bool number;
            std::int32_t value;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(rows.size());
        for (int row : rows) {
            Keyed k{row, false, 0};
            k.number = ui::tryStrToInt(grid.cell(sortCol, row), k.value);
            keyed.push_back(k);
        }
        std::stable_sort(keyed.begin(), keyed.end(), [ascending](const Keyed& a, const Keyed& b) {
            if (a.number != b.number) return a.number;  // cells without a number last
            if (!a.number) return false;
            return ascending ? a.value < b.value : a.value > b.value;
        });
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = keyed[i].row;
        return rows;
    }

    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const std::string& ta = grid.cell(sortCol, a);
        const std::string& tb = grid.cell(sortCol, b);
        if (ta.empty() != tb.empty()) return tb.empty();  // empty cells last
        if (ta.empty()) return false;
        const int order = ui::compareUtf16(ta, tb);
        return ascending ? order < 0 : order > 0;
    });
    return rows;
}

void applyView(ui::Grid& grid, std::string_view search) {
    std::vector<int> rows = viewRows(grid, search, grid.sortColumn(), grid.sortAscending());
    // Every row in the list's own order needs no view of its own.
    bool whole = static_cast<int>(rows.size()) == grid.rowCount() - grid.fixedRows();
    for (std::size_t i = 0; whole && i < rows.size(); ++i) whole = rows[i] == grid.fixedRows() + static_cast<int>(i);
    if (whole)
        grid.showAllRows();
    else
        grid.setShownRows(std::move(rows));
}

void showView(ui::Controls& c) { applyView(c.TGridMain, c.EditMainSuche.text()); }

void EditMainSucheChange(ui::Controls& c) { showView(c); }

void TGridMainHeaderClick(ui::Controls& c, int col) {
    ui::Grid& grid = c.TGridMain;
    if (col < 0 || col >= grid.columnCount() || grid.colWidth(col) <= 0) return;
    // The values best first; texts from A on.
    const bool ascending = grid.sortColumn() == col ? !grid.sortAscending() : col != col::kValue;
    grid.setSortIndicator(col, ascending);
    showView(c);
}

}  // namespace list
