#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsIds.h"

#include <cstdint>

namespace Engine {

// A kinematic capsule (axis y) moved by sweeps rather than by the solver.
struct CharacterDesc {
    Vector3 Position;
    float Radius = 0.5f;
    float Height = 2.0f;
    Vector3 Centre{0.0f, 1.0f, 0.0f}; // capsule centre relative to Position
    float SkinWidth = 0.01f;          // gap kept to what it slides along
    float SlopeLimit = 45.0f;         // steeper surfaces count as sides, in degrees
    int Layer = 0;
    bool Enabled = true;
    PhysicMaterial Material;
    uint64_t UserData = 0;
};

enum MotionFlags : uint8_t {
    MotionNone = 0,
    MotionSides = 1,
    MotionAbove = 2,
    MotionBelow = 4,
};

// One surface the capsule ran into during a move.
struct MotionBump {
    ColliderId Collider;
    BodyId Body;
    uint64_t UserData = 0;
    Vector3 Point;
    Vector3 Normal;
    Vector3 MoveDirection;
    float MoveLength = 0.0f;
};

struct MotionResult {
    uint8_t Flags = MotionNone;
    Vector3 Position;
    Vector3 Velocity;
};

} // namespace Engine
