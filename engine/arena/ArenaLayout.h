#pragma once

#include "engine/arena/ArenaHeaderLine.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// An upright axis-aligned box standing on the ground; Center is its middle, so
// its bottom is at Center.y - Size.y / 2.
struct ArenaBox {
    Vector3 Center;
    Vector3 Size;
};

struct ArenaCylinder {
    Vector3 Base;
    float Radius = 0.0f;
    float Height = 0.0f;
};

// Cells of one kind that touch side by side.
struct ArenaPatch {
    // Centre of each cell on the ground.
    std::vector<Vector3> Cells;
    Vector3 Min;
    Vector3 Max;
};

// One arena as plain data, read from its text grid. The arena is centred on the
// origin with its ground at height 0; the grid's first row is its far (+z) edge
// and its first column its left (-x) edge.
struct ArenaLayout {
    std::string Name;
    float CellSize = 1.0f;
    int Columns = 0;
    int Rows = 0;
    Vector3 BoundsMin;
    Vector3 BoundsMax;

    // Walkable floor, as few flat boxes (height 0) as cover every cell but water.
    std::vector<ArenaBox> Ground;
    // Runs of wall and of low cover cells merged into few boxes.
    std::vector<ArenaBox> Walls;
    std::vector<ArenaBox> Covers;
    // Not walkable, not solid to shots.
    std::vector<ArenaBox> Water;
    // One box per prop cell: each prop is destroyed on its own.
    std::vector<ArenaBox> Props;
    std::vector<ArenaCylinder> Trees;

    // The cells of the game's kinds (ArenaFormat::Marks) by kind name, in grid
    // order: a point per cell for a place, the patches of a patch kind.
    std::map<std::string, std::vector<Vector3>, std::less<>> Places;
    std::map<std::string, std::vector<ArenaPatch>, std::less<>> Patches;
    // The header lines of the game's own keys, by key.
    std::map<std::string, ArenaHeaderLine, std::less<>> Header;

    Vector3 CellCenter(int column, int row) const;
    // Empty for a kind the arena has none of.
    const std::vector<Vector3>& PlacesOf(std::string_view kind) const;
    const std::vector<ArenaPatch>& PatchesOf(std::string_view kind) const;
    int PatchCellCount(std::string_view kind) const;
    const ArenaHeaderLine* HeaderLine(std::string_view key) const;
};

} // namespace Engine
