/*
 * Turns a one-line catalogue file into the place the apps are kept, and writes that file back.
 * readCatalogueLine yields the trimmed first line; writeCatalogueLine writes it, or removes the
 * file for an empty line; locationOf prefers the command-line catalogue, then that line, then the
 * database file.
 */
#include "app/CatalogueFile.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "catalogue/FileTexts.h"
#include "catalogue/ServerTexts.h"
#include "files/WholeFile.h"

namespace app {

std::string readCatalogueLine(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    // getline drops only '\n', so a line written with "\r\n" still ends in '\r'; cutting at either
    // keeps it out, e.g. "  host \r" becomes "host".
    if (const std::size_t end = line.find_first_of("\r\n"); end != std::string::npos) line.erase(end);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // A non-blank character was found, so the last one exists and the length is at least 1.
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

void writeCatalogueLine(const std::string& path, const std::string& line, catalogue::Language language) {
    if (line.empty()) {
        // No line: the own database file again, which a missing file means.
        std::error_code error;
        // A file that is already missing sets no error, so an empty line never throws on it.
        std::filesystem::remove(path, error);
        if (error)
            throw std::runtime_error(
                catalogue::cannotWriteFile(language, {path, files::Cause::Other, error.message()}, true));
        return;
    }
    if (const auto failure = files::writeWhole(path, line + "\n"))
        throw std::runtime_error(catalogue::cannotWriteFile(language, *failure, true));
}

storage::Location locationOf(const Options& options, const std::string& dataFolder) {
    // A catalogue given on the command line wins over katalog.txt.
    if (options.catalogue) return {storage::Location::Kind::Server, *options.catalogue};
    const std::string line = readCatalogueLine(dataFolder + kCatalogueFile);
    if (!line.empty()) return {storage::Location::Kind::Server, line};
    return {storage::Location::Kind::File, dataFolder + kDatabaseFile};
}

std::string describeLocation(const storage::Location& location, catalogue::Language language) {
    const catalogue::ServerTexts& t = catalogue::serverTextsOf(language);
    if (location.kind == storage::Location::Kind::File) return std::string(t.ownFileLine) + location.where;
    return std::string(t.catalogueLine) + location.where;
}

}  // namespace app
