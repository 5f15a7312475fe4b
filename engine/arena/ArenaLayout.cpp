#include "engine/arena/ArenaLayout.h"

namespace Engine {

Vector3 ArenaLayout::CellCenter(int column, int row) const
{
    const float x = BoundsMin.x + (static_cast<float>(column) + 0.5f) * CellSize;
    const float z = BoundsMax.z - (static_cast<float>(row) + 0.5f) * CellSize;
    return {x, 0.0f, z};
}

int ArenaLayout::BushCount() const
{
    int count = 0;
    for (const ArenaBushPatch& patch : BushPatches) {
        count += static_cast<int>(patch.Cells.size());
    }
    return count;
}

} // namespace Engine
