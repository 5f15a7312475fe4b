#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

class CharacterMotion;
class Collider;
class Rigidbody;
class SceneObject;

// A character capsule ran into a collider during a move. The pointers are for
// the callback only.
struct MotionHit {
    CharacterMotion* Motion = nullptr;
    Collider* HitCollider = nullptr;
    Rigidbody* HitRigidbody = nullptr;
    SceneObject* HitObject = nullptr;
    Vector3 Point;
    Vector3 Normal;
    Vector3 MoveDirection;
    float MoveLength = 0.0f;
};

} // namespace Engine
