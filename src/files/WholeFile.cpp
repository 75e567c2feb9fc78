#include "files/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryEnding = ".part";
constexpr std::size_t kRandomLength = 6;
constexpr std::string_view kRandomCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";
// The temporary name keeps this much of the target's name, so that it stays
// within the file system's limit for a name (255 bytes).
constexpr std::size_t kKeptNameBytes = 200;

Cause causeOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return Cause::DiskFull;
        case EACCES:
        case EPERM: return Cause::FolderReadOnly;
        case EROFS: return Cause::DiskReadOnly;
        case ENOENT:
        case ENOTDIR: return Cause::NoFolder;
        case EISDIR: return Cause::FolderInTheWay;
        case ETXTBSY:
        case EBUSY: return Cause::FileBusy;
        default: return Cause::Other;
    }
}

WriteFailure failure(const std::string& path, int error, Cause cause) { return {path, cause, std::strerror(error)}; }
WriteFailure failure(const std::string& path, int error) { return failure(path, error, causeOf(error)); }

// A link is followed, so that the file it points to gets the new content
// and the link stays a link.
std::string followed(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::error_code error;
    const fs::path target = fs::canonical(path, error);
    return error ? path : target.string();
}

// The name cut to at most `bytes` bytes, not inside a UTF-8 sequence.
std::string cut(std::string name, std::size_t bytes) {
    if (name.size() <= bytes) return name;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    name.resize(end);
    return name;
}

std::string randomPart() {
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kRandomCharacters.size() - 1);
    std::string part;
    for (std::size_t i = 0; i < kRandomLength; ++i) part += kRandomCharacters[pick(engine)];
    return part;
}

// A new, empty file beside the target, open for writing; its name goes into
// temporary. The file's permissions are those a new file gets, or the
// target's when it exists.
int createTemporary(const std::string& target, std::string& temporary, int& error) {
    const fs::path path(target);
    const std::string stem = cut(path.filename().string(), kKeptNameBytes);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = (path.parent_path() / (stem + "." + randomPart() + std::string(kTemporaryEnding))).string();
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            struct stat existing {};
            if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
                ::fchmod(fd, existing.st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST) break;
    }
    error = errno;
    return -1;
}

// Writes all of content to the open file; the error number, or 0.
int writeAll(int fd, std::string_view content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A regular file takes at least one byte or says why not.
        if (n == 0) return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Makes the file's content durable and closes it; the error number, or 0.
int syncAndClose(int fd) {
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

// A file that exists but may not be written is not replaced behind the
// owner's back.
std::optional<WriteFailure> refusedTarget(const std::string& target, const std::string& path) {
    if (::access(target.c_str(), F_OK) != 0) return std::nullopt;
    // With the rights the program writes with.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0) return std::nullopt;
    const int error = errno;
    if (error == EACCES || error == EPERM) return failure(path, error, Cause::FileReadOnly);
    return failure(path, error);
}

// The temporary file takes the target's place, and the folder is told to
// keep that; the error number, or 0.
int putInPlace(const std::string& temporary, const std::string& target) {
    if (std::rename(temporary.c_str(), target.c_str()) != 0) return errno;
    // Best effort: the file is in place; a folder that cannot be synced
    // (some file systems refuse) does not undo that.
    const std::string folder = fs::path(target).parent_path().string();
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return 0;
}

}  // namespace

std::optional<WriteFailure> writeWhole(const std::string& path, std::string_view content) {
    const std::string target = followed(path);
    if (auto refused = refusedTarget(target, path)) return refused;
    std::string temporary;
    int error = 0;
    const int fd = createTemporary(target, temporary, error);
    if (fd < 0) return failure(path, error);
    error = writeAll(fd, content);
    if (error != 0) {
        ::close(fd);
    } else {
        error = syncAndClose(fd);
        if (error == 0) error = putInPlace(temporary, target);
    }
    if (error == 0) return std::nullopt;
    ::unlink(temporary.c_str());
    return failure(path, error);
}

std::optional<WriteFailure> writeWholeVia(const std::string& path,
                                          const std::function<void(const std::string& temporary)>& fill) {
    const std::string target = followed(path);
    if (auto refused = refusedTarget(target, path)) return refused;
    std::string temporary;
    int error = 0;
    const int created = createTemporary(target, temporary, error);
    if (created < 0) return failure(path, error);
    ::close(created);
    const auto removed = [&](WriteFailure failed) {
        ::unlink(temporary.c_str());
        return failed;
    };
    try {
        fill(temporary);
    } catch (const std::exception& e) {
        return removed({path, Cause::Other, e.what()});
    } catch (...) {
        return removed({path, Cause::Other, "unknown error"});
    }
    const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return removed(failure(path, errno));
    struct stat written {};
    if (::fstat(fd, &written) != 0 || !S_ISREG(written.st_mode)) {
        ::close(fd);
        return removed({path, Cause::Other, "the written file is no regular file"});
    }
    error = syncAndClose(fd);
    if (error == 0) error = putInPlace(temporary, target);
    if (error != 0) return removed(failure(path, error));
    return std::nullopt;
}

bool isTemporaryName(std::string_view name) {
    const std::size_t tail = 1 + kRandomLength + kTemporaryEnding.size();
    if (name.size() <= tail || !name.ends_with(kTemporaryEnding)) return false;
    const std::string_view random = name.substr(name.size() - tail + 1, kRandomLength);
    return name[name.size() - tail] == '.' && random.find_first_not_of(kRandomCharacters) == std::string_view::npos;
}

std::string fileName(const std::string& path) { return fs::path(path).filename().string(); }

}  // namespace files
