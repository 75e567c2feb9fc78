#include "storage/postgres/PasswordFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace storage::postgres {
namespace {

// A field as the file writes it: ':' and '\' escaped with a backslash.
std::string escaped(const std::string& field) {
    std::string out;
    for (char c : field) {
        if (c == ':' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// The first four fields of a line, as written (escapes kept): the line's
// key. Empty for a comment or a line with fewer fields.
std::string keyOf(const std::string& line) {
    if (line.empty() || line[0] == '#') return {};
    int colons = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\') {
            ++i;
            continue;
        }
        if (line[i] == ':' && ++colons == 4) return line.substr(0, i);
    }
    return {};
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* p = getpwuid(getuid()); p && p->pw_dir) return p->pw_dir;
    return {};
}

}  // namespace

std::string passwordFilePath(const std::string& passfileOfLine) {
    if (!passfileOfLine.empty()) return passfileOfLine;
    if (const char* file = std::getenv("PGPASSFILE"); file && *file) return file;
    return homeFolder() + "/.pgpass";
}

std::string keepPasswordEntry(const std::string& path, const PasswordEntry& entry) {
    const std::string key =
        escaped(entry.host) + ":" + escaped(entry.port) + ":" + escaped(entry.database) + ":" + escaped(entry.user);
    std::string content;
    {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        while (std::getline(in, line))
            if (keyOf(line) != key) content += line + "\n";
    }
    content += key + ":" + escaped(entry.password) + "\n";

    // Written whole beside the file, readable by its owner alone from the
    // first byte on, then put in its place.
    const std::string temporary = path + ".new";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::strerror(errno);
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            const std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return why;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fchmod(fd, 0600) != 0 || ::fsync(fd) != 0 || ::close(fd) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(temporary.c_str());
        return why;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(temporary.c_str());
        return why;
    }
    return {};
}

}  // namespace storage::postgres
