/*
 * Asks the platform to open a file and, when it refuses or throws, shows the language's cannotOpen
 * text filled with the file's name and its folder.
 */
#include "report/OpenFile.h"

#include <filesystem>

#include "catalogue/ExchangeTexts.h"
#include "catalogue/Texts.h"

namespace report {

void openFile(ui::Platform& platform, const std::string& path, catalogue::Language language) {
    bool opened = false;
    try {
        opened = platform.open(path);
    } catch (...) {
        opened = false;
    }
    if (opened) return;
    const std::filesystem::path file(path);
    platform.showMessage(catalogue::formatted(catalogue::textsOf(language).cannotOpen,
                                              {file.filename().string(), file.parent_path().string()}));
}

}  // namespace report
