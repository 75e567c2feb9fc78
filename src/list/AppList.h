#pragma once
// The list of apps: filled from table apps, with its two summary columns,
// sorted by name, the value column coloured, and the selected row recorded.

#include <vector>

#include "evaluation/Score.h"
#include "storage/Connection.h"
#include "ui/Controls.h"

namespace list {

// Value colours of the list.
using evaluation::kGreen;
using evaluation::kOrange;
using evaluation::kRed;
using evaluation::kYellow;

// The fill colour of a value cell.
using evaluation::valueColor;

// Refills the list grid from table apps through the connection and sorts it.
// The rows are read first and replace the list only when all were read: a
// read that fails leaves the list as it was.
void appsneuladen(ui::Controls& c, storage::Connection& FDConnection1);

// The list as the store lines it up with its own rows: each row's id cell
// and name, in the list's order.
storage::Listing listingOf(const ui::Grid& grid);
// The cells of the list's data rows, in the list's order.
std::vector<storage::AppCells> rowsOf(const ui::Grid& grid);

// Makes the data rows of the grid these rows, in this order, each with its
// summary columns built anew.
void showRows(ui::Grid& grid, const std::vector<storage::AppCells>& rows);

// The list read anew while the user works (colleagues' changes to a shared
// catalogue): the rows sorted as the list sorts them, the search and the
// sort as they were, and the chosen row (LabADT1AktRow) and the grid's
// selection still on the same app, by id and name; on none when it is gone.
void takeRows(ui::Controls& c, const std::vector<storage::AppCells>& rows);

// Builds the class-level column (1) and the platform column (5) of one row
// from its flags and class indices; the two cells are expected empty.
void applySummary(ui::Grid& grid, int row);

// Sorts the data rows of the grid by the text of one column: an exchange
// sort by UTF-16 code units, rows exchanged whole.
void alphasort(ui::Grid& grid, int col);

// Colours and centres the value cells of the data rows.
void TGridMainGetCellLayout(ui::Controls& c, int col, int row, ui::CellLayout& layout);

// Records the row of the selected cell.
void TGridMainSelectCell(ui::Controls& c, int col, int row, bool& allow);

// Shows the (still empty) filter box and filter grid while the switch is on.
void CkBoxFilterChange(ui::Controls& c);

}  // namespace list
