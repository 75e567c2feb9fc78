#include "ui/UserActions.h"

#include <stdexcept>

#include "ui/Text.h"

namespace ui::user {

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
        edit.setText(edit.maxLength() > 0 ? utf16Left(text, edit.maxLength()) : text);
    });
}

void focus(Edit& edit) {
    edit.form().dispatch([&] { edit.setFocus(); });
}

void leave(Edit& edit) {
    edit.form().dispatch([&] {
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

void resize(Form& form, double width, double height) {
    form.dispatch([&] { form.setClientSize(width, height); });
}

void closeWindow(Form& form) {
    form.dispatch([&] { form.close(); });
}

}  // namespace ui::user
