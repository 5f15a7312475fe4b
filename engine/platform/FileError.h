#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Engine {

// A file that could not be read or written; the message names the file and the reason.
class FileError : public std::runtime_error {
public:
    FileError(std::filesystem::path path, const std::string& reason);
    const std::filesystem::path& Path() const { return path; }

protected:
    struct Message {
        std::string Text;
    };
    FileError(std::filesystem::path path, Message message);

private:
    std::filesystem::path path;
};

// A file that was read but does not hold what it should; the message names the
// file, the line and column (1-based, 0 when not known) and what is wrong.
class FileFormatError : public FileError {
public:
    FileFormatError(std::filesystem::path path, int line, int column, const std::string& reason);
    int Line() const { return line; }
    int Column() const { return column; }

private:
    int line;
    int column;
};

// Line and column (1-based) of a byte offset in a text.
struct TextPosition {
    int Line = 1;
    int Column = 1;
    static TextPosition At(std::string_view text, size_t offset);
};

} // namespace Engine
