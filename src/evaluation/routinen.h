#pragma once
// Rating the criteria: the value labels that follow the track bars, the rules
// run on every change (checkup), the overall value (berechnung) and the reset
// of the editor (eingabenleeren).

#include <cstdint>

#include "ui/Controls.h"

namespace evaluation {

// Rounds to the nearest whole number, halves to the even neighbour
// (0.5 -> 0, 1.5 -> 2, 24.5 -> 24, 75.5 -> 76).
long long roundHalfEven(long double value);

// The whole percentage a track bar shows for its value.
int shownValue(float value);

// Change handler of a weight or rating bar: writes the shown value into the
// bar's value label, then checks the criterion.
// nosecondcheck is the guard of the free-question rule (see checkup).
void trackBarChange(ui::Controls& c, bool& nosecondcheck, ui::Criterion& criterion, bool weight);

// Applies the warning rule, the rated-criterion rule and the free-question
// rule to the criterion of the code (20 to 109); any other code does nothing.
// nosecondcheck is true only while the free-question rule moves a bar itself,
// so that the checks those moves raise leave that rule out.
void checkup(ui::Controls& c, bool& nosecondcheck, std::uint8_t code);

// Shows the grade range only for apps suitable for school classes.
void CkBoxADT103Change(ui::Controls& c);

// The weights and ratings of the editor's bars, in key order.
struct Inputs;
std::array<Inputs, ui::kKeyCount> editorInputs(const ui::Controls& c);

// Computes the overall value of the editor's inputs into LabADT1Erg and the
// number of weighted criteria into LabADT1AnzItem, then refreshes the
// category values and weak points of the first page (Summary.h).
void berechnung(ui::Controls& c);

// Puts every input of the editor into the state of an app with nothing
// entered yet, in an order in which no rule raises a weight.
void eingabenleeren(ui::Controls& c);

}  // namespace evaluation
