#pragma once
// What the track bars tell assistive technology: the name of each bar is
// "Gewichtung: " or "Bewertung: " ("Weight: ", "Rating: ") followed by its
// criterion's question, and its description is the value its label shows,
// so that a screen reader reads both together.

#include "catalogue/language2.h"
#include "ui/Controls.h"

namespace app {

// Names and describes all 180 bars; at START, once the questions are in.
void describeTrackBars(ui::Controls& c, catalogue::Language language);

// Names the two bars of one criterion after its question: again whenever a
// free question changes.
void nameTrackBars(ui::Criterion& criterion, catalogue::Language language);

// The value of one bar, as its label shows it, after every change.
void describeValue(ui::Criterion& criterion, bool weight);

}  // namespace app
