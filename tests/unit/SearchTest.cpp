// The list's search, choices and sort as pure rules: which rows match the
// words and suit the class and platform choices, and the order they are
// shown in.
#include <gtest/gtest.h>

#include "ListGrid.h"
#include "list/AppList.h"
#include "list/ListView.h"
#include "storage/AppRecord.h"
#include "ui/Text.h"

using namespace storage;

TEST(SearchWords, SplitAtBlanksCaseFolded) {
    EXPECT_EQ(list::searchWords("  Kopf\tRECHNEN  öl GRÖßE "),
              (std::vector<std::string>{"kopf", "rechnen", "öl", "grösse"}));
    EXPECT_TRUE(list::searchWords(" \t ").empty());
}

TEST(SearchWords, PlatformsByNameCommonWordAbbreviationOrABeginningOfThem) {
    const std::pair<const char*, int> cases[] = {
        {"android", 0}, {"andr", 0},   {"and", 0},     {"ios", 1},  {"ipad", 1},   {"iphone", 1}, {"iph", 1},
        {"online", 2},  {"onl", 2},    {"web", 2},     {"browser", 2}, {"brow", 2}, {"windows", 3}, {"wind", 3},
        {"win", 3},     {"linux", 4},  {"lin", 4},
        // Too short, too long, or another word.
        {"an", -1},     {"i", -1},     {"androids", -1}, {"webseite", -1}, {"tablet", -1}, {"", -1},
    };
    for (const auto& [word, platform] : cases) EXPECT_EQ(list::platformOfWord(word), platform) << word;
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
    // The flags of a row: five platform flags (J or N: Android, iOS,
    // online, Windows, Linux), then university, kindergarten and school,
    // and the class indices.
    void flags(int row, const std::string& platforms, const std::string& suitable, const std::string& from,
               const std::string& to) {
        for (int p = 0; p < 5; ++p) grid.setCell(col::kFirstPlatform + p, row, std::string(1, platforms[p]));
        grid.setCell(col::kUniversity, row, std::string(1, suitable[0]));
        grid.setCell(col::kKindergarten, row, std::string(1, suitable[1]));
        grid.setCell(col::kSchool, row, std::string(1, suitable[2]));
        grid.setCell(col::kClassFrom, row, from);
        grid.setCell(col::kClassTo, row, to);
    }
};

list::View searching(std::string_view search) {
    list::View view;
    view.search = search;
    return view;
}

list::View sortedBy(int col, bool ascending, std::string_view search = "") {
    list::View view;
    view.search = search;
    view.sortCol = col;
    view.ascending = ascending;
    return view;
}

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
        EXPECT_EQ(list::viewRows(apps.grid, searching(search)), expected) << search;
}

TEST(ViewRows, PlatformWordsFindTheAppsThatRunThereAsWellAsTheText) {
    Apps apps;
    apps.flags(apps.app("Blitzrechnen", "", "Einmaleins", "", "80", "AND"), "JNNNN", "NNN", "0", "0");
    apps.flags(apps.app("Webquest", "", "Sachaufgaben", "", "50", "IOS"), "NJNNN", "NNN", "0", "0");
    apps.flags(apps.app("Geometrie", "", "Formen", "", "15", "ONL/WIN/LIN"), "NNJJJ", "NNN", "0", "0");
    // A flag other than "J" is no; the summary is not what decides.
    apps.flags(apps.app("Zahlen", "", "Zählen", "", "40", ""), "jNNNN", "NNN", "0", "0");
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"ANDROID", rows({1})},     {"iPad", rows({2})},   {"iphone", rows({2})},  {"IOS", rows({2})},
        {"web", rows({2, 3})},      // Webquest by its name, Geometrie by its platform
        {"Browser", rows({3})},     {"Online", rows({3})}, {"windows linux", rows({3})},
        {"android formen", rows({})}, {"WINDOWS formen", rows({3})}, {"andr", rows({1})},
    };
    for (const auto& [search, expected] : cases)
        EXPECT_EQ(list::viewRows(apps.grid, searching(search)), expected) << search;
}

TEST(ViewRows, ClassAndPlatformChoicesCombineWithTheWords) {
    Apps apps;
    // University, kindergarten, school classes 1 to 4 (indices 0 to 3).
    apps.flags(apps.app("Alles", "", "Rechnen", "", "80", ""), "JJNNN", "JJJ", "0", "3");
    apps.flags(apps.app("Grundschule", "", "Rechnen", "", "50", ""), "NJJNN", "NNJ", "1", "3");
    apps.flags(apps.app("Kita", "", "Zählen", "", "60", ""), "NNNNJ", "NJN", "0", "0");
    // Not for school classes: its class indices do not count.
    apps.flags(apps.app("Hochschule", "", "Rechnen", "", "70", ""), "NNNJN", "JNN", "0", "12");
    // A range the wrong way round, and one that is no number.
    apps.flags(apps.app("Rückwärts", "", "Formen", "", "10", ""), "NNNNN", "NNJ", "9", "7");
    apps.flags(apps.app("Kaputt", "", "Formen", "", "10", ""), "NNNNN", "NNJ", "x", "3");
    const struct {
        int classItem;
        int platformItem;
        const char* search;
        std::vector<int> expected;
    } cases[] = {
        {list::kAllClasses, list::kAllPlatforms, "", rows({1, 2, 3, 4, 5, 6})},
        {list::kKindergartenItem, list::kAllPlatforms, "", rows({1, 3})},
        {list::kUniversityItem, list::kAllPlatforms, "", rows({1, 4})},
        {list::kFirstClassItem + 0, list::kAllPlatforms, "", rows({1})},        // class 1
        {list::kFirstClassItem + 1, list::kAllPlatforms, "", rows({1, 2})},     // class 2
        {list::kFirstClassItem + 3, list::kAllPlatforms, "", rows({1, 2})},     // class 4
        {list::kFirstClassItem + 4, list::kAllPlatforms, "", rows({})},         // class 5
        {list::kFirstClassItem + 7, list::kAllPlatforms, "", rows({5})},        // class 8
        {list::kFirstClassItem + 12, list::kAllPlatforms, "", rows({})},        // class 13
        {list::kAllClasses, 1, "", rows({1})},                                  // Android
        {list::kAllClasses, 2, "", rows({1, 2})},                               // iOS
        {list::kAllClasses, 3, "", rows({2})},                                  // online
        {list::kAllClasses, 4, "", rows({4})},                                  // Windows
        {list::kAllClasses, 5, "", rows({3})},                                  // Linux
        {list::kFirstClassItem + 1, 2, "", rows({1, 2})},
        {list::kFirstClassItem + 1, 3, "", rows({2})},
        {list::kFirstClassItem + 1, 2, "grund", rows({2})},
        {list::kKindergartenItem, list::kAllPlatforms, "rechnen", rows({1})},
        // An item beyond the list's is no choice.
        {list::kClassItems, list::kPlatformItems, "", rows({1, 2, 3, 4, 5, 6})},
        {-1, -1, "", rows({1, 2, 3, 4, 5, 6})},
    };
    for (const auto& c : cases) {
        list::View view = searching(c.search);
        view.classItem = c.classItem;
        view.platformItem = c.platformItem;
        EXPECT_EQ(list::viewRows(apps.grid, view), c.expected) << c.classItem << " " << c.platformItem << " " << c.search;
    }
}

TEST(ViewRows, NamesSortAsReadersLookThemUpBothWays) {
    Apps apps;
    // In the list's own (ordinal) order.
    for (const char* name : {"Mathe-Piraten", "Zahlen", "apfel", "mathe 2", "zahl 10", "zahl 9", "Äpfel", "Ökonomie"})
        apps.app(name, "", "", "", "", "");
    EXPECT_EQ(list::viewRows(apps.grid, sortedBy(col::kName, true)), rows({3, 7, 4, 1, 8, 6, 5, 2}));
    EXPECT_EQ(list::viewRows(apps.grid, sortedBy(col::kName, false)), rows({2, 5, 6, 8, 1, 4, 7, 3}));
    EXPECT_EQ(list::viewRows(apps.grid, sortedBy(col::kName, true, "zahl")), rows({6, 5, 2}));
    // Names that differ only in letter case keep the list's order both ways.
    Apps same;
    for (const char* name : {"", "Abc", "abc", "ABC"}) same.app(name, "", "", "", "", "");
    EXPECT_EQ(list::viewRows(same.grid, sortedBy(col::kName, true)), rows({2, 3, 4, 1}));
    EXPECT_EQ(list::viewRows(same.grid, sortedBy(col::kName, false)), rows({2, 3, 4, 1}));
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
        // No sort is the list's own order.
        {-1, true, rows({1, 2, 3, 4, 5, 6, 7})},
        {-1, false, rows({1, 2, 3, 4, 5, 6, 7})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list::viewRows(apps.grid, sortedBy(c.col, c.ascending)), c.expected) << c.col << " " << c.ascending;
    EXPECT_EQ(list::viewRows(apps.grid, sortedBy(col::kValue, false, "abc")), rows({3, 4, 7}));
}

TEST(ViewRows, TheListInItsOwnOrderIsShownWhole) {
    Apps apps;
    apps.app("a", "", "", "", "1", "");
    apps.app("b", "", "", "", "2", "");
    list::applyView(apps.grid, sortedBy(col::kValue, false));
    EXPECT_EQ(apps.grid.shownRows(), rows({2, 1}));
    list::applyView(apps.grid, sortedBy(-1, true));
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
