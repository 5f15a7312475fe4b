/*
 * Answers lookups on a finished layout: cell centres in the world, and marks and header lines by
 * name.
 */
#include "engine/arena/ArenaLayout.h"

namespace Engine {

namespace {

template <class Map>
const typename Map::mapped_type& FoundOrEmpty(const Map& map, std::string_view key)
{
    // Static, so the reference returned for a missing key stays valid, and the lookup adds nothing
    // to the map.
    static const typename Map::mapped_type Empty;
    const auto found = map.find(key);
    return found == map.end() ? Empty : found->second;
}

} // namespace

Vector3 ArenaLayout::CellCenter(int column, int row) const
{
    // Rows count down from the far edge: with cells of 2 and bounds from -4 to 4, column 0, row 0
    // has its centre at x -3, z 3.
    const float x = BoundsMin.x + (static_cast<float>(column) + 0.5f) * CellSize;
    const float z = BoundsMax.z - (static_cast<float>(row) + 0.5f) * CellSize;
    return {x, 0.0f, z};
}

const std::vector<Vector3>& ArenaLayout::PlacesOf(std::string_view kind) const
{
    return FoundOrEmpty(Places, kind);
}

const std::vector<ArenaPatch>& ArenaLayout::PatchesOf(std::string_view kind) const
{
    return FoundOrEmpty(Patches, kind);
}

int ArenaLayout::PatchCellCount(std::string_view kind) const
{
    int count = 0;
    for (const ArenaPatch& patch : PatchesOf(kind)) {
        count += static_cast<int>(patch.Cells.size());
    }
    return count;
}

const ArenaHeaderLine* ArenaLayout::HeaderLine(std::string_view key) const
{
    const auto found = Header.find(key);
    return found == Header.end() ? nullptr : &found->second;
}

} // namespace Engine
