#pragma once
// The value of a set of criteria, by the rule of the overall value: n counts
// the criteria whose weight is above 0; S adds, for each of them in key
// order, b × (g / n), the share first, in 80-bit extended precision, where g
// and b are the shown (rounded) weight and rating; the value is S / 100
// rounded half to even. The same rule gives the overall value of all 90
// criteria and the value of one category's ten.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "appdata/App.h"
#include "ui/Criteria.h"

namespace evaluation {

// A criterion's weight and rating as the bars hold them (a stored app's are
// whole numbers).
struct Inputs {
    float weight = 0;
    float rating = 0;
};
using AppInputs = std::array<Inputs, ui::kKeyCount>;  // in key order

struct Score {
    int counted = 0;  // the criteria with a weight above 0
    int value = 0;    // 0 when none is counted
};

Score score(std::span<const Inputs> criteria);

// An app's criteria as inputs: its whole percentages.
AppInputs inputsOf(const appdata::Criteria& criteria);

// The value of category t (2 to 10); nothing when none of its criteria is
// weighted.
std::optional<int> categoryValue(const AppInputs& app, int t);

// A weak point: a criterion whose shown rating is below 25 while its shown
// weight is above 75 (the one the editor shows in red).
bool isWeak(int shownWeight, int shownRating);
bool isWeak(const Inputs& criterion);

// How many of an app's criteria are weak points.
int weakPointCount(const AppInputs& app);

// The colour of a value in the list (red up to 25, orange up to 50, yellow
// up to 75, green above), and so of every value shown beside it.
using Color = std::uint32_t;
inline constexpr Color kRed = 0xFFFF0000;
inline constexpr Color kOrange = 0xFFFFA500;
inline constexpr Color kYellow = 0xFFFFFF00;
inline constexpr Color kGreen = 0xFF008000;
Color valueColor(int value);

}  // namespace evaluation
