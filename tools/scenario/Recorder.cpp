#include "Recorder.h"

#include "ui/Text.h"

namespace scenario {

void Recorder::messageDialog(const std::string& text, ui::DialogType type, const std::vector<ui::DialogButton>& buttons,
                             ui::DialogButton defaultButton, std::function<void(int)> done) {
    dialogs.push_back({text, type, buttons, defaultButton});
    if (answers_.empty()) throw Abort{"a dialog \"" + text + "\" was shown, but no answer was queued"};
    const int code = answers_.front();
    answers_.pop_front();
    done(code);
}

void Recorder::processEvents() {
    // Dialogs answer at once here, so nothing can still be waiting.
}

double Recorder::textWidth(const ui::Button&, const std::string& text) {
    return kWidthPerUnit * static_cast<double>(ui::utf16Length(text));
}

}  // namespace scenario
