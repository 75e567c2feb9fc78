#pragma once
// The platform services of the program, done with Qt: message boxes, file
// choosers, handing addresses and files to the desktop, measuring text, the
// language of Qt's own dialogs.

#include <QHash>
#include <QString>
#include <functional>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "ui/Platform.h"

class QTranslator;

namespace desktop {

class QtPlatform : public ui::Platform {
public:
    // folder is what executableFolder() reports: the folder of the running
    // executable, unless a test gives another one.
    explicit QtPlatform(std::string folder = applicationFolder());
    ~QtPlatform() override;

    // The folder of the running executable, ending in '/'.
    static std::string applicationFolder();
    // This user's data folder for the program, ending in '/' (needs no
    // QApplication).
    static std::string standardUserDataFolder();

    void messageDialog(const std::string& text, ui::DialogType type, const std::vector<ui::DialogButton>& buttons,
                       ui::DialogButton defaultButton, std::function<void(int)> done) override;
    void processEvents() override;
    void showMessage(const std::string& text) override;
    void reportError(const std::string& text) override;
    bool open(const std::string& target) override;
    void useLanguage(const std::string& code) override;
    double textWidth(const ui::Button& button, const std::string& text) override;
    std::string executableFolder() override { return folder_; }
    std::string userDataFolder() override { return standardUserDataFolder(); }
    void waitingForData(bool waiting) override;
    void showBusy(bool busy) override;
    std::optional<ui::ChosenFile> chooseFileToSave(const std::string& suggestedName,
                                                   const std::vector<std::string>& types) override;
    std::optional<std::string> chooseFileToOpen(const std::vector<std::string>& types) override;
    std::string pdfOf(const std::string& html) override;
    void every(int milliseconds, std::function<void()> tick) override;

    // What opens a file: the desktop's program for it (openWithDesktop),
    // unless a test puts something else in its place. True when it was opened.
    using FileOpener = std::function<bool(const QString& path)>;
    void setFileOpener(FileOpener opener) { openFile_ = std::move(opener); }

private:
    // The folder a chooser starts in: where it was left last in this run,
    // the first time the user's documents folder, or the home folder when
    // there is none.
    QString startFolder(const QString& chooser) const;
    void remember(const QString& chooser, const QString& chosen);

    std::string folder_;
    bool waiting_ = false;
    FileOpener openFile_;
    // Each chooser by what it does and the types it offers.
    QHash<QString, QString> lastFolder_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
    // The clocks of every(): they end with the platform, and so with the
    // program whose ticks they call.
    std::vector<std::unique_ptr<QTimer>> timers_;
};

}  // namespace desktop
