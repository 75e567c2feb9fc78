// The list's search and sort as pure rules: letter case, which rows match,
// and the order they are shown in.
#include <gtest/gtest.h>

#include "ListGrid.h"
#include "list/AppList.h"
#include "list/ListView.h"
#include "storage/AppRecord.h"
#include "ui/Text.h"

using namespace storage;

TEST(LowerCase, OneLetterForOneInTheScriptsThatMatter) {
    const std::pair<std::string, std::string> cases[] = {
        {"ABC xyz 09", "abc xyz 09"},
        {"ÄÖÜ äöü ẞ ß", "äöü äöü ß ß"},
        {"ÀÉÎÕØÞ × ÿ", "àéîõøþ × ÿ"},
        {"ĀĲĹŁŇŊŸŹŽ İ ı ĸ ŉ ſ", "āĳĺłňŋÿźž i ı ĸ ŉ ſ"},
        {"ΆΈΌΎΏ ΑΣΩΫ ς", "άέόύώ ασωϋ ς"},
        {"ЁЂЏ АЖЯ", "ёђџ ажя"},
        {"😀 Ａ", "😀 Ａ"},  // no case, or beyond the letters that matter
        {"a\xC3(B\xFF", "a\xC3(b\xFF"},  // bytes that are no character stay
    };
    for (const auto& [text, lower] : cases) EXPECT_EQ(ui::lowerCase(text), lower) << text;
}

TEST(SearchWords, SplitAtBlanksInLowerCase) {
    EXPECT_EQ(list::searchWords("  Kopf\tRECHNEN  öl "), (std::vector<std::string>{"kopf", "rechnen", "öl"}));
    EXPECT_TRUE(list::searchWords(" \t ").empty());
}

namespace {

// A list of apps with the cells the search and the sort look at.
struct Apps : ListGrid {
    int app(const std::string& name, const std::string& classes, const std::string& content,
            const std::string& goals, const std::string& value, const std::string& platforms) {
        const int row = add(name, std::to_string(grid.rowCount()));
        grid.setCell(col::kClassSummary, row, classes);
        grid.setCell(col::kContent, row, content);
        grid.setCell(col::kGoals, row, goals);
        grid.setCell(col::kValue, row, value);
        grid.setCell(col::kPlatformSummary, row, platforms);
        return row;
    }
};

std::vector<int> rows(std::initializer_list<int> list) { return list; }

}  // namespace

TEST(ViewRows, SearchesNameClassesContentGoalsAndPlatformsButNotTheRest) {
    Apps apps;
    apps.app("Blitzrechnen", "Klasse 1 - 4", "Einmaleins", "", "80", "AND");
    apps.app("Geometrie", "KiGa", "Formen", "Ähnlichkeit", "15", "WIN/LIN");
    apps.app("Rechenkönig", "", "Subtraktion", "Kopfrechnen", "40", "IOS");
    apps.grid.setCell(col::kFirstLink, 2, "rechnen.example.org");  // a link is not searched
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", rows({1, 2, 3})},
        {"RECHNEN", rows({1, 3})},
        {"rechnen klasse", rows({1})},
        {"rechnen kopf", rows({3})},
        {"ähnlichkeit", rows({2})},
        {"KÖNIG", rows({3})},
        {"win/lin kiga", rows({2})},
        {"80", rows({})},
        {"rechnen xyz", rows({})},
    };
    for (const auto& [search, expected] : cases)
        EXPECT_EQ(list::viewRows(apps.grid, search, -1, true), expected) << search;
}

TEST(ViewRows, SortsValuesAsNumbersAndTextsByCodeUnitsEmptiesLastAndStable) {
    Apps apps;
    apps.app("a", "", "Zahl", "", "9", "");
    apps.app("b", "", "", "", "", "");
    apps.app("c", "", "abc", "", "100", "");
    apps.app("d", "", "Abc", "", "9", "");
    apps.app("e", "", "", "", "x", "");
    apps.app("f", "", "Ökonomie", "", "-3", "");
    apps.app("g", "", "Abc", "", "9", "");
    const struct {
        int col;
        bool ascending;
        std::vector<int> expected;
    } cases[] = {
        // Numbers, not texts: 100 above 9; equal values in list order.
        {col::kValue, false, rows({3, 1, 4, 7, 6, 2, 5})},
        {col::kValue, true, rows({6, 1, 4, 7, 3, 2, 5})},
        // Capitals, small letters, umlauts; equal texts in list order.
        {col::kContent, true, rows({4, 7, 1, 3, 6, 2, 5})},
        {col::kContent, false, rows({6, 3, 1, 4, 7, 2, 5})},
        // Ascending by name, and no sort, are the list's own order.
        {col::kName, true, rows({1, 2, 3, 4, 5, 6, 7})},
        {-1, true, rows({1, 2, 3, 4, 5, 6, 7})},
        {col::kName, false, rows({7, 6, 5, 4, 3, 2, 1})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list::viewRows(apps.grid, "", c.col, c.ascending), c.expected) << c.col << " " << c.ascending;
    EXPECT_EQ(list::viewRows(apps.grid, "abc", col::kValue, false), rows({3, 4, 7}));
}

TEST(ViewRows, TheListInItsOwnOrderIsShownWhole) {
    Apps apps;
    apps.app("a", "", "", "", "1", "");
    apps.app("b", "", "", "", "2", "");
    apps.grid.setSortIndicator(col::kValue, false);
    list::applyView(apps.grid, "");
    EXPECT_EQ(apps.grid.shownRows(), rows({2, 1}));
    apps.grid.setSortIndicator(col::kName, true);
    list::applyView(apps.grid, "");
    // No view of its own: a row added later is shown at once.
    apps.app("c", "", "", "", "3", "");
    EXPECT_EQ(apps.grid.shownRows(), rows({1, 2, 3}));
}

TEST(RefreshView, LeavesAListWithoutASearchFieldAsItIs) {
    Apps apps;
    apps.app("b", "", "", "", "2", "");
    apps.app("a", "", "", "", "1", "");
    apps.grid.setSortIndicator(col::kValue, false);
    list::alphasort(apps.grid, col::kName);
    EXPECT_EQ(apps.grid.cell(col::kName, 1), "a");
    EXPECT_EQ(apps.grid.shownRows(), rows({1, 2}));
}
