#include "Recorder.h"

#include <fstream>
#include <stdexcept>

#include "ui/Text.h"

namespace scenario {

void Recorder::messageDialog(const std::string& text, ui::DialogType type, const std::vector<ui::DialogButton>& buttons,
                             ui::DialogButton defaultButton, std::function<void(int)> done) {
    messageDialogWithDetails(text, "", type, buttons, defaultButton, std::move(done));
}

void Recorder::messageDialogWithDetails(const std::string& text, const std::string& details, ui::DialogType type,
                                        const std::vector<ui::DialogButton>& buttons, ui::DialogButton defaultButton,
                                        std::function<void(int)> done) {
    dialogs.push_back({text, details, type, buttons, defaultButton});
    if (answers_.empty()) throw Abort{"a dialog \"" + text + "\" was shown, but no answer was queued"};
    const int code = answers_.front();
    answers_.pop_front();
    done(code);
}

namespace {

std::optional<std::string> answerOf(std::deque<std::optional<std::string>>& files) {
    if (files.empty()) throw Abort{"a file chooser was shown, but no file was queued"};
    std::optional<std::string> answer = std::move(files.front());
    files.pop_front();
    return answer;
}

}  // namespace

std::optional<std::string> Recorder::chooseFileToSave(const std::string& suggestedName,
                                                      const std::vector<std::string>& types) {
    choosers.push_back({suggestedName, types});
    return answerOf(files_);
}

std::optional<std::string> Recorder::chooseFileToOpen(const std::vector<std::string>& types) {
    choosers.push_back({"", types});
    return answerOf(files_);
}

void Recorder::writePdf(const std::string& html, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << html;
    if (!out) throw std::runtime_error("Die Datei \"" + path + "\" kann nicht geschrieben werden.");
}

void Recorder::processEvents() {
    // Dialogs answer at once here, so nothing can still be waiting.
}

double Recorder::textWidth(const ui::Button&, const std::string& text) {
    return kWidthPerUnit * static_cast<double>(ui::utf16Length(text));
}

}  // namespace scenario
