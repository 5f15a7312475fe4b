/*
 * Reads a file and hands its text to the caller's parser, turning failures into a reason for
 * moving the file aside. Failure gathers them as one optional string, and Read acts on it.
 */
#include "engine/platform/StoredFile.h"

#include "engine/platform/AtomicFile.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Engine {

namespace {

// The reason the file could not be used, or nothing when `parse` took it.
std::optional<std::string> Failure(const std::filesystem::path& path, size_t maxBytes,
                                   const std::function<void(std::string_view)>& parse)
{
    // Exceptions from the reading and from `parse` both end here, as long as they derive from
    // std::exception.
    try {
        const std::optional<std::string> text = AtomicFile::Read(path, maxBytes);
        if (!text) {
            return std::string("it vanished while being read");
        }
        if (text->empty()) {
            return std::string("empty");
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
    // symlink_status does not follow links, so a link whose target is gone goes on to Failure
    // instead of reading as missing.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return false;
    }
    if (const std::optional<std::string> reason = Failure(path, maxBytes, parse)) {
        AtomicFile::MoveAside(path, *reason);
        return false;
    }
    return true;
}

} // namespace Engine
