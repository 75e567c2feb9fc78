#include "ui/Dialogs.h"

namespace ui {

int myMessageDialog(Platform& platform, const std::string& message, DialogType type,
                    const std::vector<DialogButton>& buttons, DialogButton defaultButton) {
    int result = modal::kNone;
    platform.messageDialog(message, type, buttons, defaultButton, [&result](int code) { result = code; });
    // The dialog may answer at once or only later, from the event loop.
    while (result == modal::kNone) platform.processEvents();
    return result;
}

int myMessageDialog(Platform& platform, const std::string& message, const std::string& details, DialogType type,
                    const std::vector<DialogButton>& buttons, DialogButton defaultButton) {
    int result = modal::kNone;
    platform.messageDialogWithDetails(message, details, type, buttons, defaultButton,
                                      [&result](int code) { result = code; });
    while (result == modal::kNone) platform.processEvents();
    return result;
}

void TMisc::Open(Platform& platform, const std::string& target) {
    try {
        platform.open(target);
    } catch (...) {
        // Opening is a courtesy; nothing the user entered depends on it.
    }
}

}  // namespace ui
