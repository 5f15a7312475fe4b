#pragma once

#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/ShapeDesc.h"

#include <cstdint>

namespace Engine {

// Everything the server needs to make one collider. `Position` and `Rotation`
// are the world pose of a static collider, or the pose relative to its body
// for one attached to a body.
struct ColliderDesc {
    ShapeDesc Shape;
    PhysicMaterial Material;
    Vector3 Position;
    Quaternion Rotation;
    int Layer = 0;
    bool Trigger = false;
    bool Enabled = true;
    uint64_t UserData = 0; // handed back in events and query hits
};

// An axis-aligned box in world space.
struct WorldBounds {
    Vector3 Min;
    Vector3 Max;

    Vector3 Centre() const { return (Min + Max) * 0.5f; }
    Vector3 Size() const { return Max - Min; }
};

} // namespace Engine
