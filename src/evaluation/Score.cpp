/*
 * Computes the overall and per-category values, weak points and value colours from weights and
 * ratings. score is the core: it counts weighted criteria and sums each rating times its weight
 * share.
 */
#include "evaluation/Score.h"

#include "evaluation/routinen.h"

namespace evaluation {
namespace {

constexpr int kLowRating = 25;   // a rating below this is poor
constexpr int kHighWeight = 75;  // a weight above this is heavy

}  // namespace

Score score(std::span<const Inputs> criteria) {
    Score result;
    // Only weights above 0 count, so unweighted criteria add nothing.
    for (const Inputs& c : criteria)
        if (c.weight > 0) ++result.counted;
    // Summed in extended precision with each share g / n taken first, so
    // that halves round the same way every time.
    long double S = 0;
    for (const Inputs& c : criteria) {
        if (!(c.weight > 0)) continue;
        const long double g = shownValue(c.weight);
        const long double b = shownValue(c.rating);
        const long double share = g / result.counted;
        // Example: shown weights 50 and 100 with ratings 80 and 40 give n 2, shares 25 and 50, and
        // S 2000 plus 2000 is 4000.
        S += b * share;
    }
    // 4000 / 100 gives 40; S 250 gives 2.5, which rounds to 2. With none counted, S stays 0 and so
    // does the value.
    result.value = static_cast<int>(roundHalfEven(S / 100));
    return result;
}

std::optional<int> categoryValue(const AppInputs& app, int t) {
    // Category t's criteria start at its slot 1 and run for kSlotCount keys.
    const auto first = app.begin() + ui::indexOf({t, 1});
    const Score category = score(std::span<const Inputs>(first, first + ui::kSlotCount));
    if (category.counted == 0) return std::nullopt;
    return category.value;
}

// The bounds are strict: a rating of exactly 25 or a weight of exactly 75 is not weak.
bool isWeak(int shownWeight, int shownRating) { return shownRating < kLowRating && shownWeight > kHighWeight; }

bool isWeak(const Inputs& criterion) { return isWeak(shownValue(criterion.weight), shownValue(criterion.rating)); }

int weakPointCount(const AppInputs& app) {
    int count = 0;
    for (const Inputs& criterion : app)
        if (isWeak(criterion)) ++count;
    return count;
}

Color valueColor(int value) {
    // The bounds are inclusive: 25 is red, and 26 is orange.
    if (value <= 25) return kRed;
    if (value <= 50) return kOrange;
    if (value <= 75) return kYellow;
    return kGreen;
}

AppInputs inputsOf(const appdata::Criteria& criteria) {
    AppInputs inputs;
    for (int i = 0; i < ui::kKeyCount; ++i)
        inputs[i] = {static_cast<float>(criteria[i].weight), static_cast<float>(criteria[i].rating)};
    return inputs;
}

}  // namespace evaluation
