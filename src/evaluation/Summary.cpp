/*
 * Refreshes the editor's summary: each category's value text, meter and fill colour, and the
 * weak-point memo. The weak points come from the weight and rating labels, not the bars, and each
 * becomes a line reading category: question.
 */
#include "evaluation/Summary.h"

#include "ui/Text.h"

namespace evaluation {
namespace {

constexpr char kNoValue[] = "\xE2\x80\x93";  // "–", nothing weighted

void showCategoryValues(ui::Controls& c, const AppInputs& inputs) {
    for (int t = ui::kFirstCategory; t <= ui::kLastCategory; ++t) {
        const std::optional<int> value = categoryValue(inputs, t);
        c.categoryValue[t]->setText(categoryValueText(value));
        // With nothing weighted the meter shows 0, and its fill is cleared on the next line.
        c.categoryMeter[t]->setValue(value.value_or(0));
        c.categoryMeter[t]->setFill(value ? std::optional<ui::Color>(valueColor(*value)) : std::nullopt);
    }
}

void showWeakPoints(ui::Memo& memo, const std::vector<WeakPoint>& weak) {
    // Rewritten only when they differ: most refreshes find the same lines.
    const std::vector<std::string>& shown = memo.lines();
    bool same = shown.size() == weak.size();
    // Compared line by line; a different count already means a rewrite.
    for (std::size_t i = 0; same && i < weak.size(); ++i) same = shown[i] == lineOf(weak[i]);
    if (same) return;
    memo.clear();
    for (const WeakPoint& w : weak) memo.addLine(lineOf(w));
}

}  // namespace

std::vector<WeakPoint> weakPoints(const ui::Controls& c) {
    std::vector<WeakPoint> weak;
    for (const ui::Criterion& criterion : c.criteria) {
        // The labels, as the warning rule reads them.
        const int w = ui::strToInt(criterion.weightLabel->text());
        const int r = ui::strToInt(criterion.ratingLabel->text());
        if (!isWeak(w, r)) continue;
        // The category comes from its tab's caption and the question from the warning target's
        // text.
        weak.push_back({criterion.key, c.tabItem[criterion.key.category]->text(), criterion.warningTarget->text()});
    }
    return weak;
}

std::string lineOf(const WeakPoint& weakPoint) { return weakPoint.category + ": " + weakPoint.question; }

// A category with no weighted criterion shows the kNoValue mark instead of a number.
std::string categoryValueText(std::optional<int> value) { return value ? std::to_string(*value) : kNoValue; }

void refreshSummary(ui::Controls& c, const AppInputs& inputs) {
    showCategoryValues(c, inputs);
    showWeakPoints(c.MemoADT1Schwach, weakPoints(c));
}

}  // namespace evaluation
