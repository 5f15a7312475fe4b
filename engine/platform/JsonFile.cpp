#include "engine/platform/JsonFile.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileError.h"

#include "engine/data/JsonReader.h"

namespace Engine {

nlohmann::json JsonFile::Parse(std::string_view text, const std::filesystem::path& source)
{
    // Checked first: the library's own errors name no field, and code that
    // walks a value (writing it out for a warning) recurses per level.
    if (const std::optional<JsonProblem> problem = FindJsonProblem(text, false)) {
        throw FileFormatError(source, problem->Line, problem->Column, problem->FieldAndReason());
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw FileFormatError(source, 0, 0, error.what());
    }
}

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& path, size_t limit)
{
    const std::optional<std::string> text = AtomicFile::Read(path, limit);
    if (!text) {
        return std::nullopt;
    }
    return Parse(*text, path);
}

std::string JsonFile::ToText(const nlohmann::json& value, int indent)
{
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonFile::Write(const std::filesystem::path& path, const nlohmann::json& value, int indent)
{
    AtomicFile::Write(path, ToText(value, indent) + "\n");
}

} // namespace Engine
