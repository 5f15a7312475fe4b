#pragma once

#include "engine/arena/ArenaLayout.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class ArenaFormat;

// Reads an arena file: a header of "key value..." lines, then a line "grid" and
// the grid itself, one character per cell (see ArenaLegend for the characters).
//
//   // comments start with two slashes (header only)
//   arena DM_Canyon
//   cell 1                     (cell size in metres)
//   legend H wall 4.5          (symbol, kind, height where the kind has one)
//   grid
//   ##########
//   #S..*..G.#
//
// The format names the game's own kinds of cell and header keys, and checks
// them (see ArenaFormat). Every fault throws ArenaFormatError naming the file,
// the line and the reason.
class ArenaParser {
public:
    static ArenaLayout Parse(std::string_view text, const std::string& fileName, const ArenaFormat& format);
    // Also checks that the arena's name is the file's name without ".arena".
    static ArenaLayout Load(const std::filesystem::path& path, const ArenaFormat& format);
};

} // namespace Engine
