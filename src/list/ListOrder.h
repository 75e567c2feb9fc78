#pragma once
// The order in which the list's apps leave the program (the table, the
// exchange file): as the window shows them, then any the window does not
// show at the moment, in the grid's order, so that every app is in.

#include <vector>

#include "ui/Control.h"

namespace list {

inline std::vector<int> listOrder(const ui::Grid& grid) {
    std::vector<int> rows;
    std::vector<bool> in(static_cast<std::size_t>(grid.rowCount()), false);
    const auto take = [&](int row) {
        if (row < 1 || row >= grid.rowCount() || in[static_cast<std::size_t>(row)]) return;
        in[static_cast<std::size_t>(row)] = true;
        rows.push_back(row);
    };
    for (int row : grid.shownRows()) take(row);
    for (int row = 1; row < grid.rowCount(); ++row) take(row);
    return rows;
}

}  // namespace list
