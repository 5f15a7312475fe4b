#pragma once

// Include only where JSON is read or written: nlohmann-json is slow to compile.

#include "engine/data/FileText.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// JSON files and texts with errors that say where they are.
class JsonFile {
public:
    // Nothing when the file does not exist; throws FileFormatError (file, line,
    // column, field, what is wrong) for malformed JSON, a number too large or
    // nesting deeper than MaxJsonNesting, and FileError when unreadable, no
    // regular file or larger than `limit`.
    static std::optional<nlohmann::json> Read(const std::filesystem::path& path, size_t limit = FileLimit::SavedFile);
    // `source` names the text in the error (a file, a stored key). Throws
    // nothing else, whatever the text.
    static nlohmann::json Parse(std::string_view text, const std::filesystem::path& source);
    // Invalid UTF-8 in strings is written as U+FFFD rather than failing.
    static std::string ToText(const nlohmann::json& value, int indent = 2);
    // Writes through AtomicFile; throws FileError.
    static void Write(const std::filesystem::path& path, const nlohmann::json& value, int indent = 2);
};

} // namespace Engine
