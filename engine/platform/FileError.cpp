/*
 * Builds the messages of file errors and turns byte offsets into the line and column they report.
 */
#include "engine/platform/FileError.h"

#include "engine/core/Format.h"

namespace Engine {

namespace {

std::string Located(const std::filesystem::path& path, int line, int column, const std::string& reason)
{
    // A line of 0 means the place is unknown, so the column is dropped as well.
    if (line <= 0) {
        return Format("{}: {}", path.string(), reason);
    }
    return Format("{}, line {}, column {}: {}", path.string(), line, column, reason);
}

} // namespace

FileError::FileError(std::filesystem::path path, const std::string& reason)
    : std::runtime_error(Format("{}: {}", path.string(), reason)), path(std::move(path))
{
}

// Takes a finished message; the Message wrapper keeps this overload apart from the one that puts
// the path in front.
FileError::FileError(std::filesystem::path path, Message message)
    : std::runtime_error(message.Text), path(std::move(path))
{
}

FileFormatError::FileFormatError(std::filesystem::path path, int line, int column, const std::string& reason)
    : FileError(path, Message{Located(path, line, column, reason)}), line(line), column(column)
{
}

TextPosition TextPosition::At(std::string_view text, size_t offset)
{
    TextPosition position;
    const size_t end = std::min(offset, text.size());
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++position.Line;
            position.Column = 1;
        } else {
            ++position.Column;
        }
    }
    return position;
}

} // namespace Engine
