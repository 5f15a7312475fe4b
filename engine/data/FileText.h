#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

// The most each kind of file the game reads may hold. Far above what the game
// writes or ships, and low enough that a wrong path (a log, a disk image,
// /dev/zero) is refused before it fills the memory.
namespace FileLimit {
inline constexpr size_t Mebibyte = size_t{1} << 20;
inline constexpr size_t DataFile = 8 * Mebibyte;     // templates, scenes, tuning defaults, physics
inline constexpr size_t ArenaFile = 4 * Mebibyte;    // a text grid of cells
inline constexpr size_t TextResource = 4 * Mebibyte; // the bot nicknames and other texts
inline constexpr size_t RemoteConfig = 4 * Mebibyte; // one object of keys and values
inline constexpr size_t SavedFile = 16 * Mebibyte;   // the XML and JSON files of the data folder
inline constexpr size_t Script = 16 * Mebibyte;      // timed input: an hour of recorded mouse moves
} // namespace FileLimit

// The whole text of a file, read only when it is a regular file within a size
// limit. A device, a named pipe, a socket or a folder is refused by its kind
// before anything is read from it, so that a wrong path never blocks or fills
// the memory.
struct FileText {
    enum class Outcome { Read, Missing, Refused };

    Outcome Status = Outcome::Missing;
    std::string Text;    // when Read
    std::string Problem; // when Refused: what is wrong, without the path ("is a device, not a file")

    bool WasRead() const { return Status == Outcome::Read; }
    static FileText Read(const std::filesystem::path& path, size_t limit);
};

} // namespace Engine
