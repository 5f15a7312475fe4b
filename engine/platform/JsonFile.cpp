#include "engine/platform/JsonFile.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileError.h"

namespace Engine {

namespace {

// nlohmann's message without its "[json.exception...] parse error at ...: " lead.
std::string Reason(const nlohmann::json::parse_error& error)
{
    const std::string_view message = error.what();
    const size_t lead = message.find("parse error");
    const size_t colon = message.find(": ", lead == std::string_view::npos ? 0 : lead);
    return std::string(colon == std::string_view::npos ? message : message.substr(colon + 2));
}

} // namespace

nlohmann::json JsonFile::Parse(std::string_view text, const std::filesystem::path& source)
{
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The byte reported is the one after the fault (1-based).
        const size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        const TextPosition position = TextPosition::At(text, offset);
        throw FileFormatError(source, position.Line, position.Column, Reason(error));
    }
}

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& path)
{
    const std::optional<std::string> text = AtomicFile::Read(path);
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
