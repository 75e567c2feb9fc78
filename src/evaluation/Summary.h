#pragma once
// What the first editor page tells beside the overall value: the value of
// every category and the app's weak points. berechnung refreshes them at its
// end, so that they change at the same moments as the overall value and at
// no other.

#include <string>
#include <vector>

#include "evaluation/Score.h"
#include "ui/Controls.h"

namespace evaluation {

// A criterion the editor shows in red (its rating label below 25, its weight
// label above 75): the caption of its category's tab and its question, the
// question label's text or, for a free criterion, the typed question.
struct WeakPoint {
    ui::Key key{};
    std::string category;
    std::string question;
};

// The editor's weak points in key order.
std::vector<WeakPoint> weakPoints(const ui::Controls& c);

// "Caption: question", as the weak-points box lists it.
std::string lineOf(const WeakPoint& weakPoint);

// The text of a category's value: its digits, or "–" when none of its
// criteria is weighted.
std::string categoryValueText(std::optional<int> value);

// Shows the category values of the inputs (value label, meter with the
// list's colour, no fill for "–") and the editor's weak points.
void refreshSummary(ui::Controls& c, const AppInputs& inputs);

}  // namespace evaluation
