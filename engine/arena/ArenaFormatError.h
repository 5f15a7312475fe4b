#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A fault in an arena file: "DM_Canyon.arena:12: unknown cell 'Q' in column 7".
class ArenaFormatError : public std::runtime_error {
public:
    // Line 0 is the file as a whole (it cannot be read, say).
    ArenaFormatError(std::string file, int line, std::string reason);

    // A fault found by a game's ArenaFormat, which does not know the file's
    // name: the parser names it when it passes the fault on.
    [[noreturn]] static void Throw(int line, std::string reason);

    const std::string& File() const { return file; }
    int Line() const { return line; }
    const std::string& Reason() const { return reason; }

private:
    std::string file;
    int line;
    std::string reason;
};

} // namespace Engine
