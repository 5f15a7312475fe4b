/*
 * Turns a layout into navigation input: ground boxes become flat rectangles, and solid pieces
 * become blocking boxes or cylinders.
 */
#include "engine/arena/ArenaGeometry.h"

namespace Engine {

// Halves the size on each axis: a box of 4 by 3 by 2 passes on 2, 1.5 and 1.
NavBox ArenaGeometry::ToNavBox(const ArenaBox& box)
{
    return {box.Center, box.Size / 2.0f, 0.0f};
}

NavMeshInput ArenaGeometry::NavigationInput(const ArenaLayout& layout)
{
    NavMeshInput input;
    for (const ArenaBox& ground : layout.Ground) {
        // With centre 5 and size 4 along x, the rectangle runs from 3 to 7.
        const Vector3 half = ground.Size / 2.0f;
        input.AddGroundRectangle(ground.Center.x - half.x, ground.Center.z - half.z, ground.Center.x + half.x,
                                 ground.Center.z + half.z);
    }
    for (const auto* boxes : {&layout.Walls, &layout.Covers, &layout.Props}) {
        for (const ArenaBox& box : *boxes) {
            input.BlockingBoxes.push_back(ToNavBox(box));
        }
    }
    for (const ArenaCylinder& tree : layout.Trees) {
        input.BlockingCylinders.push_back({tree.Base, tree.Radius, tree.Height});
    }
    return input;
}

} // namespace Engine
