/*
 * Replaces, loads and sets aside whole files. A write goes to a temporary file in the target's
 * folder, is synced and closed, and is then renamed over the target; the folder is synced last.
 * Failures before that last step throw FileError, with errno turned into text, and the temporary
 * file is unlinked. Moving a damaged file aside logs its failure instead of throwing.
 */
#include "engine/platform/AtomicFile.h"

#include "engine/platform/FileError.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/FileText.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Engine {

namespace {

// Reads errno, so it has to be called straight after the failing call, before another one can
// overwrite the value.
std::string SystemReason(const char* action)
{
    return Format("{} failed: {}", action, std::strerror(errno));
}

// A file descriptor closed on every path out.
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
    // Gives up ownership: the stored -1 keeps the destructor from closing the descriptor again.
    int Release() { return std::exchange(fd, -1); }

private:
    int fd;
};

void WriteAll(int fd, std::string_view content, const std::filesystem::path& path)
{
    // One write may take only part of the content. If 4 of 10 bytes go out, the view moves on by 4
    // and the loop offers the other 6.
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            throw FileError(path, SystemReason("write"));
        }
        content.remove_prefix(static_cast<size_t>(written));
    }
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolder(const std::filesystem::path& folder)
{
    // A folder that cannot be opened is passed over, since the rename has already put the new
    // content in place.
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) {
        ::fsync(fd.Get());
    }
}

void WriteTemporary(const std::filesystem::path& temporary, int fd, std::string_view content,
                    const std::filesystem::path& path)
{
    // Ownership comes first so that a throw from any later step still closes the descriptor.
    // mkostemp creates the file for its owner alone, hence the wider mode set next.
    Descriptor owned(fd);
    ::fchmod(owned.Get(), 0644);
    WriteAll(owned.Get(), content, path);
    // The content must reach the disk before the rename, or a crash could leave the final name on
    // an incomplete file.
    if (::fsync(owned.Get()) != 0) {
        throw FileError(path, SystemReason("fsync"));
    }
    // Closed by hand because close can still report a write error, which the destructor would
    // ignore.
    if (::close(owned.Release()) != 0) {
        throw FileError(path, SystemReason("close"));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        throw FileError(path, SystemReason("rename"));
    }
}

std::string TimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path FreeAsideName(const std::filesystem::path& path)
{
    const std::string base = path.string() + ".corrupt-" + TimeStamp();
    std::filesystem::path candidate = base;
    std::error_code error;
    // A second file set aside within the same second gets "-2", the next "-3". If the existence
    // test itself fails it returns false, which ends the loop.
    for (int number = 2; std::filesystem::exists(candidate, error); ++number) {
        candidate = Format("{}-{}", base, number);
    }
    return candidate;
}

} // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::string_view content)
{
    // A bare file name has no parent, so the current folder is used. The temporary file shares the
    // target's folder because rename cannot cross file systems.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw FileError(path, "could not create its folder: " + error.message());
    }
    std::string temporary = (folder / Format(".{}.tmp-XXXXXX", path.filename().string())).string();
    // mkostemp replaces the six X characters in place, so from here on `temporary` holds the real
    // name.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        throw FileError(path, SystemReason("creating a temporary file"));
    }
    try {
        WriteTemporary(temporary, fd, content, path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, size_t limit)
{
    FileText file = FileText::Read(path, limit);
    if (file.Status == FileText::Outcome::Missing) {
        return std::nullopt;
    }
    if (!file.WasRead()) {
        throw FileError(path, file.Problem);
    }
    return std::move(file.Text);
}

std::filesystem::path AtomicFile::MoveAside(const std::filesystem::path& path, std::string_view reason)
{
    const std::filesystem::path aside = FreeAsideName(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        Log::Error(
            Format("{} is damaged ({}) and could not be moved aside: {}", path.string(), reason, error.message()));
        return {};
    }
    Log::Warning(Format("{} is damaged ({}); kept as {} and starting afresh", path.string(), reason, aside.string()));
    return aside;
}

} // namespace Engine
