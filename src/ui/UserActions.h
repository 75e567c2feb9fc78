#pragma once
// What the user does in the window, as operations on the form model. The
// real window and the scenario driver both go through these, so that the
// same events fire in the same order. Each runs through the form's
// dispatcher: an error escaping a handler is reported, not thrown.

#include <string>

#include "ui/Control.h"
#include "ui/Form.h"

namespace ui::user {

// A click on a button; on a check box (toggles it); on a radio button
// (checks it); on the tab of a tab page (selects it, then raises its click).
// Throws std::invalid_argument for a control of another kind.
void click(Control& control);

// A pick in a combo box.
void pick(ComboBox& combo, int index);
// A move of a track bar's thumb.
void slide(TrackBar& bar, float value);
// Sets a check box or radio button as the user would by clicking it.
void check(Control& control, bool checked);

// Gives the edit the focus (the edit that had it raises its exit event) and
// replaces its text, cut to the edit's maximum length.
void type(Edit& edit, const std::string& text);
// Gives the edit the focus without changing its text.
void focus(Edit& edit);
// Takes the focus off the edit, raising its exit event.
void leave(Edit& edit);

void selectCell(Grid& grid, int col, int row);
void doubleClick(Grid& grid);
// A click on the header of a grid's column.
void headerClick(Grid& grid, int col);

void resize(Form& form, double width, double height);
void closeWindow(Form& form);

}  // namespace ui::user
