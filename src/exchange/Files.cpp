#include "exchange/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace exchange {
namespace {

// Writes all of content to the open file and makes it durable; the reason
// of a failure, or the empty text.
std::string writeAll(int fd, std::string_view content) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::strerror(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return std::strerror(errno);
    return {};
}

std::string closed(int fd, std::string problem) {
    if (::close(fd) != 0 && problem.empty()) problem = std::strerror(errno);
    return problem;
}

}  // namespace

std::string writeFile(const std::string& path, std::string_view content) {
    std::random_device random;
    const std::string temporary = path + ".tmp" + std::to_string(random() % 1000000);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A folder where only the file itself may be written.
        const int direct = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (direct < 0) return std::strerror(errno);
        return closed(direct, writeAll(direct, content));
    }
    std::string problem = closed(fd, writeAll(fd, content));
    if (problem.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) problem = std::strerror(errno);
    if (!problem.empty()) std::remove(temporary.c_str());
    return problem;
}

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace exchange
