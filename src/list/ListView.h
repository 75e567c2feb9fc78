#pragma once
// What the list shows of its rows: those that match the search field, in the
// order of the column marked in the header. The grid's own rows, their order
// and cells stay as they are; the search and the sort choose only which of
// them the window shows, and in which order (the grid's shown rows).
//
// The view's state lives in the controls: the search text in EditMainSuche,
// the sort column and direction in the list header's mark. Every flow that
// changes the list's rows (reading it, saving, deleting, importing) ends
// with showView, so that the new list is shown searched and sorted as
// before.

#include <string>
#include <string_view>
#include <vector>

#include "ui/Controls.h"

namespace list {

// The words of a search text, split at blanks, each in lower case; none
// for a text of blanks only.
std::vector<std::string> searchWords(std::string_view text);

// Whether every word occurs, ignoring letter case, in at least one of the
// row's cells that the search looks at: name, class level, content, further
// goals and platforms.
bool matches(const ui::Grid& grid, int row, const std::vector<std::string>& words);

// The data rows to show, in the order to show them: the rows that match the
// search text, sorted by column sortCol. The value column sorts as numbers,
// every other column by the list's own (ordinal) order; cells that are empty
// (in the value column: no whole number) come last in both directions, and
// rows that compare equal keep the list's order. The name column ascending,
// and no sort column (-1), is the list's own order.
std::vector<int> viewRows(const ui::Grid& grid, std::string_view search, int sortCol, bool ascending);

// Shows the grid's rows by the search text and the grid's sort mark.
void applyView(ui::Grid& grid, std::string_view search);

// The list grid shown by the search field's text and the header's mark.
void showView(ui::Controls& c);

// Every change of the search field's text applies the search at once.
void EditMainSucheChange(ui::Controls& c);

// A click on the header of a shown column sorts by it: the value column
// highest first, a text column ascending; a second click on the same header
// sorts the other way. A click on a hidden column does nothing.
void TGridMainHeaderClick(ui::Controls& c, int col);

}  // namespace list
