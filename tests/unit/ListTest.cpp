// The list's pure rules: sorting and the summary columns.
#include <gtest/gtest.h>

#include <random>

#include "ListGrid.h"
#include "list/AppList.h"
#include "storage/AppRecord.h"
#include "ui/Form.h"
#include "ui/Text.h"

using namespace storage;

namespace {

// The exchange sort written out literally, on the texts themselves.
std::vector<std::string> literalExchangeSort(std::vector<std::pair<std::string, std::string>> rows) {
    // Each row is compared with every later row and the two are swapped whenever the earlier name
    // sorts after the later one by ui::compareUtf16. Swaps over a distance are not stable, so rows
    // with equal names can end in a changed order, and alphasort is held to exactly that order.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (ui::compareUtf16(rows[i].first, rows[j].first) > 0) std::swap(rows[i], rows[j]);
    // Only the ids are returned, because rows with equal names can be told apart only by their id.
    std::vector<std::string> ids;
    for (auto& row : rows) ids.push_back(row.second);
    return ids;
}

// Traced: B/3, B/5, A/1; at i=0 the two B rows compare equal, then B against A swaps, giving A/1,
// B/5, B/3; at i=1 the equal B rows stay, so the ids read 1, 5, 3.
TEST(Alphasort, EqualNamesEndInTheOrderOfTheExchangeSort) {
    ListGrid list;
    list.add("B", "3");
    list.add("B", "5");
    list.add("A", "1");
    list::alphasort(list.grid, col::kName);
    // Row 0 is the header, so the data rows start at row 1.
    EXPECT_EQ(list.grid.cell(col::kId, 1), "1");
    EXPECT_EQ(list.grid.cell(col::kId, 2), "5");
    EXPECT_EQ(list.grid.cell(col::kId, 3), "3");
}

TEST(Alphasort, OrdersLikeTheLiteralExchangeSortOnManyLists) {
    // Letter case, an umlaut, an empty name, an emoji, a full-width letter and duplicates are
    // mixed, so code-unit order and equal names both occur.
    const std::vector<std::string> names = {"A", "B", "Abc", "abc", "Zahl", "Ökonomie", "", "😀", "Ａ", "a b", "A"};
    // The fixed seed draws the same 200 lists on every run, so a round named in a failure can be
    // run again.
    std::mt19937 random(12345);
    for (int round = 0; round < 200; ++round) {
        ListGrid list;
        std::vector<std::pair<std::string, std::string>> rows;
        // Each list gets between 2 and 41 rows.
        const int count = 2 + static_cast<int>(random() % 40);
        for (int i = 0; i < count; ++i) {
            const std::string name = names[random() % names.size()];
            // The row's index is its id, so the expected order can be checked id by id.
            rows.emplace_back(name, std::to_string(i));
            list.add(name, std::to_string(i));
        }
        list::alphasort(list.grid, col::kName);
        const auto expected = literalExchangeSort(rows);
        for (int i = 0; i < count; ++i) ASSERT_EQ(list.grid.cell(col::kId, i + 1), expected[i]) << "round " << round;
    }
}

// The header name would sort after "b", so any sort that reached row 0 would swap the two cells; a
// single data row has nothing to swap with.
TEST(Alphasort, LeavesTheHeaderAndSingleRowsAlone) {
    ListGrid list;
    list.grid.setCell(col::kName, 0, "zzz header");
    list.add("b", "1");
    list::alphasort(list.grid, col::kName);
    EXPECT_EQ(list.grid.cell(col::kName, 0), "zzz header");
    EXPECT_EQ(list.grid.cell(col::kName, 1), "b");
}

TEST(Summary, ClassesAndPlatforms) {
    struct Case {
        const char *uni, *kiga, *school, *from, *to;
        const char* platforms;  // five flags
        const char* classes;
        const char* platformText;
    };
    // Class indices start at 0, so 0 to 3 reads "1 - 4" and 0 to 12 reads "1 - 13". School alone
    // says "Klasse", and next to another choice it says "Kl". The last case shows that only an
    // exact "J" counts: "j" and "J " give no class text and no Android.
    const Case cases[] = {
        {"J", "J", "J", "0", "3", "JJJJJ", "Uni/KiGa/Kl 1 - 4", "AND/IOS/ONL/WIN/LIN"},
        {"N", "N", "J", "2", "5", "NJNNJ", "Klasse 3 - 6", "IOS/LIN"},
        {"N", "J", "N", "0", "0", "NNNNN", "KiGa", ""},
        {"J", "N", "J", "0", "3", "NNJNN", "Uni/Kl 1 - 4", "ONL"},
        {"N", "N", "J", "0", "12", "JNNNN", "Klasse 1 - 13", "AND"},
        {"N", "N", "N", "0", "0", "NNNNJ", "", "LIN"},
        {"j", "J ", "N", "0", "0", "jNNJN", "", "WIN"},
    };
    for (const Case& c : cases) {
        ListGrid list;
        // add returns the index of the new row, and the flag cells are then written to it.
        const int row = list.add("x", "1");
        list.grid.setCell(col::kUniversity, row, c.uni);
        list.grid.setCell(col::kKindergarten, row, c.kiga);
        list.grid.setCell(col::kSchool, row, c.school);
        list.grid.setCell(col::kClassFrom, row, c.from);
        list.grid.setCell(col::kClassTo, row, c.to);
        for (int p = 0; p < 5; ++p) list.grid.setCell(col::kFirstPlatform + p, row, std::string(1, c.platforms[p]));
        list::applySummary(list.grid, row);
        EXPECT_EQ(list.grid.cell(col::kClassSummary, row), c.classes);
        EXPECT_EQ(list.grid.cell(col::kPlatformSummary, row), c.platformText);
    }
}

TEST(ValueColour, Thresholds) {
    // Each band includes its upper bound: 25 is red, 26 orange, 50 orange, 51 yellow, 75 yellow
    // and 76 green. Negative values stay red.
    const std::pair<int, ui::Color> cases[] = {
        {-3, list::kRed},     {0, list::kRed},      {25, list::kRed},     {26, list::kOrange}, {50, list::kOrange},
        {51, list::kYellow},  {75, list::kYellow},  {76, list::kGreen},   {100, list::kGreen},
    };
    for (auto [value, colour] : cases) EXPECT_EQ(list::valueColor(value), colour) << value;
}

}  // namespace
