#pragma once
// The platform services of the program, done with Qt: message boxes,
// handing addresses to the desktop, measuring text.

#include <string>

#include "ui/Platform.h"

namespace desktop {

class QtPlatform : public ui::Platform {
public:
    // folder is what executableFolder() reports: the folder of the running
    // executable, unless a test gives another one.
    explicit QtPlatform(std::string folder = applicationFolder());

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
    void open(const std::string& target) override;
    double textWidth(const ui::Button& button, const std::string& text) override;
    std::string executableFolder() override { return folder_; }
    std::string userDataFolder() override { return standardUserDataFolder(); }
    void waitingForData(bool waiting) override;
    std::optional<std::string> chooseFileToSave(const std::string& suggestedName,
                                                const std::vector<std::string>& types) override;
    std::optional<std::string> chooseFileToOpen(const std::vector<std::string>& types) override;
    void writePdf(const std::string& html, const std::string& path) override;

private:
    std::string folder_;
    bool waiting_ = false;
};

}  // namespace desktop
