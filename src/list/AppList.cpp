/*
 * Keeps the main list grid TGridMain: row 0 is the header, and each data row holds one app's
 * col::kCount stored cells plus two summary cells built from them. appsneuladen and takeRows
 * replace the rows through showRows, which rebuilds the summaries with applySummary. Each then
 * sorts by name with alphasort and reapplies the search, filters and sort with showView. listingOf
 * and rowsOf read the data rows back in grid order for the store. The event handlers at the end
 * colour the value cells, record the chosen row and show the filter box.
 */
#include "list/AppList.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <cstdint>
#include <vector>
#include <string>

#include "list/ListView.h"
#include "ui/Text.h"

namespace list {

using namespace storage;

void appsneuladen(ui::Controls& c, Connection& FDConnection1) {
    ui::Grid& grid = c.TGridMain;
    // Without a connection the grid keeps its rows; they are still sorted and the view reapplied.
    if (FDConnection1.connected()) showRows(grid, FDConnection1.store().readList());
    if (grid.rowCount() > 1) alphasort(grid, col::kName);
    showView(c);
}

Listing listingOf(const ui::Grid& grid) {
    Listing listing;
    // Reserves one entry more than needed, since the header row is counted too.
    listing.reserve(grid.rowCount());
    for (int row = 1; row < grid.rowCount(); ++row) listing.push_back({grid.cell(col::kId, row), grid.cell(col::kName, row)});
    return listing;
}

std::vector<AppCells> rowsOf(const ui::Grid& grid) {
    std::vector<AppCells> rows;
    for (int row = 1; row < grid.rowCount(); ++row) {
        AppCells& cells = rows.emplace_back();
        for (int col = 0; col < col::kCount; ++col) cells[col] = grid.cell(col, row);
    }
    return rows;
}

void showRows(ui::Grid& grid, const std::vector<AppCells>& rows) {
    // Drops all former data rows before setting the new count.
    grid.setRowCount(1);
    grid.setRowCount(1 + static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = 1 + static_cast<int>(i);
        for (int col = 0; col < col::kCount; ++col) grid.setCell(col, row, rows[i][col]);
        // applySummary builds on the summary cells' current text, so both are emptied first.
        grid.setCell(col::kClassSummary, row, "");
        grid.setCell(col::kPlatformSummary, row, "");
        applySummary(grid, row);
    }
}

void takeRows(ui::Controls& c, const std::vector<AppCells>& rows) {
    ui::Grid& grid = c.TGridMain;
    using Key = std::pair<std::string, std::string>;
    // An app is recognised by its id and name together.
    const auto keyOf = [&](int row) -> std::optional<Key> {
        if (row < 1 || row >= grid.rowCount()) return std::nullopt;
        return Key{grid.cell(col::kId, row), grid.cell(col::kName, row)};
    };
    // The row recorded by TGridMainSelectCell; 0 means none.
    std::int32_t chosenRow = 0;
    ui::tryStrToInt(c.LabADT1AktRow.text(), chosenRow);
    // Both keys are taken before showRows overwrites the cells, because afterwards these row
    // numbers may hold other apps.
    const std::optional<Key> chosen = keyOf(chosenRow);
    const std::optional<Key> selected = keyOf(grid.selectedRow());
    const int selectedCol = grid.selectedCol();

    showRows(grid, rows);
    if (grid.rowCount() > 1) alphasort(grid, col::kName);
    // The first row with the same id and name, or 0 when there is no key or the app is gone.
    const auto rowOf = [&](const std::optional<Key>& key) {
        if (key)
            for (int row = 1; row < grid.rowCount(); ++row)
                if (keyOf(row) == key) return row;
        return 0;
    };
    // Updated only when a row was chosen; it becomes 0 when the app is gone.
    if (chosenRow != 0) c.LabADT1AktRow.setText(std::to_string(rowOf(chosen)));
    if (selected) {
        const int row = rowOf(selected);
        // The selection keeps its column on the app's new row; when the app is gone, -1 and -1 are
        // passed in its place.
        grid.setSelection(row == 0 ? -1 : selectedCol, row == 0 ? -1 : row);
    }
    showView(c);
}

namespace {

// Appends part to cell with a slash, or makes it the cell's first part.
void appendPart(std::string& cell, const std::string& withSlash, const std::string& alone) {
    // For example "Uni" becomes "Uni/KiGa", while an empty cell becomes just "KiGa".
    cell += cell.empty() ? alone : withSlash;
}

// The class a stored index cell stands for.
std::string classNumber(const std::string& indexCell) {
    std::int32_t index = 0;
    // A cell that does not read as a number goes to classNumber as an empty optional.
    return appdata::classNumber(ui::tryStrToInt(indexCell, index) ? std::optional<int>(index) : std::nullopt);
}

}  // namespace

void applySummary(ui::Grid& grid, int row) {
    const auto yes = [&](int col) { return isYes(grid.cell(col, row)); };
    std::string classes = grid.cell(col::kClassSummary, row);
    // The university comes first, so it replaces the cell rather than appending to it.
    if (yes(col::kUniversity)) classes = "Uni";
    if (yes(col::kKindergarten)) appendPart(classes, "/KiGa", "KiGa");
    if (yes(col::kSchool)) {
        const std::string range =
            classNumber(grid.cell(col::kClassFrom, row)) + " - " + classNumber(grid.cell(col::kClassTo, row));
        // For example kindergarten and school give "KiGa/Kl <from> - <to>", school alone gives
        // "Klasse <from> - <to>".
        appendPart(classes, "/Kl " + range, "Klasse " + range);
    }
    grid.setCell(col::kClassSummary, row, classes);

    static const char* const kPlatforms[] = {"AND", "IOS", "ONL", "WIN", "LIN"};
    std::string platforms = grid.cell(col::kPlatformSummary, row);
    // The platform columns follow one another from kFirstPlatform; for example flags on AND and
    // WIN give "AND/WIN", IOS alone gives "IOS".
    for (int p = 0; p < 5; ++p) {
        if (!yes(col::kFirstPlatform + p)) continue;
        if (p == 0)
            platforms = kPlatforms[0];
        else
            appendPart(platforms, std::string("/") + kPlatforms[p], kPlatforms[p]);
    }
    grid.setCell(col::kPlatformSummary, row, platforms);
}

void alphasort(ui::Grid& grid, int col) {
    const int n = grid.rowCount();
    // Fewer than two data rows leave nothing to sort.
    if (n < 3) return;
    // The exchange sort compares every pair; it runs on the ranks of the
    // texts (equal texts, equal ranks), which order exactly as the texts do,
    // so that each comparison is cheap. Its exchanges give the new order of
    // the rows, which is then applied to the grid at once.
    std::vector<int> byText(n - 1);
    for (int k = 0; k < n - 1; ++k) byText[k] = k + 1;
    std::sort(byText.begin(), byText.end(),
              [&](int a, int b) { return ui::compareUtf16(grid.cell(col, a), grid.cell(col, b)) < 0; });
    std::vector<int> rank(n);
    for (int k = 0; k < n - 1; ++k) {
        const bool sameAsBefore = k > 0 && ui::compareUtf16(grid.cell(col, byText[k - 1]), grid.cell(col, byText[k])) == 0;
        // For example the texts "b", "a", "b" in rows 1 to 3 give row 2 rank 0 and rows 1 and 3
        // rank 1; equal texts share a rank whatever order std::sort left them in.
        rank[byText[k]] = k == 0 ? 0 : (sameAsBefore ? rank[byText[k - 1]] : rank[byText[k - 1]] + 1);
    }
    std::vector<int> order(n - 1);  // order[k]: the former row now at row k + 1
    for (int k = 0; k < n - 1; ++k) order[k] = k + 1;
    bool moved = false;
    // For example the ranks 1, 0, 1 of rows 1 to 3 swap once, when i is 0 and j is 1, and give the
    // order 2, 1, 3; equal ranks are never swapped.
    for (int i = 0; i < n - 2; ++i)
        for (int j = i + 1; j < n - 1; ++j)
            if (rank[order[i]] > rank[order[j]]) {
                std::swap(order[i], order[j]);
                moved = true;
            }
    // The grid is reordered from row 1 on, and only when something moved.
    if (moved) grid.reorderRows(1, order);
}

void TGridMainGetCellLayout(ui::Controls& c, int col, int row, ui::CellLayout& layout) {
    // Only data cells of the value column; a cell that does not read as a number keeps its default
    // layout.
    if (row == 0 || col != col::kValue) return;
    std::int32_t value = 0;
    if (!ui::tryStrToInt(c.TGridMain.cell(col, row), value)) return;
    layout.hasFill = true;
    layout.fill = valueColor(value);
    layout.centred = true;
}

// Records only the row; the column and the allow flag are left alone.
void TGridMainSelectCell(ui::Controls& c, int, int row, bool&) { c.LabADT1AktRow.setText(std::to_string(row)); }

void CkBoxFilterChange(ui::Controls& c) {
    const bool on = c.CkBoxFilter.isChecked();
    c.GBoxFilter.setVisible(on);
    c.TGridFilter.setVisible(on);
}

}  // namespace list
