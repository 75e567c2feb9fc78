#pragma once
// A small disk of its own (a tmpfs) that a test can fill up or make
// read-only, mounted where only this test process sees it: in a mount
// namespace of its own (and, for a user who is not root, a user namespace
// in which the user may mount).

#include <optional>
#include <string>

namespace fault {

// Why this process cannot have a disk of its own (no namespaces here), or
// nothing when it can.
std::optional<std::string> smallDisksUnavailable();

class SmallDisk {
public:
    // A fresh, empty disk of about kilobytes, mounted on a new folder.
    explicit SmallDisk(int kilobytes = 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // The folder the disk is mounted on, ending in '/'.
    const std::string& folder() const { return folder_; }

    // Takes all free room but `leave` bytes, with a file of zeros of its own.
    void fill(long leave = 0);
    // Gives the room back.
    void empty();
    // Mounts the disk read-only, or writable again.
    void setReadOnly(bool readOnly);

private:
    std::string folder_;
    std::string filler_;
};

// While it lives, the process may not write where the file permissions
// forbid it, even as root (whose right to override them it drops).
class PermissionsObeyed {
public:
    PermissionsObeyed();
    ~PermissionsObeyed();
    PermissionsObeyed(const PermissionsObeyed&) = delete;
    PermissionsObeyed& operator=(const PermissionsObeyed&) = delete;

private:
    unsigned dropped_ = 0;
};

}  // namespace fault
