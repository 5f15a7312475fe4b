#pragma once

#include "engine/physics/QueryHit.h"
#include "engine/physics/internal/Records.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <vector>

// Ray, sweep and overlap queries against one Bullet world, filtered by layer
// mask and trigger choice. None allocates once its output vector has room.
namespace Engine::PhysicsInternal {

bool ColliderAccepted(const ColliderRecord& collider, const QueryFilter& filter);
bool ObjectAccepted(const btCollisionObject& object, const QueryFilter& filter);

// What a character capsule may run into: not itself, not dynamic bodies, not
// colliders it ignores.
bool MoverMayMeet(const ColliderRecord& mover, const btCollisionObject& object);
bool MoverMayMeet(const ColliderRecord& mover, const ColliderRecord& other);

struct SweepHit {
    QueryHit Hit;
    float Fraction = 1.0f;
};

// Sweeps a convex shape between two poses; `mover` (optional) applies the
// character rules. Hits met while moving away from them are skipped.
bool SweepConvex(const btCollisionWorld& world, const btConvexShape& shape, const btTransform& from,
                 const btTransform& to, const QueryFilter& filter, const ColliderRecord* mover, SweepHit& result);

// The queries below see the bodies of swept flight too: `swept` lists them,
// since they are not in Bullet's world.
using SweptBodies = std::vector<BodyRecord*>;

bool Raycast(const btCollisionWorld& world, const SweptBodies& swept, const Vector3& origin, const Vector3& direction,
             float maxDistance, QueryHit& hit, const QueryFilter& filter);
int RaycastAll(const btCollisionWorld& world, const SweptBodies& swept, const Vector3& origin, const Vector3& direction,
               float maxDistance, std::vector<QueryHit>& hits, const QueryFilter& filter);
bool SphereCast(const btCollisionWorld& world, const SweptBodies& swept, const Vector3& origin, float radius,
                const Vector3& direction, float maxDistance, QueryHit& hit, const QueryFilter& filter);
int OverlapSphere(btCollisionWorld& world, const SweptBodies& swept, const Vector3& centre, float radius,
                  std::vector<ColliderId>& colliders, const QueryFilter& filter);

} // namespace Engine::PhysicsInternal
