/*
 * Decides in stages which colliders Bullet may test against each other, and sets friction and
 * bounciness on the contact points that result. PairFilter judges whole objects as the broadphase
 * pairs them; a body with several solid parts is let through there, and ChildShapesMayMeet judges
 * its parts later. CombineMaterials runs as contact points are added. Bullet reaches the last two
 * through global pointers, so their rules apply only once InstallGlobalCollisionHooks has run.
 */
#include "engine/physics/internal/CollisionRules.h"

#include "engine/physics/internal/Records.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>

namespace Engine::PhysicsInternal {

namespace {

bool LayersMeet(const ColliderRecord& a, const ColliderRecord& b)
{
    // Both directions must agree. If a has bit 1 and mask 1 while b has bit 2 and mask 3, b
    // accepts a but a does not accept b, so they do not meet.
    return (a.layerBit & b.layerMask) != 0 && (b.layerBit & a.layerMask) != 0;
}

bool PairCanMatter(const ObjectView& a, const ObjectView& b)
{
    if (a.Trigger || b.Trigger) {
        // A kinematic body against a static collider passes here when either is a trigger, but
        // fails the contact test below.
        return a.Kind != Motion::Static || b.Kind != Motion::Static;
    }
    return a.Kind == Motion::Dynamic || b.Kind == Motion::Dynamic;
}

// Compound children: the broadphase pairs whole bodies, so the per-collider
// layer and ignore rules are applied here.
bool ChildShapesMayMeet(const btCollisionShape* shape0, const btCollisionShape* shape1)
{
    const ColliderRecord* a = ShapeCollider(shape0);
    const ColliderRecord* b = ShapeCollider(shape1);
    if (a == nullptr || b == nullptr) {
        return true;
    }
    return LayersMeet(*a, *b) && !a->Ignores(*b);
}

const ColliderRecord* WrapperCollider(const btCollisionObjectWrapper* wrapper)
{
    const ColliderRecord* collider = ShapeCollider(wrapper->getCollisionShape());
    if (collider == nullptr) {
        // Triangles of a mesh arrive as temporary shapes: the object tells.
        collider = ResolveCollider(*wrapper->getCollisionObject(), -1);
    }
    return collider;
}

// Bullet puts the mesh second in a convex-mesh manifold; its triangles come
// as temporary triangle shapes.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                      const btCollisionObjectWrapper* wrapper1, int partId1, int index1)
{
    if (wrapper1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        // Corrects normals at edges shared by neighbouring triangles, so a body sliding over a
        // mesh does not catch on the seams.
        btAdjustInternalEdgeContacts(point, wrapper1, wrapper0, partId1, index1);
    }
    const ColliderRecord* a = WrapperCollider(wrapper0);
    const ColliderRecord* b = WrapperCollider(wrapper1);
    if (a != nullptr && b != nullptr) {
        // Replaces the values Bullet has already combined from the two objects; without both
        // records those stay.
        point.m_combinedFriction = PhysicMaterial::CombinedFriction(a->desc.Material, b->desc.Material);
        point.m_combinedRestitution = PhysicMaterial::CombinedBounciness(a->desc.Material, b->desc.Material);
    }
    return true;
}

} // namespace

bool ObjectsMayPair(const btCollisionObject& a, const btCollisionObject& b)
{
    const ObjectView viewA = Describe(a);
    const ObjectView viewB = Describe(b);
    if (!viewA.Enabled || !viewB.Enabled) {
        return false;
    }
    if (viewA.Body != nullptr && viewA.Body == viewB.Body) {
        return false;
    }
    if (!PairCanMatter(viewA, viewB)) {
        return false;
    }
    // The layer and ignore rules can be settled now only if each side stands for exactly one
    // collider.
    if (viewA.Single != nullptr && viewB.Single != nullptr) {
        return CollidersMeet(*viewA.Single, *viewB.Single);
    }
    return true;
}

bool CollidersMeet(const ColliderRecord& a, const ColliderRecord& b)
{
    return LayersMeet(a, b) && !a.Ignores(b);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const
{
    // Bullet skips its own group and mask test once a filter callback is set, so it has to be made
    // here.
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
        (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) {
        return false;
    }
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    return ObjectsMayPair(*a, *b);
}

void InstallGlobalCollisionHooks()
{
    gCompoundChildShapePairCallback = &ChildShapesMayMeet;
    // Bullet calls this only when one of the objects carries CF_CUSTOM_MATERIAL_CALLBACK.
    gContactAddedCallback = &CombineMaterials;
}

} // namespace Engine::PhysicsInternal
