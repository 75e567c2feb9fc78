/*
 * Builds the sentence that says a file could not be written, in German or in English. why turns
 * the failure's cause into a plain sentence from the chosen table. cannotWriteFile then puts the
 * file's name and that reason into the cannotWrite template through formatted.
 */
#include "catalogue/FileTexts.h"

#include <string_view>

#include "catalogue/ExchangeTexts.h"

namespace catalogue {
namespace {

// Private to this file. The fields after cannotWrite are whole sentences, each of which fills
// cannotWrite's second placeholder.
struct FileTexts {
    std::string_view cannotWrite;  // %1 the file, %2 why
    std::string_view diskFull;
    std::string_view folderReadOnly;
    std::string_view fileReadOnly;
    std::string_view diskReadOnly;
    std::string_view noFolder;
    std::string_view folderInTheWay;
    std::string_view fileBusy;
};

constexpr FileTexts kGerman{
    .cannotWrite = "Die Datei „%1“ kann nicht geschrieben werden: %2",
    .diskFull = "Auf dem Datenträger ist kein Platz mehr frei.",
    .folderReadOnly = "In diesem Ordner dürfen Sie keine Dateien anlegen.",
    .fileReadOnly = "Die Datei ist schreibgeschützt.",
    .diskReadOnly = "Der Datenträger kann nur gelesen werden.",
    .noFolder = "Den Ordner gibt es nicht.",
    .folderInTheWay = "Ein Ordner trägt diesen Namen.",
    .fileBusy = "Ein anderes Programm hält die Datei.",
};

constexpr FileTexts kEnglish{
    .cannotWrite = "The file “%1” cannot be written: %2",
    .diskFull = "The disk is full.",
    .folderReadOnly = "You may not create files in this folder.",
    .fileReadOnly = "The file is read-only.",
    .diskReadOnly = "The disk can only be read.",
    .noFolder = "The folder does not exist.",
    .folderInTheWay = "A folder has this name.",
    .fileBusy = "Another program holds the file.",
};

// Cause::Other, and any cause value not listed, falls through to failure.detail, which is returned
// as given.
std::string why(const FileTexts& t, const files::WriteFailure& failure) {
    switch (failure.cause) {
        case files::Cause::DiskFull: return std::string(t.diskFull);
        case files::Cause::FolderReadOnly: return std::string(t.folderReadOnly);
        case files::Cause::FileReadOnly: return std::string(t.fileReadOnly);
        case files::Cause::DiskReadOnly: return std::string(t.diskReadOnly);
        case files::Cause::NoFolder: return std::string(t.noFolder);
        case files::Cause::FolderInTheWay: return std::string(t.folderInTheWay);
        case files::Cause::FileBusy: return std::string(t.fileBusy);
        case files::Cause::Other: break;
    }
    return failure.detail;
}

}  // namespace

std::string cannotWriteFile(Language language, const files::WriteFailure& failure, bool fullPath) {
    const FileTexts& t = inLanguage(language, kGerman, kEnglish);
    // Example: a DiskFull failure in English gives "The file “NAME” cannot be written: The disk is
    // full.". NAME is failure.path when fullPath is set, and files::fileName(failure.path)
    // otherwise.
    return formatted(t.cannotWrite, {fullPath ? failure.path : files::fileName(failure.path), why(t, failure)});
}

}  // namespace catalogue
