#pragma once

#include "engine/physics/internal/CollisionRules.h"
#include "engine/physics/internal/ServerDynamicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <cstdint>

namespace Engine::PhysicsInternal {

// The Bullet objects of one world and the few operations the server does on
// them. Changing what an object collides with never removes it from the world
// (that would allocate a new broadphase proxy): its pairs are dropped and
// found again in place.
class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    ServerDynamicsWorld& World() { return world; }
    const ServerDynamicsWorld& World() const { return world; }
    btCollisionDispatcher& Dispatcher() { return dispatcher; }

    void AddObject(btCollisionObject& object, uint32_t group, uint32_t mask);
    void AddBody(btRigidBody& body, uint32_t group, uint32_t mask);
    void Remove(btCollisionObject& object);
    // New layers, trigger flag, enabled state, ignore list or motion kind.
    void SetFilter(btCollisionObject& object, uint32_t group, uint32_t mask);
    void RepairPairs(btCollisionObject& object);
    void ReplaceShape(btCollisionObject& object, btCollisionShape* shape);
    void UpdateBounds(btCollisionObject& object);
    void Step(float deltaTime);

private:
    void FindPairs(btBroadphaseProxy& proxy);
    void MoveInFixedSet(btCollisionObject& object, btDbvtProxy& proxy);

    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    ServerDynamicsWorld world;
};

} // namespace Engine::PhysicsInternal
