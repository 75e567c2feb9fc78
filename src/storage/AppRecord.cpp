/*
 * Reads id and percentage cells as numbers and names an app's two tables: an id cell must lie
 * within kFirstId to kLastId, and a percentage text becomes a whole number from 0 to 100.
 */
#include "storage/AppRecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "ui/Text.h"

namespace storage {
namespace {
std::string named(const char* prefix, int id) {
    char digits[16];
    // The %03d format pads to three digits: id 7 gives "007", so valuesTable(7) is "werte007"; 499
    // stays "499".
    std::snprintf(digits, sizeof digits, "%03d", id);
    return prefix + std::string(digits);
}
}  // namespace

bool appId(std::string_view cell, int& id) {
    std::int32_t value = 0;
    if (!ui::tryStrToInt(cell, value) || value < kFirstId || value > kLastId) return false;
    id = value;
    return true;
}

int storedPercent(std::string_view text) {
    // The decimal point whatever the locale of the window.
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return 0;
    // std::from_chars takes no leading '+', so it is skipped here.
    if (text[start] == '+') ++start;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    // Infinity and NaN parse without error, so they are caught here and read as 0.
    if (error != std::errc() || !std::isfinite(value)) return 0;
    // Halves go to the even neighbour, as the editor's labels round.
    const double rounded = std::nearbyint(std::clamp(value, 0.0, 100.0));
    return static_cast<int>(rounded);
}

std::string valuesTable(int id) { return named("werte", id); }
std::string questionsTable(int id) { return named("fragen", id); }

}  // namespace storage
