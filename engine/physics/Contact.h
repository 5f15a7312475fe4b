#pragma once

#include "engine/math/Vector3.h"

#include <array>

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;

// Two colliders began to touch, as one of them sees it. The pointers are for
// the callback only; keep a Ref to anything needed later.
struct Contact {
    struct Point {
        Vector3 Position; // midway between the two surfaces
        Vector3 OnThis;   // on this collider's surface
        Vector3 OnOther;  // on the other collider's surface
        Vector3 Normal;   // from the other collider toward this one
        float Separation = 0.0f;
    };
    static constexpr int MaxPoints = 4;

    Collider* ThisCollider = nullptr;
    Collider* OtherCollider = nullptr;
    Rigidbody* OtherRigidbody = nullptr; // none for a static collider
    SceneObject* OtherObject = nullptr;  // the other rigidbody's object, else the other collider's
    Vector3 RelativeVelocity;            // this side's velocity minus the other's, as they met
    int PointCount = 0;
    std::array<Point, MaxPoints> Points{};

    const Point& FirstPoint() const { return Points[0]; }
};

} // namespace Engine
