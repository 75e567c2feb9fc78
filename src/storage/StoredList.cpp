/*
 * Lines up the apps read from the store with the rows the list shows, and supplies id helpers for
 * writes. inListOrder matches each list row to at most one stored row by id value and name. For
 * every row it records the list row it stands in and its index among the stored rows. add and
 * removeCarrying keep the three parallel vectors the same length and in step. The id helpers work
 * on the range kFirstId to kLastId inclusive.
 */
#include "storage/StoredList.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "ui/Text.h"

namespace storage {

// Linear search returning the first match; asked for 0, it would return the first row the list
// does not show.
std::size_t StoredList::find(int r) const {
    for (std::size_t i = 0; i < listRow.size(); ++i)
        if (listRow[i] == r) return i;
    return npos;
}

void StoredList::add(AppCells row) {
    rows.push_back(std::move(row));
    // List row 0 and source npos mark a row that is neither shown nor read from the store.
    listRow.push_back(0);
    source.push_back(npos);
}

// Compacts in place, keeping the order of the kept rows and moving all three vectors together.
void StoredList::removeCarrying(int id) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (carries(rows[i], id)) continue;
        if (kept != i) {
            rows[kept] = std::move(rows[i]);
            listRow[kept] = listRow[i];
            source[kept] = source[i];
        }
        ++kept;
    }
    rows.resize(kept);
    listRow.resize(kept);
    source.resize(kept);
}

namespace {

// An id as the store compares it: a whole number by its value (the list may
// show "007" where the store holds 7 since the last write), anything else by
// its text.
std::string idKey(const std::string& cell) {
    std::int32_t value = 0;
    // A whole number keys by its value ("007" and "7" both give "7"); any other text gets a "\x01"
    // prefix, so it can never equal a number's key.
    return ui::tryStrToInt(cell, value) ? std::to_string(value) : "\x01" + cell;
}

// The NUL separator keeps id "1" with name "2x" apart from id "12" with name "x".
std::string key(const std::string& id, const std::string& name) { return idKey(id) + '\0' + name; }

}  // namespace

StoredList inListOrder(const Listing& list, std::vector<AppCells> stored) {
    // The stored rows by id and name, each to be taken once, in order.
    std::unordered_map<std::string, std::vector<std::size_t>> byKey;
    byKey.reserve(stored.size());
    // Indices are pushed from the last down, so back() yields the lowest index and duplicates are
    // taken in store order: stored rows 2 and 5 with one key give [5, 2], and the first matching
    // list row takes 2.
    for (std::size_t i = stored.size(); i-- > 0;) byKey[key(stored[i][col::kId], stored[i][col::kName])].push_back(i);

    StoredList result;
    result.rows.reserve(stored.size());
    result.listRow.reserve(stored.size());
    result.source.reserve(stored.size());
    std::vector<bool> placed(stored.size(), false);
    for (std::size_t r = 0; r < list.size(); ++r) {
        const auto it = byKey.find(key(list[r].id, list[r].name));
        // A list row with no stored row left under its key (deleted, renamed, or a duplicate
        // already used) yields no entry.
        if (it == byKey.end() || it->second.empty()) continue;
        const std::size_t i = it->second.back();
        it->second.pop_back();
        placed[i] = true;
        result.rows.push_back(std::move(stored[i]));
        // r + 1 because the Listing's first element is list row 1.
        result.listRow.push_back(static_cast<int>(r + 1));
        result.source.push_back(i);
    }
    // Stored rows no list row claimed follow in store order, with list row 0.
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (placed[i]) continue;
        result.rows.push_back(std::move(stored[i]));
        result.listRow.push_back(0);
        result.source.push_back(i);
    }
    return result;
}

std::set<int> listedIds(const Listing& list) {
    std::set<int> ids;
    for (const Listed& row : list) {
        int id = 0;
        if (appId(row.id, id)) ids.insert(id);
    }
    return ids;
}

std::set<int> idsOf(const std::vector<AppCells>& rows) {
    std::set<int> ids;
    for (const AppCells& row : rows) {
        int id = 0;
        if (appId(row[col::kId], id)) ids.insert(id);
    }
    return ids;
}

// Returns 0 when every id in the range is taken.
int lowestFreeId(const std::set<int>& taken) {
    for (int id = kFirstId; id <= kLastId; ++id)
        if (taken.count(id) == 0) return id;
    return 0;
}

int freeIdCount(const std::set<int>& taken) {
    int count = 0;
    for (int id = kFirstId; id <= kLastId; ++id)
        if (taken.count(id) == 0) ++count;
    return count;
}

bool carries(const AppCells& row, int id) {
    std::int32_t own = 0;
    // A cell that reads as no whole number carries no id.
    return ui::tryStrToInt(row[col::kId], own) && own == id;
}

}  // namespace storage
