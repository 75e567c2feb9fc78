#pragma once
// The program's message boxes: the modal question with its buttons, the
// plain message and the error report all come through here.

#include <QMessageBox>
#include <functional>
#include <string>
#include <vector>

#include "ui/Platform.h"

namespace desktop {

// The caption of a dialog button. They are German in both interface
// languages.
QString buttonCaption(ui::DialogButton button);
// The title of a message box of that type.
QString dialogTitle(ui::DialogType type);

// Shows a modal message box and returns the code of the button that closed
// it (ui::modal); closing it without a button (Escape, the close control)
// gives modal::kCancel. No buttons give one OK button.
int runMessageBox(const std::string& text, ui::DialogType type, const std::vector<ui::DialogButton>& buttons,
                  ui::DialogButton defaultButton);

// For tests: act is run on the next message box once it is shown and
// waiting for the user, to answer it as the user would.
void onNextMessageBox(std::function<void(QMessageBox&)> act);

}  // namespace desktop
