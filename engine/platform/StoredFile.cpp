#include "engine/platform/StoredFile.h"

#include "engine/platform/AtomicFile.h"

#include "engine/core/Format.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Engine {

namespace {

// The reason a file cannot be taken as it is, or nothing when it may be read.
std::optional<std::string> RefusalBeforeReading(const std::filesystem::path& path, size_t maxBytes)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::is_regular_file(status)) {
        return std::string("not a regular file");
    }
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return "its size cannot be read: " + error.message();
    }
    if (size == 0) {
        return std::string("empty");
    }
    if (size > maxBytes) {
        return Format("{} bytes, more than the {} such a file may hold", size, maxBytes);
    }
    return std::nullopt;
}

// The reason the text could not be used, or nothing when `parse` took it.
std::optional<std::string> ParseFailure(const std::filesystem::path& path,
                                        const std::function<void(std::string_view)>& parse)
{
    try {
        const std::optional<std::string> text = AtomicFile::Read(path);
        if (!text) {
            return std::string("it vanished while being read");
        }
        parse(*text);
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

} // namespace

bool StoredFile::Read(const std::filesystem::path& path, size_t maxBytes,
                      const std::function<void(std::string_view text)>& parse)
{
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return false;
    }
    std::optional<std::string> reason = RefusalBeforeReading(path, maxBytes);
    if (!reason) {
        reason = ParseFailure(path, parse);
    }
    if (reason) {
        AtomicFile::MoveAside(path, *reason);
        return false;
    }
    return true;
}

} // namespace Engine
