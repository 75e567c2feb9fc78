/*
 * Chooses the data and resource folders and holds the lock that keeps a second running copy off
 * the same data folder. Writability is tested by actually creating a file. FolderClaim keeps one
 * open descriptor of the folder under an exclusive flock while it holds the claim. release closes
 * that descriptor and forgets the folder.
 */
#include "app/DataFolder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "ui/Failure.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::string withSeparator(std::string folder) {
    // "/home/x" becomes "/home/x/"; a folder already ending in '/' is returned unchanged.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string chooseDataFolder(const std::optional<std::string>& requested, const std::string& executableFolder,
                             const std::string& userDataFolder) {
    if (requested) return withSeparator(*requested);
    // The executable's folder is returned as given, with no separator added.
    if (canWriteIn(executableFolder)) return executableFolder;
    return withSeparator(userDataFolder);
}

bool canWriteIn(const std::string& folder) {
    std::string probe = withSeparator(folder) + ".appbewertung-probe-XXXXXX";
    // mkstemp replaces XXXXXX with a unique name and creates the file exclusively, so the probe
    // never overwrites an existing file.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

void makeFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw ui::FailureError({ui::Failure::Kind::FolderNotMade, folder, error.message()});
}

std::string resourceFolder(const std::string& executableFolder) {
    std::error_code error;
    // The error_code overload never throws; a folder that cannot be checked counts as lacking the
    // file.
    if (fs::exists(fs::path(executableFolder) / "tutorial.html", error)) return executableFolder;
    const fs::path installed = (fs::path(executableFolder) / ".." / "share" / "appbewertung").lexically_normal();
    if (fs::exists(installed / "tutorial.html", error)) return withSeparator(installed.string());
    return executableFolder;
}

FolderClaim::Outcome FolderClaim::claim(const std::string& folder) {
    // Holding the same folder already keeps the lock that exists. Any other folder first gives up
    // the old lock.
    if (fd_ >= 0 && folder == folder_) return Outcome::Claimed;
    release();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Outcome::Unsupported;
    // LOCK_NB fails at once instead of waiting. EWOULDBLOCK means another holder; any other error
    // means this file system cannot lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(fd);
        return reason == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unsupported;
    }
    fd_ = fd;
    folder_ = folder;
    return Outcome::Claimed;
}

void FolderClaim::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the last descriptor ends the lock
    fd_ = -1;
    folder_.clear();
}

}  // namespace app
