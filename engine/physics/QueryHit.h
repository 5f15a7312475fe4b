/*
 * Plain data for physics queries: a filter that by default admits all layers and triggers, and a
 * record describing one hit.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsIds.h"

#include <cstdint>

namespace Engine {

// Which colliders a query sees.
struct QueryFilter {
    uint32_t LayerMask = 0xFFFFFFFFu;
    bool IncludeTriggers = true;
};

struct QueryHit {
    ColliderId Collider;
    BodyId Body;
    uint64_t UserData = 0;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0.0f;
};

} // namespace Engine
