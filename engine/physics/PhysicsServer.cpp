/*
 * Guards the edge of the physics world: calls look up a handle in the shared WorldState, refuse
 * unusable numbers where they check for them, and pass the rest to the state, to the Bullet body
 * or to the PhysicsInternal functions. Settings are kept in a record's desc and then applied to
 * Bullet, so most getters read the desc, while poses and a dynamic body's velocities come from
 * Bullet. A character also owns a body and a collider, and the calls that would move, reshape or
 * remove these behind its back skip them. Events and moved bodies gather in the state during a
 * step and are read or taken afterwards.
 */
#include "engine/physics/PhysicsServer.h"

#include "engine/physics/internal/BodyDynamics.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/CharacterMover.h"
#include "engine/physics/internal/WorldQueries.h"
#include "engine/physics/internal/WorldState.h"

#include <algorithm>

namespace Engine {

using namespace PhysicsInternal;

namespace {

// GetCharacterBumps returns a reference, so a dead handle needs an empty list that outlives the
// call.
const std::vector<MotionBump> NoBumps;

// Accepts a rotation of any length that can still be normalised: the squared length must exceed
// 1e-12, a length of about 1e-6. (0, 0, 0, 0.001) squares to 1e-6 and passes; (0, 0, 0, 1e-7)
// squares to 1e-14 and is refused, as is a zero quaternion, which has no direction to keep.
// Callers that need a unit rotation normalise it after this check.
bool UsablePose(const Vector3& position, const Quaternion& rotation)
{
    return position.IsFinite() && std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
           std::isfinite(rotation.w) && Quaternion::Dot(rotation, rotation) > 1e-12f;
}

} // namespace

PhysicsServer::PhysicsServer(const PhysicsLayers& layers) : state(std::make_unique<WorldState>(layers)) {}

// Defaulted here and not in the header, because unique_ptr needs the complete WorldState to delete
// it and the header only declares that class.
PhysicsServer::~PhysicsServer() = default;

const PhysicsLayers& PhysicsServer::GetLayers() const
{
    return state->layers;
}

Vector3 PhysicsServer::GetGravity() const
{
    return state->gravity;
}

void PhysicsServer::SetGravity(const Vector3& gravity)
{
    // One NaN or infinite component drops the whole vector, and the old gravity stays in force.
    if (gravity.IsFinite()) {
        state->SetGravity(gravity);
    }
}

void PhysicsServer::Step(float deltaTime)
{
    // NaN already fails the comparison with zero; isfinite is there for positive infinity. A
    // refused step leaves the state as it was, so the step count and the list of moved bodies
    // don't change either.
    if (deltaTime > 0.0f && std::isfinite(deltaTime)) {
        state->Step(deltaTime);
    }
}

uint64_t PhysicsServer::GetStepCount() const
{
    return state->stepCount;
}

// Creation does not fail on a bad pose: the body is made at the origin with no rotation instead.
// Position and rotation are replaced together, so a good position is lost when only the rotation
// is unusable.
BodyId PhysicsServer::CreateBody(const BodyDesc& desc)
{
    BodyDesc usable = desc;
    if (!UsablePose(usable.Position, usable.Rotation)) {
        usable.Position = Vector3::Zero();
        usable.Rotation = Quaternion::Identity();
    }
    return state->AddBody(usable).id;
}

void PhysicsServer::DestroyBody(BodyId body)
{
    BodyRecord* record = state->bodies.Get(body);
    // A body that belongs to a character is left alone, since the character still relies on it;
    // DestroyCharacter is the call for that case.
    if (record != nullptr && record->character == nullptr) {
        state->RemoveBody(*record);
    }
}

bool PhysicsServer::IsAlive(BodyId body) const
{
    return state->bodies.Get(body) != nullptr;
}

void PhysicsServer::SetBodyPose(BodyId body, const Vector3& position, const Quaternion& rotation)
{
    BodyRecord* record = state->bodies.Get(body);
    if (record != nullptr && record->character == nullptr && UsablePose(position, rotation)) {
        // The last argument is true for a dynamic body, which is teleported, and false for a
        // kinematic one, which is moved so that a velocity follows from it. The rotation is
        // normalised because the check lets any length through: (0, 0, 0, 2) becomes (0, 0, 0, 1).
        state->SetBodyPose(*record, ToBullet(position, rotation.Normalized()), !record->desc.Kinematic);
    }
}

Vector3 PhysicsServer::GetBodyPosition(BodyId body) const
{
    const BodyRecord* record = state->bodies.Get(body);
    // Read from the rigid body itself and not from the desc, which holds the settings, so the
    // answer follows the simulation.
    return record != nullptr ? FromBullet(record->rigid->getWorldTransform().getOrigin()) : Vector3::Zero();
}

Quaternion PhysicsServer::GetBodyRotation(BodyId body) const
{
    const BodyRecord* record = state->bodies.Get(body);
    return record != nullptr ? FromBullet(record->rigid->getWorldTransform().getRotation()) : Quaternion::Identity();
}

void PhysicsServer::SetKinematic(BodyId body, bool kinematic)
{
    BodyRecord* record = state->bodies.Get(body);
    // A character's body keeps the mode it was made with; switching it here would change how the
    // capsule takes part in the world.
    if (record != nullptr && record->character == nullptr) {
        state->SetKinematic(*record, kinematic);
    }
}

bool PhysicsServer::IsKinematic(BodyId body) const
{
    const BodyRecord* record = state->bodies.Get(body);
    return record != nullptr && record->desc.Kinematic;
}

void PhysicsServer::SetMass(BodyId body, float mass)
{
    BodyRecord* record = state->bodies.Get(body);
    // Zero is refused along with negative values because Bullet takes a mass of zero to mean an
    // immovable body. Making a body kinematic is a separate setting, with SetKinematic.
    if (record != nullptr && std::isfinite(mass) && mass > 0.0f) {
        // The desc is written first, as ApplyMass gets nothing but the record. A kinematic body
        // accepts a mass as well, and GetMass reads it back from here.
        record->desc.Mass = mass;
        ApplyMass(*record);
    }
}

float PhysicsServer::GetMass(BodyId body) const
{
    const BodyRecord* record = state->bodies.Get(body);
    return record != nullptr ? record->desc.Mass : 0.0f;
}

void PhysicsServer::SetUseGravity(BodyId body, bool useGravity)
{
    if (BodyRecord* record = state->bodies.Get(body)) {
        record->desc.UseGravity = useGravity;
        // Gravity on a body is worked out from the world's gravity and the body's own settings, so
        // it has to be applied again whenever one of these changes.
        ApplyGravity(*record, state->gravity);
        // Bullet does not integrate a sleeping body. Without the wake-up, a body at rest would
        // hang in place after its gravity was switched on, until something else touched it.
        record->rigid->activate(true);
    }
}

bool PhysicsServer::GetUseGravity(BodyId body) const
{
    const BodyRecord* record = state->bodies.Get(body);
    return record != nullptr && record->desc.UseGravity;
}

void PhysicsServer::SetExtraGravity(BodyId body, const Vector3& gravity)
{
    BodyRecord* record = state->bodies.Get(body);
    // Unlike the on/off switch, this takes numbers from the caller, so a vector with a NaN or
    // infinite component is refused before it reaches the desc.
    if (record != nullptr && gravity.IsFinite()) {
        record->desc.ExtraGravity = gravity;
        ApplyGravity(*record, state->gravity);
        record->rigid->activate(true);
    }
}

Vector3 PhysicsServer::GetExtraGravity(BodyId body) const
{
    const BodyRecord* record = state->bodies.Get(body);
    return record != nullptr ? record->desc.ExtraGravity : Vector3::Zero();
}

void PhysicsServer::SetVelocity(BodyId body, const Vector3& velocity)
{
    BodyRecord* record = state->bodies.Get(body);
    // A kinematic body is driven by its pose, so a velocity given to it is ignored and not stored
    // for later.
    if (record != nullptr && !record->desc.Kinematic && velocity.IsFinite()) {
        // Bullet does not apply the linear factor when a velocity is set, so it is multiplied in
        // here, component by component. With a factor of (1, 1, 0), a velocity of (3, 2, 1) is
        // stored as (3, 2, 0), and a locked axis stays still.
        record->rigid->setLinearVelocity(ToBullet(velocity) * record->rigid->getLinearFactor());
        record->rigid->activate(true);
    }
}

// The velocity has three sources, tried in this order: a character's own record, then for a
// kinematic body a value worked out for the length of the last step, then Bullet's linear velocity
// for a dynamic body. The character test must come first, or a capsule would be answered from its
// rigid body instead of from its last known motion.
Vector3 PhysicsServer::GetVelocity(BodyId body) const
{
    const BodyRecord* record = state->bodies.Get(body);
    if (record == nullptr) {
        return Vector3::Zero();
    }
    if (record->character != nullptr) {
        return record->character->velocity;
    }
    return record->desc.Kinematic ? VelocityForStep(*record, state->lastStepTime)
                                  : FromBullet(record->rigid->getLinearVelocity());
}

void PhysicsServer::SetAngularVelocity(BodyId body, const Vector3& radiansPerSecond)
{
    BodyRecord* record = state->bodies.Get(body);
    if (record != nullptr && !record->desc.Kinematic && radiansPerSecond.IsFinite()) {
        // The angular factor plays the same part for rotation: with a factor of (0, 1, 0), a spin
        // of (1, 2, 3) is stored as (0, 2, 0), so a frozen axis can't be set turning from here.
        record->rigid->setAngularVelocity(ToBullet(radiansPerSecond) * record->rigid->getAngularFactor());
        record->rigid->activate(true);
    }
}

Vector3 PhysicsServer::GetAngularVelocity(BodyId body) const
{
    const BodyRecord* record = state->bodies.Get(body);
    return record != nullptr ? FromBullet(record->rigid->getAngularVelocity()) : Vector3::Zero();
}

void PhysicsServer::AddForce(BodyId body, const Vector3& force, ForceMode mode)
{
    if (BodyRecord* record = state->bodies.Get(body)) {
        // The namespace is spelled out because the plain name would find this method and not the
        // free function.
        PhysicsInternal::AddForce(*record, force, mode);
    }
}

void PhysicsServer::SetCollisionDetection(BodyId body, CollisionDetectionMode mode)
{
    if (BodyRecord* record = state->bodies.Get(body)) {
        record->desc.Detection = mode;
        ApplyDetection(*record);
    }
}

CollisionDetectionMode PhysicsServer::GetCollisionDetection(BodyId body) const
{
    const BodyRecord* record = state->bodies.Get(body);
    return record != nullptr ? record->desc.Detection : CollisionDetectionMode::Discrete;
}

void PhysicsServer::SetFreezeRotation(BodyId body, uint8_t axes)
{
    if (BodyRecord* record = state->bodies.Get(body)) {
        // Bits outside the known axes are dropped before the value is stored, so the desc holds
        // nothing but valid flags.
        record->desc.FreezeRotation = static_cast<uint8_t>(axes & FreezeRotationAll);
        // The same call that applies a new mass also applies the frozen axes, so both settings go
        // through ApplyMass and neither overwrites the other.
        ApplyMass(*record);
    }
}

void PhysicsServer::SetDamping(BodyId body, float drag, float angularDrag)
{
    BodyRecord* record = state->bodies.Get(body);
    // Both numbers must be finite or neither is taken; there is no half-applied damping.
    if (record != nullptr && std::isfinite(drag) && std::isfinite(angularDrag)) {
        record->desc.Drag = drag;
        record->desc.AngularDrag = angularDrag;
        // The desc keeps the values as given, while Bullet works with a fraction from 0 to 1. A
        // drag of 1.5 is remembered as 1.5 and simulated as 1.
        record->rigid->setDamping(std::clamp(drag, 0.0f, 1.0f), std::clamp(angularDrag, 0.0f, 1.0f));
    }
}

bool PhysicsServer::IsSleeping(BodyId body) const
{
    const BodyRecord* record = state->bodies.Get(body);
    // Bullet's activity flag counts for ordinary dynamic bodies alone. A kinematic body, or one
    // that is flying swept at the moment, is reported awake whatever that flag says.
    return record != nullptr && !record->desc.Kinematic && !record->swept && !record->rigid->isActive();
}

void PhysicsServer::SetSweptFlight(BodyId body, bool swept)
{
    BodyRecord* record = state->bodies.Get(body);
    if (record != nullptr && record->character == nullptr) {
        state->SetSweptFlight(*record, swept);
    }
}

bool PhysicsServer::IsSweptFlight(BodyId body) const
{
    const BodyRecord* record = state->bodies.Get(body);
    // Tells what was asked for, kept in the desc. The record's swept flag, read by IsFlyingSwept,
    // is the present state, and the two can differ.
    return record != nullptr && record->desc.SweptFlight;
}

bool PhysicsServer::IsFlyingSwept(BodyId body) const
{
    const BodyRecord* record = state->bodies.Get(body);
    return record != nullptr && record->swept;
}

void PhysicsServer::WakeUp(BodyId body)
{
    if (BodyRecord* record = state->bodies.Get(body)) {
        record->rigid->activate(true);
    }
}

uint64_t PhysicsServer::GetBodyUserData(BodyId body) const
{
    const BodyRecord* record = state->bodies.Get(body);
    return record != nullptr ? record->desc.UserData : 0;
}

const std::vector<BodyId>& PhysicsServer::GetMovedBodies() const
{
    // The list belongs to the state and is handed out by reference, so read or copy it before the
    // next step.
    return state->movedBodies;
}

ColliderId PhysicsServer::CreateCollider(const ColliderDesc& desc, BodyId body)
{
    BodyRecord* owner = state->bodies.Get(body);
    // A null body and a dead one are told apart. Null asks for a static collider; a stale handle,
    // or the body of a character, gets a null id and no collider. Without this test a stale handle
    // would quietly leave a static collider in the world.
    if (!body.IsNull() && (owner == nullptr || owner->character != nullptr)) {
        return {};
    }
    ColliderDesc usable = desc;
    if (!UsablePose(usable.Position, usable.Rotation)) {
        // As with bodies, an unusable pose is replaced as a whole and the collider is still made.
        usable.Position = Vector3::Zero();
        usable.Rotation = Quaternion::Identity();
    }
    usable.Rotation = usable.Rotation.Normalized();
    return state->AddCollider(usable, owner).id;
}

void PhysicsServer::DestroyCollider(ColliderId collider)
{
    ColliderRecord* record = state->colliders.Get(collider);
    // A character's record points to its collider, and GetCharacterCollider follows that pointer
    // without a check. Removing the capsule's collider here would leave it dangling, so such a
    // collider goes only with its character.
    if (record != nullptr && (record->body == nullptr || record->body->character == nullptr)) {
        state->RemoveCollider(*record);
    }
}

bool PhysicsServer::IsAlive(ColliderId collider) const
{
    return state->colliders.Get(collider) != nullptr;
}

void PhysicsServer::SetColliderEnabled(ColliderId collider, bool enabled)
{
    // Enabling, layer and material are open to a character's collider too, as they leave the
    // capsule's size and place alone; trigger, shape and pose are not.
    if (ColliderRecord* record = state->colliders.Get(collider)) {
        state->SetEnabled(*record, enabled);
    }
}

bool PhysicsServer::IsColliderEnabled(ColliderId collider) const
{
    const ColliderRecord* record = state->colliders.Get(collider);
    return record != nullptr && record->desc.Enabled;
}

void PhysicsServer::SetColliderTrigger(ColliderId collider, bool trigger)
{
    ColliderRecord* record = state->colliders.Get(collider);
    if (record != nullptr && (record->body == nullptr || record->body->character == nullptr)) {
        state->SetTrigger(*record, trigger);
    }
}

bool PhysicsServer::IsTrigger(ColliderId collider) const
{
    const ColliderRecord* record = state->colliders.Get(collider);
    return record != nullptr && record->desc.Trigger;
}

void PhysicsServer::SetColliderLayer(ColliderId collider, int layer)
{
    if (ColliderRecord* record = state->colliders.Get(collider)) {
        state->SetLayer(*record, layer);
    }
}

int PhysicsServer::GetColliderLayer(ColliderId collider) const
{
    const ColliderRecord* record = state->colliders.Get(collider);
    return record != nullptr ? record->desc.Layer : 0;
}

void PhysicsServer::SetColliderShape(ColliderId collider, const ShapeDesc& shape)
{
    ColliderRecord* record = state->colliders.Get(collider);
    // A capsule is resized through SetCharacterShape, which works on the character's record and so
    // keeps the radius, height and centre in one place.
    if (record != nullptr && (record->body == nullptr || record->body->character == nullptr)) {
        state->SetShape(*record, shape);
    }
}

void PhysicsServer::SetColliderMaterial(ColliderId collider, const PhysicMaterial& material)
{
    if (ColliderRecord* record = state->colliders.Get(collider)) {
        state->SetMaterial(*record, material);
    }
}

PhysicMaterial PhysicsServer::GetColliderMaterial(ColliderId collider) const
{
    const ColliderRecord* record = state->colliders.Get(collider);
    return record != nullptr ? record->desc.Material : PhysicMaterial{};
}

void PhysicsServer::SetColliderPose(ColliderId collider, const Vector3& position, const Quaternion& rotation)
{
    ColliderRecord* record = state->colliders.Get(collider);
    if (record != nullptr && UsablePose(position, rotation) &&
        (record->body == nullptr || record->body->character == nullptr)) {
        state->SetPose(*record, position, rotation);
    }
}

BodyId PhysicsServer::GetColliderBody(ColliderId collider) const
{
    const ColliderRecord* record = state->colliders.Get(collider);
    // A static collider and a dead handle both give a null id; IsAlive tells them apart. A
    // character's collider gives the id of the character's body.
    return record != nullptr && record->body != nullptr ? record->body->id : BodyId{};
}

uint64_t PhysicsServer::GetColliderUserData(ColliderId collider) const
{
    const ColliderRecord* record = state->colliders.Get(collider);
    return record != nullptr ? record->desc.UserData : 0;
}

WorldBounds PhysicsServer::GetColliderBounds(ColliderId collider) const
{
    const ColliderRecord* record = state->colliders.Get(collider);
    if (record == nullptr) {
        return {};
    }
    btVector3 min;
    btVector3 max;
    // The box is worked out on each call from the shape at its present world transform, so it
    // already reflects a pose that was set since the last step. It is aligned to the world axes
    // and therefore changes size as the collider turns.
    record->shape->getAabb(state->WorldTransform(*record), min, max);
    return {FromBullet(min), FromBullet(max)};
}

void PhysicsServer::IgnoreCollision(ColliderId a, ColliderId b, bool ignore)
{
    ColliderRecord* recordA = state->colliders.Get(a);
    ColliderRecord* recordB = state->colliders.Get(b);
    // The pair is changed only when both colliders are alive.
    if (recordA != nullptr && recordB != nullptr) {
        state->SetIgnore(*recordA, *recordB, ignore);
    }
}

bool PhysicsServer::IsIgnoring(ColliderId a, ColliderId b) const
{
    const ColliderRecord* recordA = state->colliders.Get(a);
    const ColliderRecord* recordB = state->colliders.Get(b);
    return recordA != nullptr && recordB != nullptr && recordA->Ignores(*recordB);
}

CharacterId PhysicsServer::CreateCharacter(const CharacterDesc& desc)
{
    CharacterDesc usable = desc;
    if (!usable.Position.IsFinite() || !usable.Centre.IsFinite()) {
        usable.Position = Vector3::Zero();
        // Half the height up, the default centre puts the foot of the capsule at its position: a
        // height of 1.8 gives a centre at 0.9 and a capsule from 0 to 1.8. Position and centre are
        // reset together even if only one of them was bad.
        usable.Centre = {0.0f, usable.Height * 0.5f, 0.0f};
    }
    return state->AddCharacter(usable).id;
}

void PhysicsServer::DestroyCharacter(CharacterId character)
{
    if (CharacterRecord* record = state->characters.Get(character)) {
        state->RemoveCharacter(*record);
    }
}

bool PhysicsServer::IsAlive(CharacterId character) const
{
    return state->characters.Get(character) != nullptr;
}

ColliderId PhysicsServer::GetCharacterCollider(CharacterId character) const
{
    const CharacterRecord* record = state->characters.Get(character);
    return record != nullptr ? record->collider->id : ColliderId{};
}

MotionResult PhysicsServer::MoveCharacter(CharacterId character, const Vector3& delta, float deltaTime)
{
    CharacterRecord* record = state->characters.Get(character);
    if (record == nullptr) {
        return {};
    }
    // Qualified for the same reason as AddForce: the plain name would find this method.
    return PhysicsInternal::MoveCharacter(*state, *record, delta, deltaTime);
}

void PhysicsServer::SetCharacterPosition(CharacterId character, const Vector3& position)
{
    CharacterRecord* record = state->characters.Get(character);
    if (record != nullptr && position.IsFinite()) {
        PlaceCharacter(*state, *record, position);
    }
}

Vector3 PhysicsServer::GetCharacterPosition(CharacterId character) const
{
    const CharacterRecord* record = state->characters.Get(character);
    return record != nullptr ? CharacterPosition(*record) : Vector3::Zero();
}

Vector3 PhysicsServer::GetCharacterVelocity(CharacterId character) const
{
    const CharacterRecord* record = state->characters.Get(character);
    return record != nullptr ? record->velocity : Vector3::Zero();
}

bool PhysicsServer::IsGrounded(CharacterId character) const
{
    // Grounded is one bit of the flags kept on the record and not a fresh probe of the ground. It
    // therefore stays as it was until something updates those flags, even if the floor has gone in
    // the meantime.
    return (GetCharacterFlags(character) & MotionBelow) != 0;
}

uint8_t PhysicsServer::GetCharacterFlags(CharacterId character) const
{
    const CharacterRecord* record = state->characters.Get(character);
    return record != nullptr ? record->flags : static_cast<uint8_t>(MotionNone);
}

void PhysicsServer::SetCharacterShape(CharacterId character, float radius, float height, const Vector3& centre)
{
    CharacterRecord* record = state->characters.Get(character);
    if (record != nullptr && centre.IsFinite()) {
        state->SetCharacterShape(*record, radius, height, centre);
    }
}

const std::vector<MotionBump>& PhysicsServer::GetCharacterBumps(CharacterId character) const
{
    const CharacterRecord* record = state->characters.Get(character);
    // The reference points into the character's record, so it must not be kept once the character
    // is destroyed.
    return record != nullptr ? record->bumps : NoBumps;
}

bool PhysicsServer::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, QueryHit& hit,
                            const QueryFilter& filter) const
{
    // A bad origin ends the call before the search, with hit left untouched; read hit only after a
    // true result. The queries take queryableSwept beside the Bullet world, and a new query needs
    // both to search what its neighbours search.
    return origin.IsFinite() && PhysicsInternal::Raycast(state->bullet.World(), state->queryableSwept, origin,
                                                         direction, maxDistance, hit, filter);
}

int PhysicsServer::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                              std::vector<QueryHit>& hits, const QueryFilter& filter) const
{
    // Cleared before the origin is checked, so a refused ray leaves an empty list and not the hits
    // of an earlier call.
    hits.clear();
    return origin.IsFinite() ? PhysicsInternal::RaycastAll(state->bullet.World(), state->queryableSwept, origin,
                                                           direction, maxDistance, hits, filter)
                             : 0;
}

bool PhysicsServer::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                               QueryHit& hit, const QueryFilter& filter) const
{
    return origin.IsFinite() && PhysicsInternal::SphereCast(state->bullet.World(), state->queryableSwept, origin,
                                                            radius, direction, maxDistance, hit, filter);
}

int PhysicsServer::OverlapSphere(const Vector3& centre, float radius, std::vector<ColliderId>& colliders,
                                 const QueryFilter& filter) const
{
    return PhysicsInternal::OverlapSphere(state->bullet.World(), state->queryableSwept, centre, radius, colliders,
                                          filter);
}

const std::vector<ContactEvent>& PhysicsServer::GetContactEvents() const
{
    // The reference follows the state's own list: after ClearEvents or TakeEvents it shows an
    // empty one.
    return state->contactEvents;
}

const std::vector<TriggerEvent>& PhysicsServer::GetTriggerEvents() const
{
    return state->triggerEvents;
}

void PhysicsServer::ClearEvents()
{
    state->contactEvents.clear();
    state->triggerEvents.clear();
}

void PhysicsServer::TakeEvents(std::vector<ContactEvent>& contacts, std::vector<TriggerEvent>& triggers)
{
    // The caller's vectors become the state's new lists, so they must be empty first, or old
    // events would be handed out again. If the state holds 3 contacts and the caller's vector 5
    // old ones, the caller ends up with the 3 and the state with an empty list that keeps the old
    // capacity.
    contacts.clear();
    triggers.clear();
    contacts.swap(state->contactEvents);
    triggers.swap(state->triggerEvents);
}

} // namespace Engine
