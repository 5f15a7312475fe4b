#pragma once

#include "engine/math/Quaternion.h"

#include <cstdint>

namespace Engine {

enum class ForceMode : uint8_t {
    Force,         // mass-scaled, over the step
    Acceleration,  // over the step, mass ignored
    Impulse,       // mass-scaled, at once
    VelocityChange // at once, mass ignored
};

// Discrete tests poses at the steps only. Continuous and ContinuousDynamic
// sweep fast bodies along their motion and stop them at the first surface;
// ContinuousSpeculative adds predicted contacts to the solver instead.
enum class CollisionDetectionMode : uint8_t { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

enum RotationFreeze : uint8_t {
    FreezeNone = 0,
    FreezeRotationX = 1,
    FreezeRotationY = 2,
    FreezeRotationZ = 4,
    FreezeRotationAll = 7,
};

struct BodyDesc {
    Vector3 Position;
    Quaternion Rotation;
    float Mass = 1.0f;
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    bool UseGravity = true;
    bool Kinematic = false;
    Vector3 ExtraGravity; // the body's own gravity, on top of the world's when that is used
    CollisionDetectionMode Detection = CollisionDetectionMode::Discrete;
    uint8_t FreezeRotation = FreezeNone;
    // Flown by sweeps of its one convex collider instead of by the solver
    // while dynamic (small fast projectiles): it stops or bounces exactly where
    // it touches, at any speed, and costs the world no pairs. It meets static
    // colliders, capsules, kinematic and ordinary dynamic bodies (pushing
    // those), and triggers; not other swept bodies.
    bool SweptFlight = false;
    uint64_t UserData = 0;
};

} // namespace Engine
