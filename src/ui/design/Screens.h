#pragma once
// The screens of the form's design, each built by a file of its own. Each
// adds its controls to the form in the order in which they lie above one
// another and take the keyboard focus; the form builds the screens in the
// order start, list, editor, comparison, history and deleted apps.

#include <string>

#include "ui/Form.h"
#include "ui/Placing.h"

namespace ui::design {

void buildStartScreen(Form& form);
void buildListScreen(Form& form);
void buildEditor(Form& form);
void buildComparisonScreen(Form& form);
void buildHistoryScreens(Form& form);

// A control of the design with its text.
template <class T>
T& placeText(Form& form, const std::string& name, Control* parent, double x, double y, double w, double h,
             const std::string& text) {
    T& control = place<T>(form, name, parent, x, y, w, h);
    control.setText(text);
    return control;
}

}  // namespace ui::design
