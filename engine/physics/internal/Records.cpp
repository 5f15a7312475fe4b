/*
 * Leads from Bullet's objects and shapes back to the collider and body records behind them. An
 * object's user index tells which record type its user pointer holds, so the two must be set
 * together and the index checked before the cast. The pair rules and the contact tracker build on
 * these lookups.
 */
#include "engine/physics/internal/Records.h"

#include "engine/physics/internal/BulletMath.h"

#include <algorithm>

namespace Engine::PhysicsInternal {

btTransform ColliderRecord::LocalTransform() const
{
    btTransform pose = ToBullet(desc.Position, desc.Rotation);
    // The centre is turned with the collider: at position (3,0,0), turned 180 degrees about Z, a
    // centre of (1,0,0) lands at (2,0,0).
    return pose * btTransform(btQuaternion::getIdentity(), ToBullet(desc.Shape.Centre));
}

bool ColliderRecord::Ignores(const ColliderRecord& other) const
{
    // Searching one list is enough only if ignoring is recorded on both sides, and binary_search
    // needs both lists sorted.
    const std::vector<uint64_t>& shorter = ignored.size() <= other.ignored.size() ? ignored : other.ignored;
    const uint64_t key = &shorter == &ignored ? other.id.Key() : id.Key();
    return !shorter.empty() && std::binary_search(shorter.begin(), shorter.end(), key);
}

Motion ColliderRecord::GetMotion() const
{
    return body != nullptr ? body->GetMotion() : Motion::Static;
}

bool BodyRecord::HasSensors() const
{
    // Counts attached colliders that are not solid parts: three attached with two solid means one
    // sensor.
    return attached.size() > solidParts.size();
}

ObjectView Describe(const btCollisionObject& object)
{
    ObjectView view;
    if (object.getUserIndex() == OwnerCollider) {
        const auto* collider = static_cast<const ColliderRecord*>(object.getUserPointer());
        view.Enabled = collider->desc.Enabled;
        view.Trigger = collider->desc.Trigger;
        view.Kind = collider->GetMotion();
        view.Body = collider->body;
        view.Single = collider;
    } else if (object.getUserIndex() == OwnerBody) {
        const auto* body = static_cast<const BodyRecord*>(object.getUserPointer());
        view.Enabled = !body->solidParts.empty();
        view.Kind = body->GetMotion();
        view.Body = body;
        // Left null for several parts, which makes ObjectsMayPair leave the layer rules to the
        // child test.
        view.Single = body->solidParts.size() == 1 ? body->solidParts.front() : nullptr;
    }
    return view;
}

ColliderRecord* ResolveCollider(const btCollisionObject& object, int childIndex)
{
    if (object.getUserIndex() == OwnerCollider) {
        return static_cast<ColliderRecord*>(object.getUserPointer());
    }
    if (object.getUserIndex() != OwnerBody) {
        return nullptr;
    }
    const auto* body = static_cast<const BodyRecord*>(object.getUserPointer());
    const int count = static_cast<int>(body->solidParts.size());
    // solidParts must keep the order of the compound's children, since the child index is used
    // directly.
    if (body->compound != nullptr && childIndex >= 0 && childIndex < count) {
        return body->solidParts[childIndex];
    }
    return count == 1 ? body->solidParts.front() : nullptr;
}

ColliderRecord* ShapeCollider(const btCollisionShape* shape)
{
    return shape != nullptr ? static_cast<ColliderRecord*>(shape->getUserPointer()) : nullptr;
}

BodyRecord* ObjectBody(const btCollisionObject& object)
{
    if (object.getUserIndex() == OwnerBody) {
        return static_cast<BodyRecord*>(object.getUserPointer());
    }
    if (object.getUserIndex() == OwnerCollider) {
        // Null for a collider without a body, just as for an unknown object.
        return static_cast<ColliderRecord*>(object.getUserPointer())->body;
    }
    return nullptr;
}

} // namespace Engine::PhysicsInternal
