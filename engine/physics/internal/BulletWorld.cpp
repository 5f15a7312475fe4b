#include "engine/physics/internal/BulletWorld.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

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
    auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
    if (proxy == nullptr) {
        return;
    }
    if (object.isStaticObject() && proxy->stage == btDbvtBroadphase::STAGECOUNT) {
        MoveInFixedSet(object, *proxy);
    } else {
        world.updateSingleAabb(&object);
    }
}

// Bullet would move a static object that moved (a pooled pickup put down
// anew) into its dynamic tree and back into the fixed one a few steps later,
// making a tree node each way; updated in place it keeps its node, and its new
// pairs are found as Bullet finds them for a moved object.
void BulletWorld::MoveInFixedSet(btCollisionObject& object, btDbvtProxy& proxy)
{
    btVector3 min;
    btVector3 max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    proxy.m_aabbMin = min - threshold;
    proxy.m_aabbMax = max + threshold;
    btDbvtVolume volume = btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
    broadphase.m_sets[1].update(proxy.leaf, volume);
    FindPairs(proxy);
    // Pairs it has left are dropped by the broadphase's clean-up at the next steps.
    broadphase.m_needcleanup = true;
}

void BulletWorld::Step(float deltaTime)
{
    world.stepSimulation(deltaTime, 0);
}

} // namespace Engine::PhysicsInternal
