#pragma once
// Adding a control of the design at its place: used by the files that build
// the form's design.

#include <string>

#include "ui/Form.h"

namespace ui {

template <class T>
T& place(Form& form, const std::string& name, Control* parent, double x, double y, double w, double h) {
    T& control = form.add<T>(name, parent);
    control.setBounds(x, y, w, h);
    return control;
}

}  // namespace ui
