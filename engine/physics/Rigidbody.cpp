/*
 * Keeps one server body in step with the component's public fields and transform, and copies the
 * simulated pose back. `pushed` holds the values last sent, so a push calls the server just for
 * what differs, and a transform stamp does the same for the pose. AddToWorld sets the world and id
 * that the server calls elsewhere rely on, and RemoveFromWorld clears both. Setters store the
 * field first and push at once if a body exists; otherwise they leave it at that.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Rigidbody::~Rigidbody()
{
    // See ~Collider: only for an object freed without its hooks.
    if (world != nullptr) {
        // The body goes while `id` still names it. DeliverNow is not called on this path, unlike
        // in RemoveFromWorld.
        world->Server().DestroyBody(id);
        world->Unregister(*this);
    }
}

void Rigidbody::OnEnabled()
{
    // True means the body was just made in another world, or there is no world to be in; either
    // way nothing is left to resume.
    if (FollowScene()) {
        return;
    }
    if (IsInWorld()) {
        // Undoes the hold from OnDisabled: a body with IsKinematic false was sent true there and
        // becomes dynamic again here.
        world->Server().SetKinematic(id, IsKinematic);
        pushed.IsKinematic = IsKinematic;
        PushChanges();
    }
}

void Rigidbody::OnDisabled()
{
    // Held still and kept, so that pooled objects switch on and off without
    // making a new body.
    if (IsInWorld()) {
        world->Server().SetKinematic(id, true);
        // The public IsKinematic keeps the user's choice; only the sent value changes, so the next
        // push compares with what the server really has.
        pushed.IsKinematic = true;
    }
}

void Rigidbody::OnDestroyed()
{
    // Tests `world` rather than IsInWorld, so a registered component with a null id is
    // unregistered too.
    if (world != nullptr) {
        RemoveFromWorld();
    }
}

void Rigidbody::AddToWorld(PhysicsWorld& target)
{
    // Must come before PushSettings and AdoptColliders, which both read `world`.
    world = &target;
    target.Register(*this);
    BodyDesc desc;
    desc.Position = GetTransform().GetPosition();
    desc.Rotation = GetTransform().GetRotation();
    desc.UserData = PhysicsWorld::UserDataOf(*this);
    // Known at once, so that a body of swept flight never enters Bullet's world.
    desc.SweptFlight = SweptFlight;
    pushed.SweptFlight = SweptFlight;
    id = target.Server().CreateBody(desc);
    // The description already carried this pose, so its stamp is recorded to keep PushChanges from
    // sending it again.
    pushed.Stamp = GetTransform().GetWorldStamp();
    PushSettings();
    AdoptColliders();
}

void Rigidbody::RemoveFromWorld()
{
    // Kept in a local because `world` is cleared before DeliverNow: callbacks run there already
    // find this rigidbody out of the world.
    PhysicsWorld* from = world;
    from->Server().DestroyBody(id);
    from->Unregister(*this);
    world = nullptr;
    id = {};
    from->DeliverNow();
}

// Colliders below that entered the world before this body did join it.
void Rigidbody::AdoptColliders()
{
    for (Collider* collider : GetSceneObject()->GetComponentsInChildren<Collider>(true)) {
        // Takes only colliders in the same world that have no body yet and whose parent lookup
        // ends at this rigidbody; those under a nested rigidbody stay with that one.
        if (collider->IsInWorld() && collider->world == world && collider->GetAttachedRigidbody() == nullptr &&
            collider->GetSceneObject()->GetComponentInParent<Rigidbody>() == this) {
            collider->Rehome();
        }
    }
}

void Rigidbody::PushChanges()
{
    // A switched-off object's body is held still with its colliders off (a
    // pool's idle shots): switching it on again pushes what changed meanwhile.
    if (!IsInWorld() || !GetSceneObject()->IsActiveInHierarchy()) {
        return;
    }
    // A move to another world made a new body at the current pose, so there is nothing more to
    // push.
    if (FollowScene()) {
        return;
    }
    PushSettings();
    // ReadBack stores the stamp of its own write, so a difference here means something else moved
    // the transform.
    if (GetTransform().GetWorldStamp() != pushed.Stamp) {
        PushPose();
    }
}

bool Rigidbody::FollowScene()
{
    return PhysicsWorld::FollowScene(*this);
}

void Rigidbody::PushPose()
{
    const Transform& transform = GetTransform();
    world->Server().SetBodyPose(id, transform.GetPosition(), transform.GetRotation());
    pushed.Stamp = transform.GetWorldStamp();
}

void Rigidbody::PushSettings()
{
    PhysicsServer& server = world->Server();
    // A disabled body counts as held, so a push made meanwhile (say, SetIsKinematic(false)) still
    // leaves it kinematic on the server.
    const bool held = !IsActiveAndEnabled();
    if (Mass != pushed.Mass) {
        server.SetMass(id, Mass);
        pushed.Mass = Mass;
    }
    // One server call takes both values, so a change in either sends both.
    if (Drag != pushed.Drag || AngularDrag != pushed.AngularDrag) {
        server.SetDamping(id, Drag, AngularDrag);
        pushed.Drag = Drag;
        pushed.AngularDrag = AngularDrag;
    }
    if (UseGravity != pushed.UseGravity || ExtraGravity != pushed.ExtraGravity) {
        server.SetUseGravity(id, UseGravity);
        server.SetExtraGravity(id, ExtraGravity);
        pushed.UseGravity = UseGravity;
        pushed.ExtraGravity = ExtraGravity;
    }
    if (CollisionDetection != pushed.CollisionDetection) {
        server.SetCollisionDetection(id, CollisionDetection);
        pushed.CollisionDetection = CollisionDetection;
    }
    if (FreezeRotation != pushed.FreezeRotation) {
        server.SetFreezeRotation(id, FreezeRotation ? FreezeRotationAll : FreezeNone);
        pushed.FreezeRotation = FreezeRotation;
    }
    if (SweptFlight != pushed.SweptFlight) {
        server.SetSweptFlight(id, SweptFlight);
        pushed.SweptFlight = SweptFlight;
    }
    if (const bool kinematic = IsKinematic || held; kinematic != pushed.IsKinematic) {
        server.SetKinematic(id, kinematic);
        pushed.IsKinematic = kinematic;
    }
}

// The stamp is taken after the transform is written; taken before, the next PushChanges would see
// a move and teleport the body to where it already is.
void Rigidbody::ReadBack()
{
    const PhysicsServer& server = world->Server();
    GetTransform().SetPositionAndRotation(server.GetBodyPosition(id), server.GetBodyRotation(id));
    pushed.Stamp = GetTransform().GetWorldStamp();
}

Vector3 Rigidbody::GetVelocity() const
{
    return IsInWorld() ? world->Server().GetVelocity(id) : Vector3::Zero();
}

// Does nothing outside a world: the velocity is not kept for later. Settings go first so that a
// field written directly just before, such as IsKinematic, reaches the server ahead of the
// velocity.
void Rigidbody::SetVelocity(const Vector3& velocity)
{
    if (IsInWorld()) {
        PushSettings();
        world->Server().SetVelocity(id, velocity);
    }
}

Vector3 Rigidbody::GetAngularVelocity() const
{
    return IsInWorld() ? world->Server().GetAngularVelocity(id) : Vector3::Zero();
}

void Rigidbody::SetAngularVelocity(const Vector3& radiansPerSecond)
{
    if (IsInWorld()) {
        PushSettings();
        world->Server().SetAngularVelocity(id, radiansPerSecond);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode)
{
    if (IsInWorld()) {
        // The force depends on the current mass: an impulse of 10 after Mass went from 1 to 2
        // should add a speed of 5, not 10, so the new mass is sent first.
        PushSettings();
        world->Server().AddForce(id, force, mode);
    }
}

void Rigidbody::SetIsKinematic(bool kinematic)
{
    IsKinematic = kinematic;
    if (IsInWorld()) {
        PushSettings();
    }
}

void Rigidbody::SetUseGravity(bool useGravity)
{
    UseGravity = useGravity;
    if (IsInWorld()) {
        PushSettings();
    }
}

void Rigidbody::SetMass(float mass)
{
    Mass = mass;
    if (IsInWorld()) {
        PushSettings();
    }
}

void Rigidbody::SetExtraGravity(const Vector3& gravity)
{
    ExtraGravity = gravity;
    if (IsInWorld()) {
        PushSettings();
    }
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode)
{
    CollisionDetection = mode;
    if (IsInWorld()) {
        PushSettings();
    }
}

void Rigidbody::SetFreezeRotation(bool freeze)
{
    FreezeRotation = freeze;
    if (IsInWorld()) {
        PushSettings();
    }
}

void Rigidbody::SetSweptFlight(bool swept)
{
    SweptFlight = swept;
    if (IsInWorld()) {
        PushSettings();
    }
}

Vector3 Rigidbody::GetPosition() const
{
    // In a world this is the body's position, which lags behind a transform moved since the last
    // push.
    return IsInWorld() ? world->Server().GetBodyPosition(id) : GetTransform().GetPosition();
}

bool Rigidbody::IsSleeping() const
{
    return IsInWorld() && world->Server().IsSleeping(id);
}

void Rigidbody::WakeUp()
{
    if (IsInWorld()) {
        world->Server().WakeUp(id);
    }
}

} // namespace Engine
