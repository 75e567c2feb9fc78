#pragma once
// What the user does in the window, as operations on the form model. The
// real window and the scenario driver both go through these, so that the
// same events fire in the same order. Each runs through the form's
// dispatcher: an error escaping a handler is reported, not thrown.

#include <optional>
#include <string>
#include <string_view>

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
// Gives the control the focus (an edit that had it raises its exit event);
// an edit keeps its text.
void focus(Control& control);
// Takes the focus off the edit, raising its exit event.
void leave(Edit& edit);

void selectCell(Grid& grid, int col, int row);
void doubleClick(Grid& grid);
// A click on the header of a grid's column.
void headerClick(Grid& grid, int col);

// Drags the border of a grid column's header to give the column a width.
void resizeColumn(Grid& grid, int col, double width);

// The keys the program answers to.
enum class Key { Return, Enter, Escape, Tab, Backtab, Up, Down, Left, Right, PageUp, PageDown, Home, End, Space };
// The key's name ("Return", "PageUp", ...) and the key of a name.
const char* keyName(Key key);
std::optional<Key> keyNamed(std::string_view name);

// Presses key on control as the window does: first gives the control the
// focus if it has not (an edit that had it raises its exit event), then
// - Tab, Backtab: the focus to the next or previous control in the form's
//   tab order;
// - button: Return, Enter and Space click it; check box, radio button:
//   Space clicks it; on all three Left and Right move the focus back and on;
// - track bar: Left and Down 1 less, Right and Up 1 more, PageDown and
//   PageUp 10 less and more, Home 0, End 100;
// - combo box: Up and PageUp the entry before, Down and PageDown the entry
//   after, Home the first, End the last;
// - grid: Return and Enter on a selected row that it shows raise the double
//   click; Up, Down, PageUp, PageDown (a page: rowsPerPage), Home and End
//   select the row before, after, a page before or after, the first and the
//   last of the shown rows, Left and Right the visible column beside; with
//   no shown row selected, each selects the first shown row (End the last);
// - tab control: Left and Right select the page before or after whose tab
//   is visible, as a click on its tab does.
// Any other key does nothing.
void key(Control& control, Key key);
// Tab (forward) or Shift+Tab while no control has the focus.
void tab(Form& form, bool forward);

void resize(Form& form, double width, double height);
void closeWindow(Form& form);

}  // namespace ui::user
