/*
 * Keeps the records of colliders, bodies and characters in step with their counterparts in a
 * Bullet world. A collider either has a collision object of its own (static ones and triggers) or
 * is folded into its body's shape, and edits branch on which of the two it is. Bodies that fly by
 * sweeping live outside Bullet's world in sorted side lists, which must agree with the flags on
 * the body. An edit to a collider or body reaches Bullet at once and, where it could matter to a
 * standing character, clears that character's settled flag. A step records velocities, runs
 * Bullet, flies the swept bodies, moves sensors along and then updates the pair tracker.
 */
#include "engine/physics/internal/WorldState.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/internal/BodyDynamics.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ShapeFactory.h"
#include "engine/physics/internal/SweptFlight.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

namespace Engine::PhysicsInternal {

namespace {

// Room for a busy arena without regrowing: pairs, events, bumps.
constexpr int ReservedPairs = 1024;
// Also sizes the lists of swept and moved bodies and the scratch list of partners.
constexpr int ReservedEvents = 256;
// Ignored colliders: a moving collider's few, a character's shots in flight.
constexpr size_t MovingIgnoreRoom = 4;
constexpr size_t CharacterIgnoreRoom = 64;
// Colliders of one body.
constexpr size_t BodyPartRoom = 4;

// Order for sweptBodies and queryableSwept. Both are searched with lower_bound, so an insertion
// that breaks this order would make later removals hit the wrong entry. Comparing ids rather than
// addresses keeps the walk independent of where records lie in memory.
bool ByHandle(const BodyRecord* x, const BodyRecord* y)
{
    return x->id < y->id;
}

// Static colliders rest; a trigger riding a body stays awake to meet sleeping
// neighbours while it is on. One switched off rests too, so that a pool's
// idle shots cost Bullet nothing a step.
int ActivationOf(const ColliderRecord& collider)
{
    return collider.body != nullptr && collider.desc.Enabled ? DISABLE_DEACTIVATION : ISLAND_SLEEPING;
}

bool IsIdentity(const btTransform& transform)
{
    // An exact test without tolerance: an offset of 0.0001 already counts as moved and merely
    // costs the body a compound shape.
    return transform.getOrigin().isZero() && transform.getRotation() == btQuaternion::getIdentity();
}

int ObjectFlags(const ColliderRecord& collider)
{
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // An object that rides a body is moved by SyncSensors, so it is kinematic to Bullet; one
    // without a body is static.
    flags |= collider.body != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.desc.Trigger) {
        // Bullet still finds contacts for such an object but does not push anything apart.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    return flags;
}

// Room around a changed object within which a standing character tests again.
constexpr float UnsettleMargin = 0.05f;

void BoundsOf(const btCollisionObject& object, btVector3& min, btVector3& max)
{
    // The box is in world space and grows on both sides: bounds from -0.5 to 0.5 become -0.55 to
    // 0.55.
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    min -= btVector3(UnsettleMargin, UnsettleMargin, UnsettleMargin);
    max += btVector3(UnsettleMargin, UnsettleMargin, UnsettleMargin);
}

// A capsule's box as the broadphase keeps it (updated whenever it is placed).
bool BoxTouches(const btCollisionObject& capsule, const btVector3& min, const btVector3& max)
{
    const btBroadphaseProxy* proxy = capsule.getBroadphaseHandle();
    // Without a proxy there is no box to compare, so the answer is yes: the character then tests
    // again, which costs time but misses nothing.
    return proxy == nullptr || TestAabbAgainstAabb2(min, max, proxy->m_aabbMin, proxy->m_aabbMax);
}

template <class T>
void EraseValue(std::vector<T>& values, const T& value)
{
    // Removes every equal entry and keeps the others in order, which the sorted ignore keys and
    // swept lists depend on.
    values.erase(std::remove(values.begin(), values.end(), value), values.end());
}

} // namespace

WorldState::WorldState(const PhysicsLayers& layers) : layers(layers)
{
    tracker.Reserve(ReservedPairs);
    contactEvents.reserve(ReservedEvents);
    triggerEvents.reserve(ReservedEvents);
    partners.reserve(ReservedEvents);
    sweptBodies.reserve(ReservedEvents);
    queryableSwept.reserve(ReservedEvents);
    movedBodies.reserve(ReservedEvents);
    sweptTriggerScratch.reserve(ReservedEvents);
    bullet.World().setGravity(ToBullet(gravity));
}

WorldState::~WorldState()
{
    // Bullet objects leave the world before their records free them.
    colliders.ForEach([&](ColliderRecord& collider) {
        // A solid part has no object of its own; it leaves with its body in the next loop.
        if (collider.object != nullptr) {
            bullet.Remove(*collider.object);
        }
    });
    bodies.ForEach([&](BodyRecord& body) {
        // Bodies of swept flight are not in the world, so there is nothing to remove for them.
        if (body.inWorld) {
            bullet.Remove(*body.rigid);
        }
    });
}

void WorldState::ApplyLayer(ColliderRecord& collider, int layer)
{
    if (layer < 0 || layer >= PhysicsLayers::MaxLayers) {
        Log::Error(
            Format("Physics: layer {} does not exist; the collider stays on layer {}", layer, collider.desc.Layer));
        layer = collider.desc.Layer;
    }
    collider.desc.Layer = layer;
    // Layer 3, for example, gives 1 << 3 = 8, the group bit handed to Bullet; the mask holds the
    // layers it may meet.
    collider.layerBit = 1u << static_cast<unsigned>(layer);
    collider.layerMask = layers.CollisionMask(layer);
}

void WorldState::BuildShapeOf(ColliderRecord& collider, const ShapeDesc& shape)
{
    collider.desc.Shape = SanitizeShape(shape);
    BuiltShape built = BuildShape(collider.desc.Shape);
    // A part inside a compound has no collision object of its own, so the shape itself carries the
    // way back to its collider.
    built.Shape->setUserPointer(&collider);
    collider.shape = std::move(built.Shape);
    // Bullet's mesh shapes only point at their mesh interface and edge map, so the record must
    // hold these for as long as the shape lives.
    collider.meshInterface = std::move(built.MeshInterface);
    collider.meshEdges = std::move(built.EdgeInfo);
    collider.meshData = collider.desc.Shape.Mesh;
}

ColliderRecord& WorldState::AddCollider(const ColliderDesc& desc, BodyRecord* body)
{
    // Body lists and Bullet's user pointers keep this record's address, so it must not move while
    // the collider exists.
    auto [id, collider] = colliders.Emplace();
    collider->id = id;
    collider->desc = desc;
    if (body != nullptr) {
        // What moves ignores what it must pass (a shot its shooter): room for
        // that from the start, so that a first flight does not allocate.
        collider->ignored.reserve(MovingIgnoreRoom);
    }
    // Layer and shape come before Attach, which hands the layer bits and the shape to Bullet.
    ApplyLayer(*collider, desc.Layer);
    BuildShapeOf(*collider, desc.Shape);
    Attach(*collider, body);
    UnsettleCharactersNear(*collider);
    return *collider;
}

void WorldState::RemoveCollider(ColliderRecord& collider)
{
    // The order matters: pairs are forgotten while the collider is still attached, Detach then
    // makes Bullet let go of its shape, and only after that may the record and its shape be freed.
    ForgetPairs(collider);
    ForgetIgnores(collider);
    Detach(collider);
    colliders.Remove(collider.id);
}

btCollisionObject& WorldState::ObjectOf(const ColliderRecord& collider) const
{
    // Needs either an own object or a body. For a solid part the answer is the whole body, so what
    // is written to it applies to all the body's parts.
    return collider.object != nullptr ? *collider.object : *collider.body->rigid;
}

btTransform WorldState::WorldTransform(const ColliderRecord& collider) const
{
    if (collider.body == nullptr) {
        return collider.LocalTransform();
    }
    // The local pose is applied first, then the body's: an offset of (0, 1, 0) on an unrotated
    // body at (10, 0, 0) lands at (10, 1, 0).
    return collider.body->rigid->getWorldTransform() * collider.LocalTransform();
}

void WorldState::Attach(ColliderRecord& collider, BodyRecord* body)
{
    // Set first, because the flags, activation state and world transform of an own object are all
    // worked out from it.
    collider.body = body;
    if (body != nullptr) {
        body->attached.push_back(&collider);
    }
    if (collider.IsSolidPart()) {
        RebuildBodyShape(*body);
    } else {
        CreateOwnObject(collider);
    }
}

void WorldState::Detach(ColliderRecord& collider)
{
    if (collider.object != nullptr) {
        bullet.Remove(*collider.object);
        collider.object.reset();
    }
    BodyRecord* body = collider.body;
    if (body == nullptr) {
        return;
    }
    // Asked before the body pointer is cleared, while the collider still counts as a part.
    const bool wasSolid = collider.IsSolidPart();
    EraseValue(body->attached, &collider);
    collider.body = nullptr;
    if (wasSolid) {
        // The collider has already left the attached list, so the rebuilt shape no longer refers
        // to it and its shape may be freed.
        RebuildBodyShape(*body);
    }
}

void WorldState::CreateOwnObject(ColliderRecord& collider)
{
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.shape.get());
    object->setUserPointer(&collider);
    // Says that the user pointer is a ColliderRecord; on a rigid body OwnerBody marks it as a
    // BodyRecord. Casting without checking this index would read the wrong type.
    object->setUserIndex(OwnerCollider);
    object->setCollisionFlags(ObjectFlags(collider));
    object->setFriction(collider.desc.Material.Friction);
    object->setRestitution(collider.desc.Material.Bounciness);
    object->forceActivationState(ActivationOf(collider));
    // Placed before it is added, so that its first broadphase box is already in the right spot.
    object->setWorldTransform(WorldTransform(collider));
    collider.object = std::move(object);
    bullet.AddObject(*collider.object, collider.layerBit, collider.layerMask);
}

// Gathers the enabled solid parts and picks the cheapest shape for them: none gives the shared
// empty shape, a single part at the body's origin is used directly, and anything else becomes a
// compound. One part offset by (0, 1, 0) therefore needs a compound too.
void WorldState::RebuildBodyShape(BodyRecord& body)
{
    body.solidParts.clear();
    for (ColliderRecord* collider : body.attached) {
        if (collider->IsSolidPart() && collider->desc.Enabled) {
            body.solidParts.push_back(collider);
        }
    }
    // Held until the function returns, since the rigid body points at the old compound until
    // ReplaceShape.
    std::unique_ptr<btCompoundShape> oldCompound = std::move(body.compound);
    btCollisionShape* shape = &emptyShape;
    if (body.solidParts.size() == 1 && IsIdentity(body.solidParts.front()->LocalTransform())) {
        shape = body.solidParts.front()->shape.get();
    } else if (!body.solidParts.empty()) {
        body.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body.solidParts.size()));
        for (ColliderRecord* part : body.solidParts) {
            body.compound->addChildShape(part->LocalTransform(), part->shape.get());
        }
        shape = body.compound.get();
    }
    if (!body.solidParts.empty()) {
        // Bullet keeps one friction and one restitution per object, so the first enabled part
        // speaks for the whole body.
        body.rigid->setFriction(body.solidParts.front()->desc.Material.Friction);
        body.rigid->setRestitution(body.solidParts.front()->desc.Material.Bounciness);
    }
    bullet.ReplaceShape(*body.rigid, shape);
    // This ends in UpdateQueryable, which is how switching a part on or off shows or hides a swept
    // body to queries.
    RefreshDynamics(body);
    ApplyBodyFilter(body);
}

void WorldState::RefreshDynamics(BodyRecord& body)
{
    ApplyMotionFlags(body);
    ApplyMass(body);
    ApplyGravity(body, gravity);
    ApplyDetection(body);
    UpdateSweep(body);
}

void WorldState::SetSweptFlight(BodyRecord& body, bool swept)
{
    if (body.desc.SweptFlight != swept) {
        body.desc.SweptFlight = swept;
        UpdateSweep(body);
        ApplyBodyFilter(body);
    }
}

// A body of swept flight leaves Bullet's world once (when it asks for it),
// not at every launch: adding a body to the world allocates.
void WorldState::UpdateSweep(BodyRecord& body)
{
    const bool own = MovesItself(body);
    // The two flags are opposites when all is in order, so equality means a change is due: both
    // true takes the body out of the world, both false puts it back. A body is in sweptBodies
    // exactly when inWorld is false, which is why the erase below can rely on finding it.
    if (own == body.inWorld) {
        const auto at = std::lower_bound(sweptBodies.begin(), sweptBodies.end(), &body, ByHandle);
        if (own) {
            bullet.Remove(*body.rigid);
            sweptBodies.insert(at, &body);
            queryableSwept.reserve(sweptBodies.capacity()); // room while nothing flies yet
        } else {
            sweptBodies.erase(at);
            bullet.AddBody(*body.rigid, BodyGroup(body), BodyMask(body));
        }
        body.inWorld = !own;
    }
    const bool swept = own && !body.desc.Kinematic;
    // Set only on the change from not swept to swept, and kept if already set, so that a second
    // refresh before the flight is handled does not lose the launch.
    body.sweptJustLaunched = body.sweptJustLaunched || (swept && !body.swept);
    body.swept = swept;
    if (!swept) {
        // The next flight must not start with triggers met on the last one.
        body.sweptTriggers.clear();
    }
    UpdateQueryable(body);
}

// Queries test only the swept bodies that have a solid part switched on: a
// pool's idle shots, out of the world and switched off, would otherwise be
// walked by every ray of every character.
void WorldState::UpdateQueryable(BodyRecord& body)
{
    const bool queryable = !body.inWorld && body.SweptPart() != nullptr;
    // The flag mirrors membership of queryableSwept; returning here prevents a double insert or an
    // erase of a body that is not listed.
    if (queryable == body.queryable) {
        return;
    }
    const auto at = std::lower_bound(queryableSwept.begin(), queryableSwept.end(), &body, ByHandle);
    if (queryable) {
        queryableSwept.insert(at, &body);
    } else {
        queryableSwept.erase(at);
    }
    body.queryable = queryable;
}

void WorldState::ApplyBodyFilter(BodyRecord& body)
{
    bullet.SetFilter(*body.rigid, BodyGroup(body), BodyMask(body));
}

void WorldState::Refilter(ColliderRecord& collider)
{
    if (collider.object != nullptr) {
        // Recomputed as a whole, because the trigger setting that decides part of the flags may
        // just have changed.
        collider.object->setCollisionFlags(ObjectFlags(collider));
        bullet.SetFilter(*collider.object, collider.layerBit, collider.layerMask);
    } else if (collider.body != nullptr) {
        ApplyBodyFilter(*collider.body);
    }
}

void WorldState::ForgetPairs(ColliderRecord& collider)
{
    // A shared scratch list, so a call overwrites the partners of the one before.
    partners.clear();
    tracker.Forget(collider.id, triggerEvents, &partners);
    // Bodies resting on what goes away must notice it.
    for (ColliderId partnerId : partners) {
        const ColliderRecord* partner = colliders.Get(partnerId);
        if (partner != nullptr && partner->body != nullptr) {
            partner->body->rigid->activate(true);
        }
    }
}

void WorldState::ForgetIgnores(ColliderRecord& collider)
{
    for (uint64_t key : collider.ignored) {
        // The high half of the key is the first field of the id and the low half the second:
        // 0x0000000500000002 gives {5, 2}.
        const ColliderId partnerId{static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)};
        if (ColliderRecord* partner = colliders.Get(partnerId)) {
            // Ignoring is mutual, so each partner holds this id as well. Left behind, it would
            // take up room in the partner's list for nothing.
            EraseValue(partner->ignored, collider.id.Key());
        }
    }
    collider.ignored.clear();
}

void WorldState::SetEnabled(ColliderRecord& collider, bool enabled)
{
    if (collider.desc.Enabled == enabled) {
        return;
    }
    // Done while the collider is still enabled and in place; switching on has no old pairs to
    // drop.
    if (!enabled) {
        ForgetPairs(collider);
    }
    collider.desc.Enabled = enabled;
    if (collider.IsSolidPart()) {
        RebuildBodyShape(*collider.body);
    } else {
        Refilter(collider);
    }
    if (collider.object != nullptr) {
        // Forced, because Bullet's plain setter refuses to leave DISABLE_DEACTIVATION, and a
        // trigger switched off could then never rest.
        collider.object->forceActivationState(ActivationOf(collider));
    }
    UnsettleCharactersNear(collider);
}

void WorldState::SetTrigger(ColliderRecord& collider, bool trigger)
{
    if (collider.desc.Trigger == trigger) {
        return;
    }
    ForgetPairs(collider);
    // Without a body the collider has its own object either way, so new flags are enough.
    if (collider.body == nullptr) {
        collider.desc.Trigger = trigger;
        Refilter(collider);
        UnsettleCharactersNear(collider);
        return;
    }
    // A trigger on a body has its own object; a solid collider is part of the body's.
    BodyRecord* body = collider.body;
    // Detach must see the old setting and Attach the new one. Flipping the flag first would make
    // Detach take a solid part for a trigger and leave its shape in the body.
    Detach(collider);
    collider.desc.Trigger = trigger;
    Attach(collider, body);
    UnsettleCharactersNear(collider);
}

void WorldState::SetLayer(ColliderRecord& collider, int layer)
{
    ApplyLayer(collider, layer);
    Refilter(collider);
    UnsettleCharactersNear(collider);
}

void WorldState::SetShape(ColliderRecord& collider, const ShapeDesc& shape)
{
    // The old shape stays alive until nothing in Bullet points at it.
    std::unique_ptr<btCollisionShape> oldShape = std::move(collider.shape);
    std::unique_ptr<btStridingMeshInterface> oldMesh = std::move(collider.meshInterface);
    std::unique_ptr<btTriangleInfoMap> oldEdges = std::move(collider.meshEdges);
    BuildShapeOf(collider, shape);
    if (collider.object != nullptr) {
        // The shape's centre is part of the object's place.
        collider.object->setWorldTransform(WorldTransform(collider));
        bullet.ReplaceShape(*collider.object, collider.shape.get());
    } else if (collider.body != nullptr) {
        // A solid part is reachable only through its body's shape, so that shape is put together
        // anew.
        RebuildBodyShape(*collider.body);
    }
    UnsettleCharactersNear(collider);
}

void WorldState::SetMaterial(ColliderRecord& collider, const PhysicMaterial& material)
{
    collider.desc.Material = material;
    btCollisionObject& object = ObjectOf(collider);
    object.setFriction(material.Friction);
    object.setRestitution(material.Bounciness);
}

void WorldState::SetPose(ColliderRecord& collider, const Vector3& position, const Quaternion& rotation)
{
    // Relative to the body if there is one, otherwise in world space.
    collider.desc.Position = position;
    collider.desc.Rotation = rotation.Normalized();
    if (collider.object != nullptr) {
        collider.object->setWorldTransform(WorldTransform(collider));
        bullet.UpdateBounds(*collider.object);
    } else if (collider.body != nullptr) {
        // The offset of a solid part is baked into the compound, and a part moved off the origin
        // may need a compound where it had none.
        RebuildBodyShape(*collider.body);
    }
    UnsettleCharactersNear(collider);
}

void WorldState::SetIgnore(ColliderRecord& a, ColliderRecord& b, bool ignore)
{
    // Returning when nothing changes also keeps a key from being inserted twice.
    if (&a == &b || a.Ignores(b) == ignore) {
        return;
    }
    for (auto [self, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        std::vector<uint64_t>& keys = self->ignored;
        const uint64_t key = other->id.Key();
        if (ignore) {
            // Keys stay in ascending order: 5 goes into {3, 9} between the two.
            keys.insert(std::upper_bound(keys.begin(), keys.end(), key), key);
        } else {
            EraseValue(keys, key);
        }
    }
    bullet.RepairPairs(ObjectOf(a));
    UnsettleCharactersNear(a);
    UnsettleCharactersNear(b);
}

BodyRecord& WorldState::AddBody(const BodyDesc& desc)
{
    auto [id, body] = bodies.Emplace();
    body->id = id;
    body->desc = desc;
    // A pooled body's collider joins it switched off and joins its shape at
    // the first flight: room for that now.
    body->attached.reserve(BodyPartRoom);
    body->solidParts.reserve(BodyPartRoom);
    body->desc.Rotation = desc.Rotation.Normalized();
    // A mass of 1 and the empty shape are placeholders until RefreshDynamics. There is no motion
    // state, so poses are read from and written to the rigid body directly.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &emptyShape);
    // Bullet takes damping as the share of velocity lost per second, so a drag of 1.5 becomes 1.
    info.m_linearDamping = std::clamp(desc.Drag, 0.0f, 1.0f);
    info.m_angularDamping = std::clamp(desc.AngularDrag, 0.0f, 1.0f);
    body->rigid = std::make_unique<btRigidBody>(info);
    body->rigid->setUserPointer(body);
    body->rigid->setUserIndex(OwnerBody);
    const btTransform pose = ToBullet(desc.Position, body->desc.Rotation);
    body->rigid->setWorldTransform(pose);
    // Equal poses mean no motion is read from the origin to the starting place.
    body->rigid->setInterpolationWorldTransform(pose);
    // With no collider yet, only swept flight keeps it out of Bullet's world.
    body->inWorld = !desc.SweptFlight;
    if (body->inWorld) {
        // Group and mask 0 meet nothing; the real filter arrives when the first solid part
        // rebuilds the shape.
        bullet.AddBody(*body->rigid, 0, 0);
    } else {
        sweptBodies.push_back(body); // in handle order: a reused slot may sort anywhere
        std::sort(sweptBodies.begin(), sweptBodies.end(), ByHandle);
        queryableSwept.reserve(sweptBodies.capacity()); // room while nothing flies yet
    }
    RefreshDynamics(*body);
    return *body;
}

void WorldState::RemoveBody(BodyRecord& body)
{
    // Its colliders stay where they are, as static ones.
    const std::vector<ColliderRecord*> attached = body.attached;
    for (ColliderRecord* collider : attached) {
        ForgetPairs(*collider);
        // Built from Position and Rotation because the result is written back to those two. It
        // must be read before Detach, while the body still defines where the collider is.
        const btTransform pose =
            body.rigid->getWorldTransform() * ToBullet(collider->desc.Position, collider->desc.Rotation);
        Detach(*collider);
        collider->desc.Position = FromBullet(pose.getOrigin());
        collider->desc.Rotation = FromBullet(pose.getRotation());
        Attach(*collider, nullptr);
    }
    // Checked only after the loop, since detaching a solid part runs UpdateSweep, which may change
    // where the body is listed.
    if (body.inWorld) {
        bullet.Remove(*body.rigid);
    } else {
        EraseValue(sweptBodies, &body);
    }
    if (body.queryable) {
        EraseValue(queryableSwept, &body);
    }
    bodies.Remove(body.id);
}

void WorldState::SetBodyPose(BodyRecord& body, const btTransform& pose, bool teleport)
{
    btRigidBody& rigid = *body.rigid;
    rigid.setWorldTransform(pose);
    // A teleport also overwrites the previous pose, so the jump is not taken for velocity. Without
    // it, a kinematic body's move counts as motion.
    if (teleport) {
        rigid.setInterpolationWorldTransform(pose);
    }
    // A sleeping body would otherwise hang at the new place without falling.
    if (!body.desc.Kinematic) {
        rigid.activate(true);
    }
    if (body.inWorld) {
        bullet.UpdateBounds(rigid);
    }
    SyncSensors(body);
    if (body.desc.Kinematic && !body.solidParts.empty()) {
        UnsettleCharactersNear(rigid);
    }
}

void WorldState::SetKinematic(BodyRecord& body, bool kinematic)
{
    if (body.desc.Kinematic == kinematic) {
        return;
    }
    body.desc.Kinematic = kinematic;
    // Switching starts from rest: no velocity from where it was last step.
    body.rigid->setInterpolationWorldTransform(body.rigid->getWorldTransform());
    RefreshDynamics(body);
    // Which pairs can matter depends on it (kinematic against static never does).
    bullet.RepairPairs(*body.rigid);
    for (ColliderRecord* collider : body.attached) {
        if (collider->object != nullptr) {
            bullet.RepairPairs(*collider->object);
        }
    }
    if (kinematic && !body.solidParts.empty()) {
        UnsettleCharactersNear(*body.rigid);
    }
}

void WorldState::SyncSensors(BodyRecord& body)
{
    if (!body.HasSensors()) {
        return;
    }
    for (ColliderRecord* collider : body.attached) {
        if (collider->object != nullptr) {
            // Own objects do not follow the rigid body by themselves; both their pose and their
            // broadphase box must be brought along.
            collider->object->setWorldTransform(WorldTransform(*collider));
            bullet.UpdateBounds(*collider->object);
        }
    }
}

CharacterRecord& WorldState::AddCharacter(const CharacterDesc& desc)
{
    auto [id, character] = characters.Emplace();
    character->id = id;
    character->desc = desc;
    character->bumps.reserve(8);
    BodyDesc bodyDesc;
    // The body sits at the capsule's centre: Position (0, 0, 0) with Centre (0, 1, 0) puts it at
    // (0, 1, 0).
    bodyDesc.Position = desc.Position + desc.Centre;
    bodyDesc.Kinematic = true;
    bodyDesc.UseGravity = false;
    bodyDesc.UserData = desc.UserData;
    // Must be set before AddCollider, whose search for characters to unsettle also walks this
    // record and may read its body.
    character->body = &AddBody(bodyDesc);
    character->body->character = character;
    ColliderDesc colliderDesc;
    colliderDesc.Shape = ShapeDesc::Capsule(desc.Radius, desc.Height);
    colliderDesc.Material = desc.Material;
    colliderDesc.Layer = desc.Layer;
    colliderDesc.Enabled = desc.Enabled;
    colliderDesc.UserData = desc.UserData;
    character->collider = &AddCollider(colliderDesc, character->body);
    // A combatant ignores each of its shots in flight.
    character->collider->ignored.reserve(CharacterIgnoreRoom);
    return *character;
}

void WorldState::RemoveCharacter(CharacterRecord& character)
{
    // The capsule goes first, because RemoveBody would leave it behind as a static collider.
    RemoveCollider(*character.collider);
    RemoveBody(*character.body);
    characters.Remove(character.id);
}

void WorldState::SetCharacterShape(CharacterRecord& character, float radius, float height, const Vector3& centre)
{
    // Taken with the old Centre, before it is overwritten, so the feet stay put: a body at height
    // 1 with Centre 1 has its feet at 0, and a new Centre of 0.5 moves the body to 0.5.
    const Vector3 feet = FromBullet(character.body->rigid->getWorldTransform().getOrigin()) - character.desc.Centre;
    character.desc.Radius = radius;
    character.desc.Height = height;
    character.desc.Centre = centre;
    SetShape(*character.collider, ShapeDesc::Capsule(radius, height));
    SetBodyPose(*character.body, btTransform(btQuaternion::getIdentity(), ToBullet(feet + centre)), true);
}

void WorldState::UnsettleCharactersNear(const btCollisionObject& object)
{
    btVector3 min;
    btVector3 max;
    BoundsOf(object, min, max);
    characters.ForEach([&](CharacterRecord& character) {
        // Can only clear the flag, never set it; a character already unsettled skips the box test.
        character.settled = character.settled && !BoxTouches(*character.body->rigid, min, max);
    });
}

// Triggers and dynamic bodies never stop a character; the rest may.
void WorldState::UnsettleCharactersNear(const ColliderRecord& collider)
{
    if (!collider.desc.Trigger && collider.GetMotion() != Motion::Dynamic) {
        UnsettleCharactersNear(ObjectOf(collider));
    }
}

void WorldState::SetGravity(const Vector3& value)
{
    gravity = value;
    bullet.World().setGravity(ToBullet(value));
    // Bullet's own setGravity does not reach bodies outside its world, so each body is given the
    // value here. The stored copy serves later refreshes.
    bodies.ForEach([&](BodyRecord& body) { ApplyGravity(body, gravity); });
}

void WorldState::Step(float deltaTime)
{
    bodies.ForEach([&](BodyRecord& body) {
        // A body out of the world with nothing switched on meets nothing this step.
        const bool idle = !body.inWorld && !body.queryable && !body.swept;
        // Taken before Bullet runs, because contacts change velocities during the step.
        body.velocityBeforeStep = idle ? Vector3::Zero() : VelocityForStep(body, deltaTime);
    });
    bullet.Step(deltaTime);
    // Flown after Bullet's step, so swept bodies meet the others where they have ended up.
    for (BodyRecord* body : sweptBodies) {
        if (body->swept) {
            FlySwept(*this, *body, deltaTime);
        } else {
            // As Bullet keeps a kinematic body's last pose, to tell its velocity.
            body->rigid->setInterpolationWorldTransform(body->rigid->getWorldTransform());
        }
    }
    movedBodies.clear();
    bodies.ForEach([&](BodyRecord& body) {
        // A sleeping body has not moved, so its sensors are already in place. Swept bodies are
        // asked separately because Bullet does not step them.
        if (!body.desc.Kinematic && (body.rigid->isActive() || body.swept)) {
            movedBodies.push_back(body.id);
            SyncSensors(body);
        }
    });
    // Comes last, once bodies, swept flights and sensors have all reached their places for this
    // step.
    tracker.Update(bullet.Dispatcher(), bullet.World(), contactEvents, triggerEvents);
    lastStepTime = deltaTime;
    ++stepCount;
}

} // namespace Engine::PhysicsInternal
