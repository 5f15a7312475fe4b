#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;

enum class QueryTriggers : uint8_t { Collide, Ignore };

struct RaycastHit {
    Collider* HitCollider = nullptr;
    Rigidbody* HitRigidbody = nullptr; // the collider's rigidbody, if it has one
    SceneObject* HitObject = nullptr;  // the rigidbody's object, else the collider's
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0.0f;
};

// Queries and settings of the active scene's physics world. Layer masks have
// one bit per layer (LayerNames::Mask). Without a world nothing is hit.
class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    // Every hit, nearest first, into `hits` (reused: no allocation once it has room).
    static int RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                          float maxDistance = Infinity, int layerMask = AllLayers,
                          QueryTriggers triggers = QueryTriggers::Collide);
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = AllLayers,
                           QueryTriggers triggers = QueryTriggers::Collide);
    static int OverlapSphere(const Vector3& centre, float radius, std::vector<Collider*>& colliders,
                             int layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);

    // The two stop colliding with each other (or collide again); both must be
    // in the same world, that is, enabled in the same scene.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static Vector3 GetGravity();
    static void SetGravity(const Vector3& gravity);
    // Pushes the changes made since the last step (moves, layers, rigidbody
    // fields, new colliders' fields), so that queries see them now.
    static void SyncTransforms();
    // Gives the rigidbodies and colliders of `root` and below, active or not,
    // their places in the world of its scene now, switched off while their
    // objects are: objects a pool makes ahead then fly without the world making
    // room for them mid-match. Does nothing outside a scene with physics.
    static void EnterWorldAhead(SceneObject& root);
};

} // namespace Engine
