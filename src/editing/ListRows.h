#pragma once
// The apps as the database holds them at the moment of a save or a delete,
// lined up with the list this copy of the program shows. Another copy may
// have stored, changed or deleted apps since the list was read: a write
// starts from the database, never from the list alone, so that it neither
// drops nor brings back what it did not read.

#include <cstddef>
#include <set>
#include <vector>

#include "storage/Statements.h"
#include "ui/Control.h"

namespace editing {

struct StoredList {
    // The rows of table apps: first those the list shows (the same id, by
    // value, and name as the list read them), in the list's order, then the others, in
    // the database's order. Rows of the list that the database no longer
    // holds so are left out.
    std::vector<storage::AppCells> rows;
    // For each row, the list row it stands in, or 0 when the list does not
    // show it.
    std::vector<int> listRow;

    // The index of the row that stands in list row r; npos when there is
    // none (the app was deleted or renamed by another copy).
    std::size_t find(int r) const;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
};

StoredList inListOrder(const ui::Grid& list, std::vector<storage::AppCells> stored);

// The ids of the list's rows; cells that are no id are passed over.
std::set<int> listedIds(const ui::Grid& list);

// The lowest id from 1 to 499 that is not taken; 0 when there is none.
int lowestFreeId(const std::set<int>& taken);

}  // namespace editing
