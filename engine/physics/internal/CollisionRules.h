#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

class btCollisionObject;
class btCollisionShape;

namespace Engine::PhysicsInternal {
struct ColliderRecord;
}

// Which pairs of colliders the world looks at, and how their materials meet.
//
// A pair is considered when both colliders are enabled, belong to different
// bodies, their layers collide, they do not ignore each other, and it can
// matter: a contact needs a dynamic body on one side, a trigger needs a body
// (kinematic or dynamic) on one side. Static and kinematic colliders are
// never paired with each other for contacts, which keeps characters resting on
// the ground out of the narrow phase.
namespace Engine::PhysicsInternal {

bool ObjectsMayPair(const btCollisionObject& a, const btCollisionObject& b);
// Both layers collide with each other and neither ignores the other.
bool CollidersMeet(const ColliderRecord& a, const ColliderRecord& b);

// Bullet asks this for every new broadphase pair.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Installs the process-wide Bullet hooks for per-collider rules inside
// compound bodies and for material combining. Objects the server did not make
// keep Bullet's defaults.
void InstallGlobalCollisionHooks();

} // namespace Engine::PhysicsInternal
