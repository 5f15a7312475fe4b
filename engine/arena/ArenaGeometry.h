#pragma once

#include "engine/arena/ArenaLayout.h"
#include "engine/navigation/NavMeshInput.h"

namespace Engine {

// What other systems need of an arena's shape.
class ArenaGeometry {
public:
    // The ground to walk on and everything standing on it: walls, cover,
    // props and tree trunks block; the game's marks do not; water has no
    // ground.
    static NavMeshInput NavigationInput(const ArenaLayout& layout);
    static NavBox ToNavBox(const ArenaBox& box);
};

} // namespace Engine
