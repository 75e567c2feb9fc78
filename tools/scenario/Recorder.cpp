/*
 * Implements the Recorder's platform methods that wait on an answer or keep a count. Dialogs and
 * file choosers first record what was shown, then take the oldest queued answer; they throw Abort
 * when that queue is empty. Dialogs and choosers use separate queues.
 */
#include "Recorder.h"

#include "ui/Text.h"

namespace scenario {

void Recorder::messageDialog(const std::string& text, ui::DialogType type, const std::vector<ui::DialogButton>& buttons,
                             ui::DialogButton defaultButton, std::function<void(int)> done) {
    // A dialog without details is recorded with empty details and uses the same answer queue.
    messageDialogWithDetails(text, "", type, buttons, defaultButton, std::move(done));
}

void Recorder::messageDialogWithDetails(const std::string& text, const std::string& details, ui::DialogType type,
                                        const std::vector<ui::DialogButton>& buttons, ui::DialogButton defaultButton,
                                        std::function<void(int)> done) {
    // Recorded before the queue is checked, so a dialog that aborts the run still appears in
    // dialogs.
    dialogs.push_back({text, details, type, buttons, defaultButton});
    if (answers_.empty()) throw Abort{"a dialog \"" + text + "\" was shown, but no answer was queued"};
    const int code = answers_.front();
    answers_.pop_front();
    // The answer is given before this returns, so the program never waits on a dialog.
    done(code);
}

namespace {

// Save and open choosers share one queue, so answers must be queued in the order the choosers
// appear.
template <class Answer>
Answer answerOf(std::deque<Answer>& files, const std::vector<std::string>& types) {
    if (files.empty()) throw Abort{"a file chooser was shown, but no file was queued"};
    Answer answer = std::move(files.front());
    files.pop_front();
    // The type is checked only for a chosen path, so a cancelled answer passes with any type. With
    // 2 types offered, type 2 aborts.
    if (answer.path && answer.type >= types.size())
        throw Abort{"the file chooser offers " + std::to_string(types.size()) + " types, so type " +
                    std::to_string(answer.type) + " cannot be chosen"};
    return answer;
}

}  // namespace

std::optional<ui::ChosenFile> Recorder::chooseFileToSave(const std::string& suggestedName,
                                                         const std::vector<std::string>& types) {
    choosers.push_back({suggestedName, types});
    auto answer = answerOf(files_, types);
    if (!answer.path) return std::nullopt;
    return ui::ChosenFile{std::move(*answer.path), answer.type};
}

std::optional<std::string> Recorder::chooseFileToOpen(const std::vector<std::string>& types) {
    // An open chooser is recorded with an empty suggestion. The queued type is dropped.
    choosers.push_back({"", types});
    return answerOf(files_, types).path;
}

void Recorder::showBusy(bool shown) {
    // Matched show/hide calls bring busyDepth back to 0. busyTimes counts only the showings.
    busyDepth += shown ? 1 : -1;
    if (shown) ++busyTimes;
}

void Recorder::processEvents() {
    // Dialogs answer at once here, so nothing can still be waiting.
}

double Recorder::textWidth(const ui::Button&, const std::string& text) {
    // A fixed width per UTF-16 unit, e.g. "Öl" is 2 units and so 12.0.
    return kWidthPerUnit * static_cast<double>(ui::utf16Length(text));
}

}  // namespace scenario
