#include "app/LangFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "ui/Text.h"

namespace app {
namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

bool readLanguageIndex(const std::string& path, std::int32_t& index) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    std::string line;
    for (int ch; (ch = std::fgetc(file.get())) != EOF;) {
        if (ch == '\r' || ch == '\n') break;
        line.push_back(static_cast<char>(ch));
        // A language index is a few digits; a huge first line is no index.
        if (line.size() > 64) return false;
    }
    if (std::ferror(file.get())) return false;
    return ui::tryStrToInt(line, index);
}

catalogue::Language storedLanguage(const std::string& dataFolder) {
    std::int32_t index = 1;
    if (!readLanguageIndex(dataFolder + "lang.txt", index)) index = 1;
    return catalogue::languageOf(index);
}

void writeLanguageIndex(const std::string& path, int index) {
    const std::string content = std::to_string(index) + "\n";
    errno = 0;
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) throw std::runtime_error("Die Datei \"" + path + "\" kann nicht erstellt werden: " + std::strerror(errno));
    const bool written = std::fwrite(content.data(), 1, content.size(), file.get()) == content.size();
    const bool closed = std::fclose(file.release()) == 0;
    if (!written || !closed)
        throw std::runtime_error("Die Datei \"" + path + "\" kann nicht geschrieben werden: " + std::strerror(errno));
}

}  // namespace app
