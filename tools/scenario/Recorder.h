#pragma once
// The platform services of a run without a window: dialogs are answered from
// a queue, and everything shown or opened is recorded for checking.

#include <ctime>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/Platform.h"

namespace scenario {

// Thrown when the run cannot go on (a dialog nobody answered). It is not a
// std::exception, so that the form's dispatcher does not report it as a
// program error.
struct Abort {
    std::string reason;
};

// A file chooser that was shown: the file name it suggested (empty for one
// that opens a file) and the types it offered.
struct ChooserRecord {
    std::string suggested;
    std::vector<std::string> types;
};

struct DialogRecord {
    std::string text;
    // What the user could open beside the text; empty for most dialogs.
    std::string details;
    ui::DialogType type;
    std::vector<ui::DialogButton> buttons;
    ui::DialogButton defaultButton;
};

class Recorder : public ui::Platform {
public:
    explicit Recorder(std::string folder) : folder_(std::move(folder)) {}

    // Queues the code of the button that answers the next dialog.
    void queueAnswer(int code) { answers_.push_back(code); }
    std::size_t pendingAnswers() const { return answers_.size(); }
    // Queues the answer of the next file chooser: a full path with the type
    // chosen (its number in the chooser's list), or nothing for a cancelled
    // chooser. A separate queue from the dialogs'.
    void queueFile(std::optional<std::string> path, std::size_t type = 0) {
        files_.push_back({std::move(path), type});
    }

    void messageDialog(const std::string& text, ui::DialogType type, const std::vector<ui::DialogButton>& buttons,
                       ui::DialogButton defaultButton, std::function<void(int)> done) override;
    void processEvents() override;
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void messageDialogWithDetails(const std::string& text, const std::string& details, ui::DialogType type,
                                  const std::vector<ui::DialogButton>& buttons, ui::DialogButton defaultButton,
                                  std::function<void(int)> done) override;
    void showMessageWithDetails(const std::string& text, const std::string& details) override {
        messages.push_back(text);
        messageDetails.push_back(details);
    }
    // From now on the program's clock reads this local time.
    void setNow(std::tm now) { now_ = now; }
    std::tm now() override { return now_ ? *now_ : ui::Platform::now(); }
    // The same user in every run, so that what names her can be checked.
    static constexpr const char* kUserName = "lehrerin";
    std::string userName() override { return userName_; }
    void setUserName(std::string name) { userName_ = std::move(name); }
    void reportError(const std::string& text) override { errors.push_back(text); }
    // Records what was handed over; the desktop can open it unless
    // nothingOpens is set.
    bool open(const std::string& target) override {
        opened.push_back(target);
        return !nothingOpens;
    }
    void useLanguage(const std::string& code) override { language = code; }
    // A fixed width per UTF-16 code unit: enough for layout rules that add to it.
    double textWidth(const ui::Button& button, const std::string& text) override;
    std::string executableFolder() override { return folder_; }
    std::string userDataFolder() override { return userFolder_.empty() ? folder_ + "userdata/" : userFolder_; }
    void setUserDataFolder(std::string folder) { userFolder_ = std::move(folder); }
    void waitingForData(bool waiting) override {
        if (waiting) ++waits;
    }
    void showBusy(bool busy) override;
    std::optional<ui::ChosenFile> chooseFileToSave(const std::string& suggestedName,
                                                   const std::vector<std::string>& types) override;
    std::optional<std::string> chooseFileToOpen(const std::vector<std::string>& types) override;
    // The HTML document itself stands for the PDF, so that checks can read it.
    std::string pdfOf(const std::string& html) override { return html; }
    // Keeps the ticks; tick() calls them, as the clock of a window would.
    void every(int, std::function<void()> tick) override { ticks_.push_back(std::move(tick)); }
    void tick() {
        for (const auto& t : ticks_) t();
    }

    // Everything shown, oldest first; checks take from the front.
    std::deque<DialogRecord> dialogs;
    std::deque<std::string> messages;
    std::deque<std::string> errors;
    std::deque<std::string> opened;
    std::deque<ChooserRecord> choosers;
    // The details of the messages shown with details, oldest first.
    std::deque<std::string> messageDetails;
    // How often the program told that it waits for data held elsewhere.
    int waits = 0;
    // The interface language the program told last; empty before it did.
    std::string language;
    // A desktop without a program for files or addresses.
    bool nothingOpens = false;
    // How often the busy cursor was shown, and how many showings have not
    // ended yet (0 when the normal cursor is back).
    int busyTimes = 0;
    int busyDepth = 0;

    static constexpr double kWidthPerUnit = 6.0;

private:
    std::string folder_;
    std::string userFolder_;
    std::deque<int> answers_;
    struct FileAnswer {
        std::optional<std::string> path;
        std::size_t type;
    };
    std::deque<FileAnswer> files_;
    std::optional<std::tm> now_;
    std::vector<std::function<void()>> ticks_;
    std::string userName_ = kUserName;
};

}  // namespace scenario
