#pragma once

#include "engine/data/FileText.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Whole-file reads and writes that never leave a half-written file behind.
class AtomicFile {
public:
    // Writes `content` to a temporary file in the same folder, flushes it to
    // disk and renames it over `path` (creating the folder if needed). Throws
    // FileError; the previous file is then untouched.
    static void Write(const std::filesystem::path& path, std::string_view content);
    // The whole file, or nothing when it does not exist. Throws FileError when
    // it exists but cannot be read, is no regular file (a folder, a device, a
    // pipe) or holds more than `limit` bytes.
    static std::optional<std::string> Read(const std::filesystem::path& path, size_t limit = FileLimit::SavedFile);
    // Renames a damaged file to "<name>.corrupt-<date>-<time>" (numbered if that
    // exists) beside it, so that nothing is deleted, and logs a warning with
    // `reason`. Returns the new path, or an empty path (after logging an error)
    // when the rename fails.
    static std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view reason);
};

} // namespace Engine
