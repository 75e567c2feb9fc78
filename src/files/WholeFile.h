#pragma once
// Writing a file whole or not at all: the new content goes into a temporary
// file in the target's folder, every write is checked and the file is made
// durable, and only then does it take the target's place. On any failure the
// target keeps its former content and the temporary file is removed. Every
// file the program writes goes through here.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace files {

// Why a file could not be written, in terms a sentence can be made of.
enum class Cause {
    DiskFull,        // no room left on the disk, or the user's quota used up
    FolderReadOnly,  // the folder may not be written in
    FileReadOnly,    // the file itself may not be written
    DiskReadOnly,    // the whole disk is mounted read-only
    NoFolder,        // the folder does not exist
    FolderInTheWay,  // a folder carries the file's name
    FileBusy,        // another program holds the file
    Other,           // anything else: see detail
};

// A failed write: the file that was to be written, why, and the system's
// own words for it (or the message of the writer's exception).
struct WriteFailure {
    std::string path;
    Cause cause = Cause::Other;
    std::string detail;
};

// Writes content to path whole or not at all. Nothing on success.
std::optional<WriteFailure> writeWhole(const std::string& path, std::string_view content);

// The same for a writer that needs a file of its own to write into, such as
// a database copy: fill writes the whole file at the temporary path it is
// given (an empty file in path's folder, already created). When fill
// returns, the file is made durable and renamed to path; when it throws, the
// exception's message is the failure's detail. fill must close what it opened
// and remove any file of its own beside the temporary one (a journal).
std::optional<WriteFailure> writeWholeVia(const std::string& path,
                                          const std::function<void(const std::string& temporary)>& fill);

// Whether a file name is one this helper gives its temporary files. Such a
// file outlives a write only when the program was killed in the middle of it.
bool isTemporaryName(std::string_view name);

// The file's name without its folder.
std::string fileName(const std::string& path);

}  // namespace files
