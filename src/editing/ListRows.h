#pragma once
// The rows of the list grid as the database layer takes them.

#include <vector>

#include "storage/Statements.h"
#include "ui/Control.h"

namespace editing {

// The cells of the grid's data rows 1 to RowCount - 1, in grid order,
// leaving out the rows marked in leaveOut (by row number; rows past its end
// are kept).
std::vector<storage::AppCells> listRows(const ui::Grid& grid, const std::vector<bool>& leaveOut = {});

}  // namespace editing
