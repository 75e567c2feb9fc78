/*
 * Gives a test a small tmpfs of its own that it can fill or remount read-only, and a guard that
 * takes away root's right to override file permissions. ownMounts runs once per process: as root
 * it only unshares the mount namespace, otherwise it enters new user and mount namespaces and maps
 * the current user and group to root there, and in both cases it makes every mount private.
 * SmallDisk's constructor needs that to have worked before it mounts the tmpfs on a fresh folder;
 * fill and empty add and remove one filler file, and the destructor detaches the mount.
 * PermissionsObeyed clears CAP_DAC_OVERRIDE from the effective set and restores it when it ends.
 */
#include "SmallDisk.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace fault {
namespace {

// Reads errno, so it must be called before any other call can change it.
std::string failed(const std::string& what) { return what + ": " + std::strerror(errno); }

bool writeText(const char* path, const std::string& text) {
    // Returns false on a failed open or a short write; the kernel takes a uid_map or gid_map only
    // as one write.
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

// Mounts made from here on stay in this process; once per process.
std::optional<std::string> ownMounts() {
    // The lambda runs on the first call only; a failure is kept and returned on every later call
    // without a retry.
    static const std::optional<std::string> problem = []() -> std::optional<std::string> {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (uid == 0) {
            if (::unshare(CLONE_NEWNS) != 0) return failed("unshare(CLONE_NEWNS)");
        } else {
            // An ordinary user is root of a user namespace of her own, with
            // her own user and group mapped.
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return failed("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
            // "deny" must be in setgroups before an unprivileged process may write gid_map; "0
            // <id> 1" maps the single id 0 inside to the caller's id outside.
            if (!writeText("/proc/self/setgroups", "deny") ||
                !writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                return failed("mapping the user into the new namespace");
        }
        // Private and recursive, so the tmpfs mounted later does not propagate to the namespace
        // the process came from.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return failed("making the mounts private");
        return std::nullopt;
    }();
    return problem;
}

void mustSucceed(bool done, const std::string& what) {
    if (!done) throw std::runtime_error(failed(what));
}

}  // namespace

std::optional<std::string> smallDisksUnavailable() { return ownMounts(); }

SmallDisk::SmallDisk(int kilobytes) {
    if (const auto problem = ownMounts()) throw std::runtime_error(*problem);
    // mkdtemp replaces the XXXXXX in place, so pattern needs writable data and afterwards holds
    // the real folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "appbewertung-disk-XXXXXX").string();
    mustSucceed(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
    // For example, 1024 gives "size=1024k,mode=0755".
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
    mustSucceed(::mount("appbewertung-test", pattern.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0,
                "mounting a tmpfs");
    // folder_ ends in '/', which the destructor and setReadOnly strip again to get the mount
    // point.
    folder_ = pattern + "/";
    filler_ = folder_ + "filler";
}

SmallDisk::~SmallDisk() {
    const std::string mountPoint = folder_.substr(0, folder_.size() - 1);
    ::umount2(mountPoint.c_str(), MNT_DETACH);
    ::rmdir(mountPoint.c_str());
}

void SmallDisk::fill(long leave) {
    struct statvfs disk {};
    mustSucceed(::statvfs(folder_.c_str(), &disk) == 0, "statvfs");
    // For example, 200 KiB free and leave 4096 gives 200*1024-4096 bytes to write; if leave is
    // larger than the free room, nothing is written, though the filler is still created.
    long room = static_cast<long>(disk.f_bavail * disk.f_frsize) - leave;
    // O_APPEND lets a second fill add to the same filler.
    const int fd = ::open(filler_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    mustSucceed(fd >= 0, "creating the filler");
    const std::vector<char> zeros(64 * 1024, '\0');
    while (room > 0) {
        // The last chunk is cut to what is left of room.
        const ssize_t n = ::write(fd, zeros.data(), std::min<std::size_t>(zeros.size(), static_cast<std::size_t>(room)));
        if (n <= 0) break;  // full
        room -= n;
    }
    ::close(fd);
}

void SmallDisk::empty() { ::unlink(filler_.c_str()); }

void SmallDisk::setReadOnly(bool readOnly) {
    const std::string mountPoint = folder_.substr(0, folder_.size() - 1);
    // A remount resets the flags it is not given, so MS_NOSUID and MS_NODEV are passed again.
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    mustSucceed(::mount(nullptr, mountPoint.c_str(), nullptr, flags, nullptr) == 0, "remounting the tmpfs");
}

namespace {

// The effective capabilities: get, and set with a new effective set.
bool capabilities(unsigned& effective, const unsigned* set) {
    // Version 3 fills two data structs; only data[0], the low 32 capabilities, is read or changed.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    effective = data[0].effective;
    if (!set) return true;
    // The permitted and inheritable sets go back as read; only the effective set is replaced.
    data[0].effective = *set;
    return ::syscall(SYS_capset, &header, data) == 0;
}

constexpr unsigned kOverride = 1u << CAP_DAC_OVERRIDE;

}  // namespace

PermissionsObeyed::PermissionsObeyed() {
    unsigned effective = 0;
    mustSucceed(capabilities(effective, nullptr), "capget");
    // Holds the bit only when it was effective, else 0, so the destructor knows whether to restore
    // it.
    dropped_ = effective & kOverride;
    const unsigned without = effective & ~kOverride;
    if (dropped_) mustSucceed(capabilities(effective, &without), "dropping CAP_DAC_OVERRIDE");
}

PermissionsObeyed::~PermissionsObeyed() {
    unsigned effective = 0;
    if (!dropped_ || !capabilities(effective, nullptr)) return;
    const unsigned with = effective | dropped_;
    // Works because the permitted set still holds the capability; a failure here is ignored.
    capabilities(effective, &with);
}

}  // namespace fault
