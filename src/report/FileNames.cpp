/*
 * Builds the file name a chooser suggests from an app's name, turning characters that desktops
 * forbid and control bytes into underscores.
 */
#include "report/FileNames.h"

namespace report {

std::string fileNameFor(std::string_view appName, std::string_view ending) {
    if (appName.empty()) return "App" + std::string(ending);
    std::string name;
    name.reserve(appName.size() + ending.size());
    for (char ch : appName) {
        // UTF-8 bytes are 0x80 and above, so umlauts pass through unchanged.
        const auto byte = static_cast<unsigned char>(ch);
        const bool forbidden = std::string_view("/\\:*?\"<>|").find(ch) != std::string_view::npos;
        name += forbidden || byte < 0x20 || byte == 0x7F ? '_' : ch;
    }
    return name + std::string(ending);
}

}  // namespace report
