#pragma once
// The services the program asks of the desktop it runs on. The window
// implements them with the toolkit; the scenario driver and the tests with a
// recorder.

#include <cstddef>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Button;

enum class DialogType { Warning, Error, Information, Confirmation, Custom };

enum class DialogButton {
    Yes,
    No,
    OK,
    Cancel,
    Abort,
    Retry,
    Ignore,
    All,
    NoToAll,
    YesToAll,
    Help,
    Close,
};

// Codes of the button that closed a dialog; 0 means no answer yet.
namespace modal {
inline constexpr int kNone = 0;
inline constexpr int kOK = 1;
inline constexpr int kCancel = 2;
inline constexpr int kAbort = 3;
inline constexpr int kRetry = 4;
inline constexpr int kIgnore = 5;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
inline constexpr int kClose = 8;
inline constexpr int kHelp = 9;
inline constexpr int kAll = 12;
inline constexpr int kNoToAll = 13;
inline constexpr int kYesToAll = 14;
}  // namespace modal

int resultOf(DialogButton button);

// The answer of a file chooser for saving: the file's full path as the user
// gave it, and which of the offered types was chosen (counted from 0).
struct ChosenFile {
    std::string path;
    std::size_t type = 0;
    friend bool operator==(const ChosenFile&, const ChosenFile&) = default;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Shows a modal message dialog and calls done with the code of the button
    // that closed it, now or later. Closing without a button reports Cancel.
    virtual void messageDialog(const std::string& text, DialogType type,
                               const std::vector<DialogButton>& buttons, DialogButton defaultButton,
                               std::function<void(int)> done) = 0;
    // Lets the application handle its pending events (paint, input).
    virtual void processEvents() = 0;
    // A plain information message with one OK button.
    virtual void showMessage(const std::string& text) = 0;
    // The same two with a part the user opens on demand: the details of a
    // failure (a check's findings), kept out of the text itself. Without a
    // place for details, they show the text alone.
    virtual void messageDialogWithDetails(const std::string& text, const std::string& details, DialogType type,
                                          const std::vector<DialogButton>& buttons, DialogButton defaultButton,
                                          std::function<void(int)> done) {
        (void)details;
        messageDialog(text, type, buttons, defaultButton, std::move(done));
    }
    virtual void showMessageWithDetails(const std::string& text, const std::string& details) {
        (void)details;
        showMessage(text);
    }
    // The report of an error that escaped an event handler.
    virtual void reportError(const std::string& text) = 0;
    // Hands a web address, a mailto: address or a file path to the desktop's
    // default program for it; false when nothing on the desktop could take
    // it (no program for that kind of file, no browser).
    virtual bool open(const std::string& target) = 0;
    // The width the text takes when drawn on the button.
    virtual double textWidth(const Button& button, const std::string& text) = 0;
    // The folder of the running executable, ending in the path separator.
    virtual std::string executableFolder() = 0;
    // The folder where this user's programs keep their data (on Linux
    // $XDG_DATA_HOME/appbewertung, by default ~/.local/share/appbewertung),
    // ending in the path separator. It need not exist yet.
    virtual std::string userDataFolder() = 0;
    // Told while the program waits for data that another program holds:
    // true again and again while it waits (a sign for the user, and a chance
    // to paint, never to act), false when the wait is over.
    virtual void waitingForData(bool waiting) = 0;

    // The interface's language by its code ("de", "en"), for what the
    // desktop shows of its own (the file choosers' buttons and captions).
    virtual void useLanguage(const std::string& code) = 0;

    // Shows the busy cursor over the window while busy (the program works
    // and takes no input), the normal one again when not. Calls come in
    // pairs; see Busy.
    virtual void showBusy(bool busy) = 0;

    // Asks the user for a file to write, suggesting a file name (no folder).
    // types are the choosable kinds of file, each as "Description (*.end)",
    // the first one chosen at first. The chosen file with the type chosen
    // last, or nothing when the user cancelled.
    virtual std::optional<ChosenFile> chooseFileToSave(const std::string& suggestedName,
                                                       const std::vector<std::string>& types) = 0;
    // Asks the user for a file to read, of one of the types.
    virtual std::optional<std::string> chooseFileToOpen(const std::vector<std::string>& types) = 0;
    // Makes a PDF of an HTML document: A4 portrait, its fonts embedded; its
    // bytes, which the caller writes. Throws std::runtime_error saying why
    // when it cannot.
    virtual std::string pdfOf(const std::string& html) = 0;

    // The local time now: it dates the day's backup, the reports and the
    // versions of an app.
    virtual std::tm now();

    // Calls tick about every `milliseconds` from now on, between the user's
    // actions, for as long as the program runs: how a shared catalogue
    // hears of colleagues' changes. A platform without a clock of its own
    // (the recorder) calls it when told.
    virtual void every(int milliseconds, std::function<void()> tick) = 0;

    // The user's name as the operating system knows it: it names who saved
    // a version of an app. Empty when it cannot be told.
    virtual std::string userName();
};

// The busy cursor for as long as it lives.
class Busy {
public:
    explicit Busy(Platform& platform) : platform_(platform) { platform_.showBusy(true); }
    ~Busy() { platform_.showBusy(false); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    Platform& platform_;
};

}  // namespace ui
