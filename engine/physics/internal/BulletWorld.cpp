#include "engine/physics/internal/BulletWorld.h"

namespace Engine::PhysicsInternal {

namespace {

// Adds a pair for every proxy whose box overlaps the given one; the pair cache
// asks the filter first, as it does for pairs the broadphase finds.
class PairFinder : public btDbvt::ICollide {
public:
    PairFinder(btBroadphaseProxy& proxy, btOverlappingPairCache& cache) : proxy(proxy), cache(cache) {}

    void Process(const btDbvtNode* leaf) override
    {
        auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
        if (other != &proxy) {
            cache.addOverlappingPair(&proxy, other);
        }
    }

private:
    btBroadphaseProxy& proxy;
    btOverlappingPairCache& cache;
};

} // namespace

BulletWorld::BulletWorld() : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration)
{
    InstallGlobalCollisionHooks();
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Static colliders never move by themselves; the server updates their
    // boxes when it moves them.
    world.setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::AddObject(btCollisionObject& object, uint32_t group, uint32_t mask)
{
    world.addCollisionObject(&object, static_cast<int>(group), static_cast<int>(mask));
}

void BulletWorld::AddBody(btRigidBody& body, uint32_t group, uint32_t mask)
{
    world.addRigidBody(&body, static_cast<int>(group), static_cast<int>(mask));
}

void BulletWorld::Remove(btCollisionObject& object)
{
    world.removeCollisionObject(&object);
}

void BulletWorld::SetFilter(btCollisionObject& object, uint32_t group, uint32_t mask)
{
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (proxy == nullptr) {
        return;
    }
    proxy->m_collisionFilterGroup = static_cast<int>(group);
    proxy->m_collisionFilterMask = static_cast<int>(mask);
    RepairPairs(object);
}

void BulletWorld::RepairPairs(btCollisionObject& object)
{
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (proxy == nullptr) {
        return;
    }
    broadphase.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(proxy, &dispatcher);
    FindPairs(*proxy);
}

void BulletWorld::FindPairs(btBroadphaseProxy& proxy)
{
    PairFinder finder(proxy, *broadphase.getOverlappingPairCache());
    const btDbvtVolume volume = static_cast<btDbvtProxy&>(proxy).leaf->volume;
    for (btDbvt& set : broadphase.m_sets) {
        set.collideTV(set.m_root, volume, finder);
    }
}

void BulletWorld::ReplaceShape(btCollisionObject& object, btCollisionShape* shape)
{
    object.setCollisionShape(shape);
    if (object.getBroadphaseHandle() == nullptr) {
        return;
    }
    UpdateBounds(object);
    RepairPairs(object);
}

void BulletWorld::UpdateBounds(btCollisionObject& object)
{
    if (object.getBroadphaseHandle() != nullptr) {
        world.updateSingleAabb(&object);
    }
}

void BulletWorld::Step(float deltaTime)
{
    world.stepSimulation(deltaTime, 0);
}

} // namespace Engine::PhysicsInternal
