/*
 * Loads a whole file within a size limit and reports trouble with it as an outcome instead of an
 * exception. Read checks the kind by path, opens the file, checks kind and size again on the open
 * descriptor, and ReadOpen then counts the bytes that really arrive. Each later check covers a
 * change since the one before.
 */
#include "engine/data/FileText.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

FileText Refused(std::string problem)
{
    FileText result;
    result.Status = FileText::Outcome::Refused;
    result.Problem = std::move(problem);
    return result;
}

FileText FromError(int error)
{
    // ENOTDIR means a path such as "a.txt/b" runs through something that is not a folder, so no
    // such file exists: the default outcome, Missing.
    if (error == ENOENT || error == ENOTDIR) {
        return {};
    }
    return Refused(std::string("cannot be read: ") + std::strerror(error));
}

// Empty for a regular file, else what it is instead.
std::string WhatElse(mode_t mode)
{
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISDIR(mode)) {
        return "is a folder, not a file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "is a device, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "is a named pipe, not a file";
    }
    if (S_ISSOCK(mode)) {
        return "is a socket, not a file";
    }
    return "is not a regular file";
}

std::string TooLarge(size_t limit)
{
    return "is larger than " + std::to_string(limit / FileLimit::Mebibyte) +
           " MiB, the most a file of its kind may hold";
}

// Closes the descriptor on every way out of Read. Copying is barred because two owners would close
// the same number twice, and by then it may belong to another file.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

// Reads at most limit + 1 bytes, so a file that grew after the size check is still caught.
FileText ReadOpen(int fd, size_t limit)
{
    FileText result;
    result.Status = FileText::Outcome::Read;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        // A signal arrived before any data; the read is simply tried again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return Refused(std::string("cannot be read: ") + std::strerror(errno));
        }
        // Only zero means the end: a read may return less than the buffer holds before that.
        if (count == 0) {
            return result;
        }
        result.Text.append(buffer, static_cast<size_t>(count));
        // A text of exactly `limit` bytes passes.
        if (result.Text.size() > limit) {
            return Refused(TooLarge(limit));
        }
    }
}

} // namespace

FileText FileText::Read(const std::filesystem::path& path, size_t limit)
{
    struct stat status {};
    // Asked before opening, since opening a device can itself have effects. stat follows links, so
    // a link to a regular file is accepted.
    if (::stat(path.c_str(), &status) != 0) {
        return FromError(errno);
    }
    if (std::string other = WhatElse(status.st_mode); !other.empty()) {
        return Refused(std::move(other));
    }
    // Non-blocking, so that a file swapped for a pipe since the check cannot hang the open.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.Get() < 0) {
        return FromError(errno);
    }
    // Asks about the file actually opened; the path may lead elsewhere by now.
    if (::fstat(file.Get(), &status) != 0) {
        return FromError(errno);
    }
    if (std::string other = WhatElse(status.st_mode); !other.empty()) {
        return Refused(std::move(other));
    }
    // Refuses early, without reading. The count in ReadOpen is still needed, as some files report
    // a size of 0 yet yield data.
    if (static_cast<size_t>(status.st_size) > limit) {
        return Refused(TooLarge(limit));
    }
    return ReadOpen(file.Get(), limit);
}

} // namespace Engine
