/*
 * Static front door to the active scene's physics world. A query turns the layer mask and trigger
 * choice into a filter, asks the world's server, and translates the raw answers into components
 * through the user data stored with each collider. The list queries reuse static buffers for the
 * raw answers. Without an active world, queries find nothing and setters do nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {

QueryFilter FilterOf(int layerMask, QueryTriggers triggers)
{
    // The cast keeps the bit pattern, so AllLayers (-1) becomes 0xFFFFFFFF, one set bit for each
    // of the 32 layers.
    return {static_cast<uint32_t>(layerMask), triggers == QueryTriggers::Collide};
}

// Leaves `hit` untouched and returns false when the user data leads to no collider.
bool ToRaycastHit(const QueryHit& found, RaycastHit& hit)
{
    Collider* collider = PhysicsWorld::ColliderFrom(found.UserData);
    if (collider == nullptr) {
        return false;
    }
    hit.HitCollider = collider;
    hit.HitRigidbody = collider->GetAttachedRigidbody();
    hit.HitObject = hit.HitRigidbody != nullptr ? hit.HitRigidbody->GetSceneObject() : collider->GetSceneObject();
    hit.Point = found.Point;
    hit.Normal = found.Normal;
    hit.Distance = found.Distance;
    return true;
}

// The server's answers before they become component hits; kept between calls.
std::vector<QueryHit>& HitBuffer()
{
    // One vector serves every RaycastAll call, so its content lasts until the next call and two
    // calls must not overlap.
    static std::vector<QueryHit> buffer;
    return buffer;
}

std::vector<ColliderId>& ColliderBuffer()
{
    static std::vector<ColliderId> buffer;
    return buffer;
}

} // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggers triggers)
{
    const PhysicsWorld* world = PhysicsWorld::Active();
    QueryHit found;
    // The order matters: the world is tested before its server is used, and `hit` is written last,
    // so a miss leaves the caller's old values in it.
    return world != nullptr &&
           world->Server().Raycast(origin, direction, maxDistance, found, FilterOf(layerMask, triggers)) &&
           ToRaycastHit(found, hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggers triggers)
{
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

int Physics::RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                        float maxDistance, int layerMask, QueryTriggers triggers)
{
    // Cleared before the world is looked up, so a caller never sees hits from an earlier query.
    hits.clear();
    const PhysicsWorld* world = PhysicsWorld::Active();
    if (world == nullptr) {
        return 0;
    }
    std::vector<QueryHit>& found = HitBuffer();
    world->Server().RaycastAll(origin, direction, maxDistance, found, FilterOf(layerMask, triggers));
    for (const QueryHit& each : found) {
        RaycastHit hit;
        // Answers without a collider are dropped, so the count returned can be lower than the
        // server's. The server's order is kept.
        if (ToRaycastHit(each, hit)) {
            hits.push_back(hit);
        }
    }
    return static_cast<int>(hits.size());
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggers triggers)
{
    const PhysicsWorld* world = PhysicsWorld::Active();
    QueryHit found;
    return world != nullptr &&
           world->Server().SphereCast(origin, radius, direction, maxDistance, found, FilterOf(layerMask, triggers)) &&
           ToRaycastHit(found, hit);
}

int Physics::OverlapSphere(const Vector3& centre, float radius, std::vector<Collider*>& colliders, int layerMask,
                           QueryTriggers triggers)
{
    colliders.clear();
    const PhysicsWorld* world = PhysicsWorld::Active();
    if (world == nullptr) {
        return 0;
    }
    std::vector<ColliderId>& found = ColliderBuffer();
    const PhysicsServer& server = world->Server();
    server.OverlapSphere(centre, radius, found, FilterOf(layerMask, triggers));
    for (ColliderId id : found) {
        // The server answers with ids; the user data kept under each id leads back to the
        // component.
        if (Collider* collider = PhysicsWorld::ColliderFrom(server.GetColliderUserData(id))) {
            colliders.push_back(collider);
        }
    }
    return static_cast<int>(colliders.size());
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore)
{
    PhysicsWorld* world = PhysicsWorld::Of(a);
    // Both ids must belong to the same server for the call to mean anything. If either collider is
    // not in a world, or their worlds differ, the request is dropped and not remembered for later.
    if (world != nullptr && a.IsInWorld() && b.IsInWorld() && PhysicsWorld::Of(b) == world) {
        world->Server().IgnoreCollision(a.GetPhysicsId(), b.GetPhysicsId(), ignore);
    }
}

void Physics::EnterWorldAhead(SceneObject& root)
{
    PhysicsWorld::EnterAhead(root);
}

Vector3 Physics::GetGravity()
{
    const PhysicsWorld* world = PhysicsWorld::Active();
    // Without a world this is a fixed fallback. A SetGravity made at such a time is not stored, so
    // it does not show up here.
    return world != nullptr ? world->Server().GetGravity() : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const Vector3& gravity)
{
    if (PhysicsWorld* world = PhysicsWorld::Active()) {
        world->Server().SetGravity(gravity);
    }
}

void Physics::SyncTransforms()
{
    if (PhysicsWorld* world = PhysicsWorld::Active()) {
        world->SyncTransforms();
    }
}

} // namespace Engine
