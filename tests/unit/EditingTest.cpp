// The database's rows lined up with the list a copy of the program shows.
#include <gtest/gtest.h>

#include "ListGrid.h"
#include "list/AppList.h"
#include "storage/StoredList.h"

using namespace storage;

namespace {

// Only the id, name and content cells are set; every other cell keeps its default.
AppCells stored(const std::string& id, const std::string& name, const std::string& content = "") {
    AppCells row;
    row[col::kId] = id;
    row[col::kName] = name;
    row[col::kContent] = content;
    return row;
}

// "id name -> list row" of every row, in order.
std::vector<std::string> described(const StoredList& list) {
    // Each row becomes "id name -> list row", so a whole merge can be compared in one check.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.rows.size(); ++i)
        out.push_back(list.rows[i][col::kId] + " " + list.rows[i][col::kName] + " -> " +
                      std::to_string(list.listRow[i]));
    return out;
}

// A and C match their list rows by id and name, and come first in list order. B2 and D exist only
// in the database and follow with list row 0, in the order given. Gone is not stored, so it is
// dropped. B2 shares B's id, but the name differs, so it is not matched.
TEST(StoredList, TheListsOrderFirstThenWhatOnlyTheDatabaseHolds) {
    ListGrid list;
    list.add("A", "1");
    list.add("B", "2");
    list.add("C", "3");
    list.add("Gone", "5");
    // Another copy renamed B, stored D and deleted Gone; C changed its content.
    const auto merged = inListOrder(list::listingOf(list.grid), {stored("3", "C", "neu"), stored("2", "B2"), stored("4", "D"), stored("1", "A")});
    EXPECT_EQ(described(merged),
              (std::vector<std::string>{"1 A -> 1", "3 C -> 3", "2 B2 -> 0", "4 D -> 0"}));
    EXPECT_EQ(merged.rows[1][col::kContent], "neu");  // the database's cells, not the list's
    // find maps a list row to its index in the merge. List row 3 (C) is at index 1. List rows 2
    // and 4 matched nothing, so they give npos.
    EXPECT_EQ(merged.find(3), 1u);
    EXPECT_EQ(merged.find(2), StoredList::npos);
    EXPECT_EQ(merged.find(4), StoredList::npos);
}

// "007" and " 5" in the list match the stored "7" and "5", because ids compare as numbers. The id
// "x" is not a number, yet it still matches the same text.
TEST(StoredList, IdsCompareByTheirValue) {
    ListGrid list;
    list.add("Sieben", "007");
    list.add("Fuenf", " 5");
    list.add("Odd", "x");
    const auto merged = inListOrder(list::listingOf(list.grid), {stored("x", "Odd"), stored("5", "Fuenf"), stored("7", "Sieben")});
    EXPECT_EQ(described(merged), (std::vector<std::string>{"7 Sieben -> 1", "5 Fuenf -> 2", "x Odd -> 3"}));
}

// Each stored row is paired with one list row only, so the two equal X rows take list rows 1 and 2
// instead of both taking 1.
TEST(StoredList, RowsThatShareIdAndNameAreTakenOnceEach) {
    ListGrid list;
    list.add("X", "3");
    list.add("X", "3");
    list.add("Y", "x");
    const auto merged = inListOrder(list::listingOf(list.grid), {stored("x", "Y"), stored("3", "X"), stored("3", "X")});
    EXPECT_EQ(described(merged), (std::vector<std::string>{"3 X -> 1", "3 X -> 2", "x Y -> 3"}));
}

// listedIds skips the id "x", which leaves {1, 3}. The lowest free id is 2, and 4 once 2 is taken.
// When every id from 1 to 499 is taken, the result is 0.
TEST(FreeIds, TheLowestNeitherListedNorTaken) {
    ListGrid list;
    list.add("a", "1");
    list.add("b", "x");
    list.add("c", "3");
    std::set<int> taken = listedIds(list::listingOf(list.grid));
    EXPECT_EQ(taken, (std::set<int>{1, 3}));
    EXPECT_EQ(lowestFreeId(taken), 2);
    taken.insert(2);
    EXPECT_EQ(lowestFreeId(taken), 4);
    std::set<int> all;
    for (int id = 1; id <= 499; ++id) all.insert(id);
    EXPECT_EQ(lowestFreeId(all), 0);
}

}  // namespace
