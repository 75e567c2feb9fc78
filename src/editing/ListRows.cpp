#include "editing/ListRows.h"

namespace editing {

std::vector<storage::AppCells> listRows(const ui::Grid& grid, const std::vector<bool>& leaveOut) {
    std::vector<storage::AppCells> rows;
    rows.reserve(grid.rowCount());
    for (int row = 1; row < grid.rowCount(); ++row) {
        if (row < static_cast<int>(leaveOut.size()) && leaveOut[row]) continue;
        storage::AppCells& cells = rows.emplace_back();
        for (int col = 0; col < storage::col::kCount; ++col) cells[col] = grid.cell(col, row);
    }
    return rows;
}

}  // namespace editing
