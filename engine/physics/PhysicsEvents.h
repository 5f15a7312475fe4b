#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsIds.h"

#include <array>
#include <cstdint>

namespace Engine {

struct ContactPoint {
    Vector3 Point;           // midway between the two surfaces
    Vector3 PointOnA;        // on A's surface
    Vector3 PointOnB;        // on B's surface
    Vector3 Normal;          // from B toward A
    float Separation = 0.0f; // negative when the shapes overlap
};

// Two colliders began to touch. A sorts before B.
struct ContactEvent {
    static constexpr int MaxPoints = 4;

    ColliderId A;
    ColliderId B;
    BodyId BodyA;
    BodyId BodyB;
    uint64_t UserDataA = 0;
    uint64_t UserDataB = 0;
    Vector3 RelativeVelocity; // A's velocity minus B's, as they met
    int PointCount = 0;
    std::array<ContactPoint, MaxPoints> Points{};
};

enum class TriggerPhase : uint8_t { Enter, Exit };

// A collider entered or left a trigger (or two triggers met). A sorts before B
// for pairs found by a step; an exit caused by removing or disabling a
// collider is reported at that moment, in call order.
struct TriggerEvent {
    ColliderId A;
    ColliderId B;
    uint64_t UserDataA = 0;
    uint64_t UserDataB = 0;
    bool ATrigger = false;
    bool BTrigger = false;
    TriggerPhase Phase = TriggerPhase::Enter;
};

} // namespace Engine
