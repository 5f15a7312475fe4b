#pragma once

#include "engine/math/Vector3.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class ArenaMode { Deathmatch, BattleRoyale };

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

// The first Battle Royale circle.
struct ArenaZone {
    Vector3 Center;
    float Radius = 0.0f;
};

// Bush cells that touch side by side: one cluster of hiding places.
struct ArenaBushPatch {
    // Centre of each bush cell on the ground.
    std::vector<Vector3> Cells;
    Vector3 Min;
    Vector3 Max;
};

// One arena as plain data, read from its text grid. The arena is centred on the
// origin with its ground at height 0; the grid's first row is its far (+z) edge
// and its first column its left (-x) edge.
struct ArenaLayout {
    std::string Name;
    ArenaMode Mode = ArenaMode::Deathmatch;
    float CellSize = 1.0f;
    int Columns = 0;
    int Rows = 0;
    Vector3 BoundsMin;
    Vector3 BoundsMax;
    std::optional<ArenaZone> Zone;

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
    std::vector<ArenaBushPatch> BushPatches;
    std::vector<Vector3> SpawnPoints;
    std::vector<Vector3> GemPlaces;
    std::vector<Vector3> AidKitPlaces;

    Vector3 CellCenter(int column, int row) const;
    int BushCount() const;
};

} // namespace Engine
