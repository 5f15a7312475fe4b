/*
 * Moves a kinematic capsule held by the physics server: Move sends pending changes, has the server
 * sweep the capsule, writes the resulting position to the transform, then reports the surfaces hit
 * to the object's components. The inherited pushed record holds what the server was last told, so
 * PushChanges sends only differences.
 */
#include "engine/physics/CharacterMotion.h"

#include "engine/core/Runtime.h"
#include "engine/physics/MotionHit.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ComponentDelivery.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

float FrameTime()
{
    // Without a runtime the fixed step stands in, so a move still has a time to work out its
    // velocity from.
    return Runtime::TryCurrent() != nullptr ? Time::DeltaTime() : FrameClock::FixedStep;
}

} // namespace

CharacterMotion::~CharacterMotion()
{
    // Covers an object freed while still in a world; unlike RemoveFromWorld it delivers no events.
    // Clearing world also keeps the base destructor, which runs next, from destroying the collider
    // a second time.
    if (world != nullptr) {
        world->Server().DestroyCharacter(character);
        world->UnregisterFreed(*this);
        world = nullptr;
    }
}

ShapeDesc CharacterMotion::MakeShape(const Vector3& lossyScale) const
{
    const Vector3 scale = AbsoluteScale(lossyScale);
    return ShapeDesc::Capsule(Radius * std::max(scale.x, scale.z), Height * scale.y,
                              Vector3::Scale(Centre, lossyScale));
}

CharacterDesc CharacterMotion::Describe() const
{
    CharacterDesc desc;
    desc.Position = GetTransform().GetPosition();
    desc.Radius = pushed.Shape.Radius;
    desc.Height = pushed.Shape.Height;
    desc.Centre = pushed.Shape.Centre;
    desc.SkinWidth = SkinWidth;
    desc.SlopeLimit = SlopeLimit;
    desc.Layer = pushed.Layer;
    desc.Enabled = pushed.Enabled;
    desc.Material = GetMaterialValues();
    desc.UserData = PhysicsWorld::UserDataOf(*this);
    return desc;
}

void CharacterMotion::AddToWorld(PhysicsWorld& target)
{
    world = &target;
    target.Register(*this);
    // Describe reads shape, layer and enabled state from pushed, so these are filled in before
    // CreateCharacter.
    pushed.Scale = GetTransform().GetLossyScale();
    pushed.Shape = MakeShape(pushed.Scale);
    pushed.Layer = GetSceneObject()->GetLayer();
    pushed.Material = Material;
    pushed.Stamp = GetTransform().GetWorldStamp();
    pushed.Enabled = IsActiveAndEnabled();
    character = target.Server().CreateCharacter(Describe());
    // With the character's own collider id stored here, inherited calls that take id, such as the
    // layer and material pushes, reach the capsule.
    id = target.Server().GetCharacterCollider(character);
}

void CharacterMotion::RemoveFromWorld()
{
    PhysicsWorld* from = world;
    from->Server().DestroyCharacter(character);
    from->Unregister(*this);
    world = nullptr;
    id = {};
    character = {};
    from->DeliverNow();
}

void CharacterMotion::PushChanges()
{
    if (!IsInWorld() || FollowScene()) {
        return;
    }
    PushLayerAndMaterial();
    PhysicsServer& server = world->Server();
    const uint64_t stamp = GetTransform().GetWorldStamp();
    // A new stamp here means something other than Move changed the transform, since Move records
    // the stamp of its own write.
    if (stamp != pushed.Stamp) {
        pushed.Stamp = stamp;
        pushed.Scale = GetTransform().GetLossyScale();
        server.SetCharacterPosition(character, GetTransform().GetPosition());
    }
    const ShapeDesc shape = MakeShape(pushed.Scale);
    if (!(shape == pushed.Shape)) {
        pushed.Shape = shape;
        server.SetCharacterShape(character, shape.Radius, shape.Height, shape.Centre);
    }
    PushEnabled();
}

void CharacterMotion::SetRadius(float radius)
{
    Radius = radius;
    ApplyShapeFields();
}

void CharacterMotion::SetHeight(float height)
{
    Height = height;
    ApplyShapeFields();
}

uint8_t CharacterMotion::Move(const Vector3& delta)
{
    const float frameTime = FrameTime();
    if (!IsInWorld() || !IsActiveAndEnabled()) {
        // Out of the world or disabled, the whole delta is applied without a sweep. A delta of 0.1
        // along x over 0.02 s gives a velocity of 5; a zero frame time gives zero instead of a
        // division by it.
        GetTransform().SetPosition(GetTransform().GetPosition() + delta);
        velocity = frameTime > 0.0f ? delta / frameTime : Vector3::Zero();
        flags = MotionNone;
        return flags;
    }
    // The sweep runs on the server's copy, so a new position or size has to reach it first.
    PushChanges();
    const MotionResult result = world->Server().MoveCharacter(character, delta, frameTime);
    GetTransform().SetPosition(result.Position);
    // Without this, the next PushChanges would take the move's own result for an outside change
    // and send it back.
    pushed.Stamp = GetTransform().GetWorldStamp();
    velocity = result.Velocity;
    flags = result.Flags;
    DeliverBumps();
    return flags;
}

void CharacterMotion::DeliverBumps()
{
    // A bump handler may move the capsule again, which replaces the list: copy it.
    std::array<MotionBump, 8> bumps;
    const std::vector<MotionBump>& found = world->Server().GetCharacterBumps(character);
    // With ten bumps found, count is 8 and the last two go unreported.
    const size_t count = std::min(found.size(), bumps.size());
    std::copy_n(found.begin(), count, bumps.begin());
    for (size_t i = 0; i < count; ++i) {
        Collider* other = PhysicsWorld::ColliderFrom(bumps[i].UserData);
        if (other == nullptr) {
            continue;
        }
        MotionHit hit;
        hit.Motion = this;
        hit.HitCollider = other;
        hit.HitRigidbody = other->GetAttachedRigidbody();
        // For a collider on a child of a rigidbody, this is the rigidbody's object, not the child.
        hit.HitObject = hit.HitRigidbody != nullptr ? hit.HitRigidbody->GetSceneObject() : other->GetSceneObject();
        hit.Point = bumps[i].Point;
        hit.Normal = bumps[i].Normal;
        hit.MoveDirection = bumps[i].MoveDirection;
        hit.MoveLength = bumps[i].MoveLength;
        PhysicsInternal::SendToComponents(*GetSceneObject(), "OnMotionBump",
                                          [&](Component& c) { ComponentHooks::MotionBump(c, hit); });
    }
}

} // namespace Engine
