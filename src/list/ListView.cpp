/*
 * Decides which data rows of TGridMain are shown and in what order. viewOf gathers a View from the
 * search box, the class and platform boxes, the grid's sort indicator and the form's language.
 * viewRows keeps the rows that pass the class, platform and search tests, then sorts them by the
 * chosen column. applyView shows all rows when the result is every data row in grid order, and
 * otherwise exactly the rows found. Each change handler simply calls showView again.
 */
#include "list/ListView.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "storage/AppRecord.h"
#include "ui/Text.h"
#include "ui/Unicode.h"

namespace list {

namespace col = storage::col;

namespace {

// The cells the search looks at.
constexpr int kSearchedColumns[] = {col::kName, col::kClassSummary, col::kContent, col::kGoals,
                                    col::kPlatformSummary};

// The words that name each platform, in the editor's order: its full name,
// its abbreviation in the list and the words teachers use for it.
const std::array<std::vector<std::string_view>, ui::kPlatformCount> kPlatformWords = {{
    {"android", "and"},
    {"ios", "ipad", "iphone"},
    {"online", "onl", "web", "browser"},
    {"windows", "win"},
    {"linux", "lin"},
}};
// A beginning this long of a platform's word names the platform, so that
// the list keeps showing its apps while the word is being typed.
constexpr std::size_t kShortestBeginning = 3;

// Only spaces and tabs separate search words.
bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }

// A search word together with the platform it names, worked out once per search rather than once
// per row.
struct SearchWord {
    std::string text;  // case-folded
    int platform;      // the platform it names, or -1
};

std::vector<SearchWord> searchWordsOf(std::string_view text) {
    std::vector<SearchWord> words;
    for (std::string& word : searchWords(text)) {
        const int platform = platformOfWord(word);
        words.push_back({std::move(word), platform});
    }
    return words;
}

// Every word must match: a word naming a platform matches a row whose flag for that platform is
// set, and otherwise it must occur in one of the case-folded searched cells.
bool matchesWords(const ui::Grid& grid, int row, const std::vector<SearchWord>& words) {
    // Each cell is folded once, and only when a word needs it.
    std::array<std::optional<std::string>, std::size(kSearchedColumns)> folded;
    for (const SearchWord& word : words) {
        if (word.platform >= 0 && storage::isYes(grid.cell(col::kFirstPlatform + word.platform, row))) continue;
        bool found = false;
        for (std::size_t i = 0; i < folded.size() && !found; ++i) {
            if (!folded[i]) folded[i] = ui::foldCase(grid.cell(kSearchedColumns[i], row));
            found = folded[i]->find(word.text) != std::string::npos;
        }
        if (!found) return false;
    }
    return true;
}

// Sorts rows by a key of each, the empty keys last in both directions;
// rows with equal keys keep their order.
template <class Key, class Less>
void sortByKey(std::vector<int>& rows, std::vector<Key> keys, std::vector<bool> empty, bool ascending, Less less) {
    // Sorts positions rather than rows, so that the keys and empty flags stay aligned with their
    // rows while sorting.
    std::vector<std::size_t> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) -> bool {
        // A non-empty key always comes before an empty one, in both directions; two empty keys
        // count as equal and keep their order. For example rows 5, 6, 7 where row 6 is empty sort
        // ascending as 5, 7, 6 when 5's key is less than 7's.
        if (empty[a] != empty[b]) return empty[b];
        if (empty[a]) return false;
        return ascending ? less(keys[a], keys[b]) : less(keys[b], keys[a]);
    });
    std::vector<int> sorted(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) sorted[i] = rows[order[i]];
    rows = std::move(sorted);
}

}  // namespace

// For example "  Mathe  ipa" gives the case-folded words "mathe" and "ipa"; blank input gives no
// words.
std::vector<std::string> searchWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && isBlank(text[pos])) ++pos;
        const std::size_t start = pos;
        while (pos < text.size() && !isBlank(text[pos])) ++pos;
        if (pos > start) words.push_back(ui::foldCase(text.substr(start, pos - start)));
    }
    return words;
}

int platformOfWord(std::string_view word) {
    // For example "on" names nothing, since it is too short, while "ipa" names platform 1 through
    // "ipad" and "win" names platform 3; the first match in editor order wins.
    if (word.size() < kShortestBeginning) return -1;
    for (int p = 0; p < ui::kPlatformCount; ++p)
        for (std::string_view name : kPlatformWords[p])
            if (name.starts_with(word)) return p;
    return -1;
}

// For callers that already have split words; each word's platform is worked out on every call.
bool matches(const ui::Grid& grid, int row, const std::vector<std::string>& words) {
    std::vector<SearchWord> searched;
    for (const std::string& word : words) searched.push_back({word, platformOfWord(word)});
    return matchesWords(grid, row, searched);
}

bool suitsClass(const ui::Grid& grid, int row, int classItem) {
    // Items outside the class items, including the all-classes item, let every row through.
    if (classItem <= kAllClasses || classItem >= kClassItems) return true;
    if (classItem == kKindergartenItem) return storage::isYes(grid.cell(col::kKindergarten, row));
    if (classItem == kUniversityItem) return storage::isYes(grid.cell(col::kUniversity, row));
    if (!storage::isYes(grid.cell(col::kSchool, row))) return false;
    // The class indices as stored: 0 for class 1; a range written the
    // wrong way round still spans its classes.
    std::int32_t from = 0;
    std::int32_t to = 0;
    if (!ui::tryStrToInt(grid.cell(col::kClassFrom, row), from) || !ui::tryStrToInt(grid.cell(col::kClassTo, row), to))
        return false;
    // For example a range stored from 4 to 2 with an item whose index is 3 passes, since 2 ≤ 3 ≤
    // 4.
    const int index = classItem - kFirstClassItem;
    return std::min(from, to) <= index && index <= std::max(from, to);
}

bool runsOn(const ui::Grid& grid, int row, int platformItem) {
    // The items run one ahead of the platform index, so item 1 reads the first platform column.
    if (platformItem <= kAllPlatforms || platformItem >= kPlatformItems) return true;
    return storage::isYes(grid.cell(col::kFirstPlatform + platformItem - 1, row));
}

std::vector<int> viewRows(const ui::Grid& grid, const View& view) {
    const std::vector<SearchWord> words = searchWordsOf(view.search);
    std::vector<int> rows;
    rows.reserve(grid.rowCount());
    // Data rows begin after the grid's fixed rows.
    for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
        if (suitsClass(grid, row, view.classItem) && runsOn(grid, row, view.platformItem) &&
            (words.empty() || matchesWords(grid, row, words)))
            rows.push_back(row);

    const int sortCol = view.sortCol;
    // Without a sort column, or with one out of range, the rows stay in grid order.
    if (sortCol < 0 || sortCol >= grid.columnCount()) return rows;

    std::vector<bool> empty(rows.size());
    // Values are compared as numbers, and cells that do not read as numbers count as empty and go
    // last.
    if (sortCol == col::kValue) {
        std::vector<std::int32_t> values(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) empty[i] = !ui::tryStrToInt(grid.cell(sortCol, rows[i]), values[i]);
        sortByKey(rows, std::move(values), std::move(empty), view.ascending, std::less<>());
    } else if (sortCol == col::kName) {
        // Names are compared by their collation keys for the form's language.
        const ui::Collation& collation = ui::Collation::of(view.language);
        std::vector<std::string> keys(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string& name = grid.cell(sortCol, rows[i]);
            empty[i] = name.empty();
            if (!empty[i]) keys[i] = collation.key(name);
        }
        sortByKey(rows, std::move(keys), std::move(empty), view.ascending, std::less<>());
    } else {
        // Other columns are compared by UTF-16 code units through pointers to the cells, which are
        // used before the grid changes.
        std::vector<const std::string*> texts(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            texts[i] = &grid.cell(sortCol, rows[i]);
            empty[i] = texts[i]->empty();
        }
        sortByKey(rows, std::move(texts), std::move(empty), view.ascending,
                  [](const std::string* a, const std::string* b) { return ui::compareUtf16(*a, *b) < 0; });
    }
    return rows;
}

View viewOf(const ui::Controls& c) {
    View view;
    view.search = c.EditMainSuche.text();
    view.classItem = c.CoBoxMainKlasse.itemIndex();
    view.platformItem = c.CoBoxMainPlattform.itemIndex();
    view.sortCol = c.TGridMain.sortColumn();
    view.ascending = c.TGridMain.sortAscending();
    view.language = c.form.language();
    return view;
}

void applyView(ui::Grid& grid, const View& view) {
    std::vector<int> rows = viewRows(grid, view);
    // Every row in the list's own order needs no view of its own.
    bool whole = static_cast<int>(rows.size()) == grid.rowCount() - grid.fixedRows();
    // The result is whole only when it has one entry per data row and each entry is the row at
    // that position.
    for (std::size_t i = 0; whole && i < rows.size(); ++i) whole = rows[i] == grid.fixedRows() + static_cast<int>(i);
    if (whole)
        grid.showAllRows();
    else
        grid.setShownRows(std::move(rows));
}

void showView(ui::Controls& c) { applyView(c.TGridMain, viewOf(c)); }

void EditMainSucheChange(ui::Controls& c) { showView(c); }
void CoBoxMainKlasseChange(ui::Controls& c) { showView(c); }
void CoBoxMainPlattformChange(ui::Controls& c) { showView(c); }

void TGridMainHeaderClick(ui::Controls& c, int col) {
    ui::Grid& grid = c.TGridMain;
    // Clicks outside the columns or on a hidden column (width 0 or less) change nothing.
    if (col < 0 || col >= grid.columnCount() || grid.colWidth(col) <= 0) return;
    // The values best first; texts from A on.
    const bool ascending = grid.sortColumn() == col ? !grid.sortAscending() : col != col::kValue;
    grid.setSortIndicator(col, ascending);
    showView(c);
}

}  // namespace list
