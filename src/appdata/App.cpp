/*
 * Answers three small questions about an app's data: whether a class index is shown by the combo
 * boxes, how a class is written, and which free name a copy gets.
 */
#include "appdata/App.h"

#include <limits>

#include "ui/Text.h"

namespace appdata {

bool isClassIndex(std::optional<int> index) { return index && *index >= 0 && *index < kClassCount; }

std::string classNumber(std::optional<int> index) {
    // The largest int is also written "?".
    if (!index || *index == std::numeric_limits<int>::max()) return "?";
    return std::to_string(*index + 1);
}

std::string freeName(const std::string& name, const std::set<std::string>& taken) {
    if (taken.count(name) == 0) return name;
    // The loop ends at the first free candidate: with "Quiz" and "Quiz (2)" taken it returns "Quiz
    // (3)", and a four-unit suffix like " (2)" leaves 46 units for the name.
    for (int n = 2;; ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        const std::size_t room = kTextLimit - ui::utf16Length(suffix);
        const std::string candidate = ui::utf16Left(name, room) + suffix;
        if (taken.count(candidate) == 0) return candidate;
    }
}

}  // namespace appdata
