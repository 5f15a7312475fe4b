/*
 * Keeps a collider component and its counterpart in the physics server in step. The pushed record
 * holds what the server was last told: Describe fills it when the collider enters a world, and
 * PushChanges later compares fields, layer, transform stamp and body with it and sends only the
 * differences. A change of place just queues the collider with its world, while the setters push
 * straight away. Leaving a world clears world and id before events are delivered, so callbacks
 * find the collider already out.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace Engine {

namespace {

bool SamePose(const Vector3& p0, const Quaternion& r0, const Vector3& p1, const Quaternion& r1)
{
    constexpr float Tolerance = 1e-5f;
    // A quaternion and its negative are the same rotation, hence the absolute dot product.
    // Distances are compared squared: a shift of 0.00002 is over the 0.00001 tolerance and counts
    // as a move.
    return (p0 - p1).SqrMagnitude() < Tolerance * Tolerance && std::fabs(Quaternion::Dot(r0, r1)) > 1.0f - 1e-7f;
}

Rigidbody* NearestRigidbody(const Collider& collider, const PhysicsWorld& world)
{
    Rigidbody* rigidbody = collider.GetSceneObject()->GetComponentInParent<Rigidbody>();
    // A rigidbody that is not in this same world has no body to attach to here, so the collider
    // goes in as static until Rehome puts it in again.
    return rigidbody != nullptr && rigidbody->IsInWorld() && PhysicsWorld::Of(*rigidbody) == &world ? rigidbody
                                                                                                    : nullptr;
}

} // namespace

Vector3 Collider::AbsoluteScale(const Vector3& scale)
{
    return {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
}

Collider::~Collider()
{
    // Normally gone at "when destroyed"; this covers an object freed without
    // its hooks, quietly, since nothing may be called back from here.
    if (world != nullptr) {
        world->Server().DestroyCollider(id);
        world->UnregisterFreed(*this);
    }
}

void Collider::OnPlaceChanged()
{
    if (world != nullptr) {
        world->MarkChanged(*this);
    }
}

void Collider::SetIsTrigger(bool trigger)
{
    IsTrigger = trigger;
    // Compared with pushed rather than the old field value, so a field written directly still gets
    // sent. pushed is updated before DeliverNow, so a callback setting the same value again causes
    // no second push.
    if (IsInWorld() && pushed.Trigger != trigger) {
        pushed.Trigger = trigger;
        world->Server().SetColliderTrigger(id, trigger);
        world->DeliverNow();
    }
}

void Collider::SetMaterial(std::string resourceName)
{
    Material = std::move(resourceName);
    if (IsInWorld() && pushed.Material != Material) {
        pushed.Material = Material;
        world->Server().SetColliderMaterial(id, GetMaterialValues());
    }
}

void Collider::SetCentre(const Vector3& centre)
{
    Centre = centre;
    ApplyShapeFields();
}

void Collider::ApplyShapeFields()
{
    if (IsInWorld()) {
        PushChanges();
    }
}

PhysicMaterial Collider::GetMaterialValues() const
{
    if (Material.empty()) {
        return {};
    }
    const PhysicMaterial* found = PhysicMaterial::Load(Material);
    return found != nullptr ? *found : PhysicMaterial{};
}

Rigidbody* Collider::GetAttachedRigidbody() const
{
    if (!IsInWorld()) {
        // Out of a world the hierarchy gives the answer. In one, the server's record does, which
        // leaves out a rigidbody above that was not in this world when the collider was added.
        return GetSceneObject() != nullptr ? GetSceneObject()->GetComponentInParent<Rigidbody>() : nullptr;
    }
    const PhysicsServer& server = world->Server();
    const BodyId body = server.GetColliderBody(id);
    return body.IsNull() ? nullptr : PhysicsWorld::RigidbodyFrom(server.GetBodyUserData(body));
}

WorldBounds Collider::GetBounds() const
{
    if (IsInWorld()) {
        return world->Server().GetColliderBounds(id);
    }
    // Out of a world this is an empty box at the object's position; Centre and the shape's size
    // play no part.
    const Vector3 position = GetTransform().GetPosition();
    return {position, position};
}

void Collider::OnEnabled()
{
    if (!FollowScene() && IsInWorld()) {
        PushChanges();
        // Fields written right after enabling still count.
        world->MarkChanged(*this);
    }
}

void Collider::OnDisabled()
{
    // The collider stays registered and is only switched off, so enabling it again needs no new
    // server object; OnDestroyed does the removal.
    if (IsInWorld()) {
        PushEnabled();
    }
}

void Collider::OnDestroyed()
{
    if (world != nullptr) {
        RemoveFromWorld();
    }
}

void Collider::AddToWorld(PhysicsWorld& target)
{
    world = &target;
    target.Register(*this);
    Rigidbody* rigidbody = NearestRigidbody(*this, target);
    const BodyId body = rigidbody != nullptr ? rigidbody->GetPhysicsId() : BodyId{};
    id = target.Server().CreateCollider(Describe(body, rigidbody), body);
}

void Collider::RemoveFromWorld()
{
    // RemoveFromWorld clears world before the delivery at the end, so the pointer is kept here for
    // that last call.
    PhysicsWorld* from = world;
    from->Server().DestroyCollider(id);
    from->Unregister(*this);
    world = nullptr;
    id = {};
    from->DeliverNow();
}

void Collider::SetInWorldEnabled(bool enabled)
{
    world->Server().SetColliderEnabled(id, enabled);
    // Switching off can end a trigger overlap, and the exit is reported now rather than at the
    // next step.
    if (!enabled) {
        world->DeliverNow();
    }
}

void Collider::PushEnabled()
{
    const bool enabled = IsActiveAndEnabled() && HasShape();
    if (enabled != pushed.Enabled) {
        pushed.Enabled = enabled;
        SetInWorldEnabled(enabled);
    }
}

ColliderDesc Collider::Describe(BodyId body, const Rigidbody* rigidbody)
{
    const Transform& transform = GetTransform();
    pushed.Scale = transform.GetLossyScale();
    pushed.Shape = MakeShape(pushed.Scale);
    pushed.Trigger = IsTrigger;
    pushed.Layer = GetSceneObject()->GetLayer();
    pushed.Material = Material;
    pushed.Stamp = transform.GetWorldStamp();
    pushed.Body = body;
    PoseIn(rigidbody, pushed.Position, pushed.Rotation);

    ColliderDesc desc;
    desc.Shape = pushed.Shape;
    desc.Material = GetMaterialValues();
    desc.Position = pushed.Position;
    desc.Rotation = pushed.Rotation;
    desc.Layer = pushed.Layer;
    desc.Trigger = IsTrigger;
    pushed.Enabled = IsActiveAndEnabled() && HasShape();
    desc.Enabled = pushed.Enabled;
    desc.UserData = PhysicsWorld::UserDataOf(*this);
    return desc;
}

void Collider::PoseIn(const Rigidbody* rigidbody, Vector3& position, Quaternion& rotation) const
{
    const Transform& transform = GetTransform();
    position = transform.GetPosition();
    rotation = transform.GetRotation();
    if (rigidbody == nullptr) {
        return;
    }
    // Relative to the body's unscaled frame: the server knows bodies by pose only.
    const Transform& body = rigidbody->GetTransform();
    // For a body at (10, 0, 0) turned 180 degrees about y, a collider at (12, 0, 0) has the offset
    // (2, 0, 0), which turns into the relative position (-2, 0, 0).
    const Quaternion inverse = body.GetRotation().Inverse();
    position = inverse * (position - body.GetPosition());
    rotation = inverse * rotation;
}

void Collider::PushChanges()
{
    if (!IsInWorld()) {
        return;
    }
    if (FollowScene()) {
        return;
    }
    PushLayerAndMaterial();
    SetIsTrigger(IsTrigger);
    PhysicsServer& server = world->Server();
    const uint64_t stamp = GetTransform().GetWorldStamp();
    const BodyId body = server.GetColliderBody(id);
    // A different body changes what the pose is relative to, even when the collider's own
    // transform stood still.
    if (stamp != pushed.Stamp || body != pushed.Body) {
        pushed.Stamp = stamp;
        pushed.Body = body;
        pushed.Scale = GetTransform().GetLossyScale();
        PushPose();
    }
    // Checked even with an unchanged stamp, since SetCentre and the size setters alter the shape
    // without moving the object. It follows the stamp check so that pushed.Scale is current.
    const ShapeDesc shape = MakeShape(pushed.Scale);
    if (!(shape == pushed.Shape)) {
        pushed.Shape = shape;
        server.SetColliderShape(id, shape);
    }
    // Comes last, so a collider being switched on already has its new pose and shape.
    PushEnabled();
}

bool Collider::FollowScene()
{
    return PhysicsWorld::FollowScene(*this);
}

void Collider::PushLayerAndMaterial()
{
    if (const int layer = GetSceneObject()->GetLayer(); layer != pushed.Layer) {
        pushed.Layer = layer;
        world->Server().SetColliderLayer(id, layer);
    }
    if (Material != pushed.Material) {
        // Passes the field to its own setter, which compares it with pushed and so still sends a
        // name that was written directly.
        SetMaterial(Material);
    }
}

void Collider::PushPose()
{
    PhysicsServer& server = world->Server();
    const Rigidbody* rigidbody =
        pushed.Body.IsNull() ? nullptr : PhysicsWorld::RigidbodyFrom(server.GetBodyUserData(pushed.Body));
    Vector3 position;
    Quaternion rotation;
    PoseIn(rigidbody, position, rotation);
    // A child carried along by its rigidbody gets a new stamp but keeps its relative pose, so
    // nothing is sent for it.
    if (!SamePose(position, rotation, pushed.Position, pushed.Rotation)) {
        pushed.Position = position;
        pushed.Rotation = rotation;
        server.SetColliderPose(id, position, rotation);
    }
}

void Collider::Rehome()
{
    PhysicsWorld* target = world;
    if (target == nullptr) {
        return;
    }
    // The body is chosen only when the collider is created, so changing it means leaving and
    // entering again. This ends current overlaps and assigns id anew.
    RemoveFromWorld();
    AddToWorld(*target);
}

} // namespace Engine
