/*
 * Builds file names from an app's name and checks or adds an ending, comparing endings with only
 * ASCII letters folded to lower case.
 */
#include "files/FileNames.h"

namespace files {

std::string fileNameFor(std::string_view appName, std::string_view ending) {
    if (appName.empty()) return "App" + std::string(ending);
    std::string name;
    name.reserve(appName.size() + ending.size());
    for (char ch : appName) {
        const auto byte = static_cast<unsigned char>(ch);
        const bool forbidden = std::string_view("/\\:*?\"<>|").find(ch) != std::string_view::npos;
        // Each forbidden byte becomes one "_", so "a/b:c" with ".pdf" gives "a_b_c.pdf"; bytes
        // from 0x80 pass unchanged, which keeps UTF-8 names whole.
        name += forbidden || byte < 0x20 || byte == 0x7F ? '_' : ch;
    }
    return name + std::string(ending);
}

bool hasEnding(std::string_view name, std::string_view ending) {
    if (name.size() < ending.size()) return false;
    const std::string_view tail = name.substr(name.size() - ending.size());
    const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (lower(tail[i]) != lower(ending[i])) return false;
    return true;
}

std::string withEnding(std::string path, std::string_view ending) {
    // An ending already there in another case stays as typed: "x.CSV" with ".csv" is returned
    // unchanged.
    if (!hasEnding(path, ending)) path += ending;
    return path;
}

}  // namespace files
