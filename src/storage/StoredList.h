#pragma once
// The apps as the store holds them at the moment of a write, lined up with
// the list this copy of the program shows. Another copy (or a colleague) may
// have stored, changed or deleted apps since the list was read: a write
// starts from the store, never from the list alone, so that it neither drops
// nor brings back what it did not read.

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "storage/AppRows.h"

namespace storage {

// A row of the list as this copy shows it: its id cell and its name.
struct Listed {
    std::string id;
    std::string name;
};
// The list's rows in the order it shows them; the first is list row 1.
using Listing = std::vector<Listed>;

struct StoredList {
    // The stored rows: first those the list shows (the same id, by value,
    // and name as the list read them), in the list's order, then the others,
    // in the store's order. Rows of the list that the store no longer holds
    // so are left out.
    std::vector<AppCells> rows;
    // For each row, the list row it stands in, or 0 when the list does not
    // show it.
    std::vector<int> listRow;
    // For each row, its index among the stored rows it was lined up from;
    // npos for a row added since.
    std::vector<std::size_t> source;

    // Appends a row that the store does not hold yet.
    void add(AppCells row);
    // Removes every row that carries the id.
    void removeCarrying(int id);

    // The index of the row that stands in list row r; npos when there is
    // none (the app was deleted or renamed meanwhile).
    std::size_t find(int r) const;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
};

StoredList inListOrder(const Listing& list, std::vector<AppCells> stored);

// The ids of the listed rows; cells that are no id are passed over.
std::set<int> listedIds(const Listing& list);
// The ids of stored rows; cells that are no id are passed over.
std::set<int> idsOf(const std::vector<AppCells>& rows);

// The lowest id from 1 to 499 that is not taken; 0 when there is none.
int lowestFreeId(const std::set<int>& taken);
// How many ids from 1 to 499 are not taken.
int freeIdCount(const std::set<int>& taken);

// Whether a row carries the id: its id cell reads as that number.
bool carries(const AppCells& row, int id);

}  // namespace storage
