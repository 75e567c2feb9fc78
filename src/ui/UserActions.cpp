/*
 * Drives the form the way a user would, for callers that replay input without a real window:
 * clicks, choices, typing, focus changes, grid navigation and key presses. Each action runs its
 * change inside the form's dispatch, passing a lambda that captures the controls by reference. A
 * key press first gives the control focus. Tab and Backtab then walk the tab order, and other keys
 * go to a step function for each kind of control; kinds without key handling ignore the key.
 * keyName and keyNamed translate between keys and the names in one shared table.
 */
#include "ui/UserActions.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ui/Text.h"

namespace ui::user {

// Only Buttons, CheckBoxes, RadioButtons and TabPages take a click; any other kind raises
// std::invalid_argument naming the control and its kind. A CheckBox toggles, while a RadioButton
// can only be turned on.
void click(Control& control) {
    Form& form = control.form();
    switch (control.kind()) {
        case Kind::Button:
            form.dispatch([&] { static_cast<Button&>(control).click(); });
            return;
        case Kind::CheckBox: {
            auto& box = static_cast<CheckBox&>(control);
            form.dispatch([&] { box.setIsChecked(!box.isChecked()); });
            return;
        }
        case Kind::RadioButton:
            form.dispatch([&] { static_cast<RadioButton&>(control).setIsChecked(true); });
            return;
        case Kind::TabPage: {
            auto& page = static_cast<TabPage&>(control);
            form.dispatch([&] {
                // When a tab page's parent is a TabControl, the page first becomes the selected
                // tab, found by its index among the pages, and then receives its click. Without
                // such a parent, only the click happens.
                if (auto* tabs = dynamic_cast<TabControl*>(page.parent())) {
                    const auto pages = tabs->pages();
                    for (std::size_t i = 0; i < pages.size(); ++i)
                        if (pages[i] == &page) tabs->setTabIndex(static_cast<int>(i));
                }
                page.click();
            });
            return;
        }
        default:
            throw std::invalid_argument(control.name() + " is a " + kindName(control.kind()) +
                                        " and cannot be clicked");
    }
}

void pick(ComboBox& combo, int index) {
    combo.form().dispatch([&] { combo.setItemIndex(index); });
}

void slide(TrackBar& bar, float value) {
    bar.form().dispatch([&] { bar.setValue(value); });
}

// Unlike click, this sets the given state instead of toggling, so a RadioButton can also be turned
// off here.
void check(Control& control, bool checked) {
    if (control.kind() == Kind::CheckBox) {
        auto& box = static_cast<CheckBox&>(control);
        box.form().dispatch([&] { box.setIsChecked(checked); });
    } else if (control.kind() == Kind::RadioButton) {
        auto& radio = static_cast<RadioButton&>(control);
        radio.form().dispatch([&] { radio.setIsChecked(checked); });
    } else {
        throw std::invalid_argument(control.name() + " is a " + kindName(control.kind()) +
                                    " and cannot be checked");
    }
}

void type(Edit& edit, const std::string& text) {
    edit.form().dispatch([&] {
        edit.setFocus();
        // With a positive maxLength, the text is cut to that many UTF-16 units without splitting a
        // character. For example, the port field's limit of 5 turns "808080" into "80808". A
        // maxLength of 0 passes the text whole.
        edit.setText(edit.maxLength() > 0 ? utf16Left(text, edit.maxLength()) : text);
    });
}

void focus(Control& control) {
    control.form().dispatch([&] { control.setFocus(); });
}

void leave(Edit& edit) {
    edit.form().dispatch([&] {
        // A focused edit loses focus through the form. An unfocused edit gets exited called
        // directly, so its leave handling runs in either case.
        if (edit.focused())
            edit.form().clearFocus();
        else
            edit.exited();
    });
}

void selectCell(Grid& grid, int col, int row) {
    grid.form().dispatch([&] { grid.selectCell(col, row); });
}

void doubleClick(Grid& grid) {
    grid.form().dispatch([&] { grid.doubleClick(); });
}

void headerClick(Grid& grid, int col) {
    grid.form().dispatch([&] { grid.headerClick(col); });
}

void resizeColumn(Grid& grid, int col, double width) {
    grid.form().dispatch([&] { grid.setColWidth(col, width); });
}

namespace {

// One table serves both directions. For anything not listed, keyName gives "?" and keyNamed gives
// nullopt.
constexpr std::pair<Key, const char*> kKeyNames[] = {
    {Key::Return, "Return"}, {Key::Enter, "Enter"},   {Key::Escape, "Escape"},     {Key::Tab, "Tab"},
    {Key::Backtab, "Backtab"}, {Key::Up, "Up"},       {Key::Down, "Down"},         {Key::Left, "Left"},
    {Key::Right, "Right"},   {Key::PageUp, "PageUp"}, {Key::PageDown, "PageDown"}, {Key::Home, "Home"},
    {Key::End, "End"},       {Key::Space, "Space"},
};

void moveFocus(Form& form, const Control* from, bool forward) {
    if (Control* next = form.nextInTabOrder(from, forward)) next->setFocus();
}

void stepBar(TrackBar& bar, Key key) {
    switch (key) {
        case Key::Left:
        // Left and Down step back by 1, Right and Up step forward by 1, PageDown and PageUp move
        // by 10, and Home and End jump to TrackBar's limits.
        case Key::Down: bar.setValue(bar.value() - 1); return;
        case Key::Right:
        case Key::Up: bar.setValue(bar.value() + 1); return;
        case Key::PageDown: bar.setValue(bar.value() - 10); return;
        case Key::PageUp: bar.setValue(bar.value() + 10); return;
        case Key::Home: bar.setValue(TrackBar::kMin); return;
        case Key::End: bar.setValue(TrackBar::kMax); return;
        default: return;
    }
}

void stepCombo(ComboBox& combo, Key key) {
    const int count = static_cast<int>(combo.items().size());
    // An index beyond the entries shows none, as -1 does.
    const int index = combo.itemIndex() < count ? combo.itemIndex() : -1;
    int next = index;
    switch (key) {
        case Key::Up:
        case Key::PageUp: next = index - 1; break;
        case Key::Down:
        case Key::PageDown: next = index + 1; break;
        case Key::Home: next = 0; break;
        case Key::End: next = count - 1; break;
        default: return;
    }
    if (next >= 0 && next < count && next != index) combo.setItemIndex(next);
}

void stepGrid(Grid& grid, Key key) {
    if (key == Key::Return || key == Key::Enter) {
        // Return or Enter opens the selected row like a double click, but only when that row lies
        // below the fixed header rows and is currently shown.
        if (grid.selectedRow() >= grid.fixedRows() && grid.showsRow(grid.selectedRow())) grid.doubleClick();
        return;
    }
    // Navigation works only over shown rows and over columns with a positive width, so zero-width
    // columns, such as the history grids' key columns, are never selected.
    const std::vector<int> rows = grid.shownRows();
    std::vector<int> cols;
    for (int col = 0; col < grid.columnCount(); ++col)
        if (grid.colWidth(col) > 0) cols.push_back(col);
    if (rows.empty() || cols.empty()) return;
    const int last = static_cast<int>(rows.size()) - 1;
    const auto rowAt = std::find(rows.begin(), rows.end(), grid.selectedRow());
    const auto colAt = std::find(cols.begin(), cols.end(), grid.selectedCol());
    // When the selection is not on a shown row, a movement key lands on the first shown row, or on
    // the last one for End. The current column is kept if it is visible; otherwise the first
    // visible column is used.
    if (rowAt == rows.end()) {
        switch (key) {
            case Key::Up: case Key::Down: case Key::PageUp: case Key::PageDown: case Key::Home:
            case Key::Left: case Key::Right:
                grid.selectCell(colAt == cols.end() ? cols.front() : *colAt, rows.front());
                return;
            case Key::End: grid.selectCell(colAt == cols.end() ? cols.front() : *colAt, rows.back()); return;
            default: return;
        }
    }
    const int at = static_cast<int>(rowAt - rows.begin());
    const int col = colAt == cols.end() ? cols.front() : *colAt;
    const int page = grid.rowsPerPage();
    switch (key) {
        // Moves count positions within the shown rows, not row numbers, and clamp at both ends.
        // Example: with shown rows {1,3,4,7}, row 3 selected and 10 rows per page, PageDown takes
        // position min(3, 1+10) = 3, which is row 7.
        case Key::Up: grid.selectCell(col, rows[std::max(0, at - 1)]); return;
        case Key::Down: grid.selectCell(col, rows[std::min(last, at + 1)]); return;
        case Key::PageUp: grid.selectCell(col, rows[std::max(0, at - page)]); return;
        case Key::PageDown: grid.selectCell(col, rows[std::min(last, at + page)]); return;
        case Key::Home: grid.selectCell(col, rows.front()); return;
        case Key::End: grid.selectCell(col, rows.back()); return;
        case Key::Left:
        case Key::Right: {
            // A selected column that is not visible counts as position 0, so Right then goes to
            // the second visible column.
            const int c = colAt == cols.end() ? 0 : static_cast<int>(colAt - cols.begin());
            const int next = key == Key::Left ? std::max(0, c - 1) : std::min(static_cast<int>(cols.size()) - 1, c + 1);
            grid.selectCell(cols[next], *rowAt);
            return;
        }
        default: return;
    }
}

void stepTabs(TabControl& tabs, Key key) {
    if (key != Key::Left && key != Key::Right) return;
    const auto pages = tabs.pages();
    const int step = key == Key::Left ? -1 : 1;
    // Searches from the current tab, in the key's direction, for the next visible page and skips
    // hidden ones. At either end nothing changes; there is no wrap-around.
    for (int i = tabs.tabIndex() + step; i >= 0 && i < static_cast<int>(pages.size()); i += step) {
        if (!pages[i]->visible()) continue;
        tabs.setTabIndex(i);
        pages[i]->click();
        return;
    }
}

}  // namespace

const char* keyName(Key key) {
    for (const auto& [k, name] : kKeyNames)
        if (k == key) return name;
    return "?";
}

std::optional<Key> keyNamed(std::string_view name) {
    for (const auto& [k, n] : kKeyNames)
        if (name == n) return k;
    return std::nullopt;
}

void key(Control& control, Key key) {
    Form& form = control.form();
    form.dispatch([&] {
        // Focus comes first so that the key acts on the control as the focused one, and so that
        // Tab moves on from it.
        if (!control.focused()) control.setFocus();
        if (key == Key::Tab || key == Key::Backtab) return moveFocus(form, &control, key == Key::Tab);
        switch (control.kind()) {
            case Kind::Button:
                // Return, Enter and Space click a button. Any other key on a button falls through
                // to the shared handling, where Left and Right move focus back or forward. The
                // Space branches below apply only to check boxes and radio buttons.
                if (key == Key::Return || key == Key::Enter || key == Key::Space)
                    return static_cast<Button&>(control).click();
                [[fallthrough]];
            case Kind::CheckBox:
            case Kind::RadioButton:
                if (key == Key::Left || key == Key::Right) return moveFocus(form, &control, key == Key::Right);
                if (key == Key::Space && control.kind() == Kind::CheckBox) {
                    auto& box = static_cast<CheckBox&>(control);
                    return box.setIsChecked(!box.isChecked());
                }
                if (key == Key::Space && control.kind() == Kind::RadioButton)
                    return static_cast<RadioButton&>(control).setIsChecked(true);
                return;
            case Kind::TrackBar: return stepBar(static_cast<TrackBar&>(control), key);
            case Kind::ComboBox: return stepCombo(static_cast<ComboBox&>(control), key);
            case Kind::Grid: return stepGrid(static_cast<Grid&>(control), key);
            case Kind::TabControl: return stepTabs(static_cast<TabControl&>(control), key);
            default: return;
        }
    });
}

void tab(Form& form, bool forward) {
    // Moves from whichever control has focus now, forward or backward in tab order. Nothing
    // changes when the form gives no next control.
    form.dispatch([&] { moveFocus(form, form.focusedControl(), forward); });
}

void resize(Form& form, double width, double height) {
    form.dispatch([&] { form.setClientSize(width, height); });
}

void closeWindow(Form& form) {
    form.dispatch([&] { form.close(); });
}

}  // namespace ui::user
