#include "editing/ListRows.h"

#include <unordered_map>
#include <string>
#include <utility>

#include "ui/Text.h"

namespace editing {

using namespace storage;

std::size_t StoredList::find(int r) const {
    for (std::size_t i = 0; i < listRow.size(); ++i)
        if (listRow[i] == r) return i;
    return npos;
}

namespace {

// An id as the database compares it: a whole number by its value (the list
// may show "007" where the database holds 7 since the last write), anything
// else by its text.
std::string idKey(const std::string& cell) {
    std::int32_t value = 0;
    return ui::tryStrToInt(cell, value) ? std::to_string(value) : "\x01" + cell;
}

std::string key(const std::string& id, const std::string& name) { return idKey(id) + '\0' + name; }

}  // namespace

StoredList inListOrder(const ui::Grid& list, std::vector<AppCells> stored) {
    // The stored rows by id and name, each to be taken once, in order.
    std::unordered_map<std::string, std::vector<std::size_t>> byKey;
    byKey.reserve(stored.size());
    for (std::size_t i = stored.size(); i-- > 0;) byKey[key(stored[i][col::kId], stored[i][col::kName])].push_back(i);

    StoredList result;
    result.rows.reserve(stored.size());
    result.listRow.reserve(stored.size());
    std::vector<bool> placed(stored.size(), false);
    for (int row = 1; row < list.rowCount(); ++row) {
        const auto it = byKey.find(key(list.cell(col::kId, row), list.cell(col::kName, row)));
        if (it == byKey.end() || it->second.empty()) continue;
        const std::size_t i = it->second.back();
        it->second.pop_back();
        placed[i] = true;
        result.rows.push_back(std::move(stored[i]));
        result.listRow.push_back(row);
    }
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (placed[i]) continue;
        result.rows.push_back(std::move(stored[i]));
        result.listRow.push_back(0);
    }
    return result;
}

std::set<int> listedIds(const ui::Grid& list) {
    std::set<int> ids;
    for (int row = 1; row < list.rowCount(); ++row) {
        int id = 0;
        if (appId(list.cell(col::kId, row), id)) ids.insert(id);
    }
    return ids;
}

int lowestFreeId(const std::set<int>& taken) {
    for (int id = kFirstId; id <= kLastId; ++id)
        if (taken.count(id) == 0) return id;
    return 0;
}

}  // namespace editing
