#include "app/LangFile.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "catalogue/FileTexts.h"
#include "catalogue/language2.h"
#include "files/WholeFile.h"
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

namespace {

// Whether the file holds exactly the bytes.
bool holds(const std::string& path, const std::string& bytes) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    std::string held(bytes.size() + 1, '\0');
    held.resize(std::fread(held.data(), 1, held.size(), file.get()));
    return !std::ferror(file.get()) && held == bytes;
}

}  // namespace

void writeLanguageIndex(const std::string& path, int index, catalogue::Language language) {
    const std::string content = std::to_string(index) + "\n";
    // A file that holds the index already is left as it is: a folder that
    // may only be read (where no file can be replaced) does not stop START.
    if (holds(path, content)) return;
    if (const auto failure = files::writeWhole(path, content))
        throw std::runtime_error(catalogue::cannotWriteFile(language, *failure, true));
}

}  // namespace app
