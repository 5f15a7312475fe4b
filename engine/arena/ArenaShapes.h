#pragma once

#include "engine/arena/ArenaLayout.h"

#include <span>

namespace Engine {

class ArenaGrid;
struct ArenaMarkKind;

// Turns the cells of a grid into the layout's shapes: the ground, merged boxes
// of wall and cover, one box per prop, a trunk per tree, and the game's marks.
class ArenaShapes {
public:
    // The layout's cell size is set; its bounds and shapes are filled.
    static void Fill(ArenaLayout& layout, const ArenaGrid& grid, std::span<const ArenaMarkKind> marks);
};

} // namespace Engine
