#include "engine/physics/internal/CharacterMover.h"

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/WorldQueries.h"
#include "engine/physics/internal/WorldState.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <cmath>

namespace Engine::PhysicsInternal {

namespace {

constexpr int SlideIterations = 4;
constexpr int PushOutIterations = 4;
// Overlaps shallower than this are left alone, so a capsule standing on the
// ground is not nudged up by rounding.
constexpr float PenetrationSlop = 1e-3f;
constexpr float ShortestMove = 1e-6f;

// Finds the deepest overlap of the capsule with what it may meet.
class PenetrationCollector : public btCollisionWorld::ContactResultCallback {
public:
    explicit PenetrationCollector(const ColliderRecord& mover) : mover(mover), self(*mover.body->rigid) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return &object != &self && MoverMayMeet(mover, object);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int index0,
                             const btCollisionObjectWrapper* wrapper1, int, int index1) override
    {
        const bool selfFirst = wrapper0->getCollisionObject() == &self;
        const btCollisionObject& other = *(selfFirst ? wrapper1 : wrapper0)->getCollisionObject();
        const ColliderRecord* collider = ResolveCollider(other, selfFirst ? index1 : index0);
        if (collider == nullptr || collider->desc.Trigger || !collider->desc.Enabled ||
            !MoverMayMeet(mover, *collider) || point.getDistance() >= deepest) {
            return 0;
        }
        deepest = point.getDistance();
        // Bullet's normal points from the second object toward the first.
        push = selfFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        return 0;
    }

    float deepest = 0.0f;
    btVector3 push{0, 0, 0};

private:
    const ColliderRecord& mover;
    const btCollisionObject& self;
};

// Surfaces too steep to walk on are treated as upright: sliding along them and
// being pushed out of them never changes the capsule's height, where the
// slight tilt of a computed normal would make it creep.
Vector3 Upright(const Vector3& normal)
{
    const Vector3 flat{normal.x, 0.0f, normal.z};
    return flat.SqrMagnitude() > 1e-12f ? flat.Normalized() : normal;
}

uint8_t Classify(const Vector3& normal, float slopeLimitDegrees)
{
    const float cosine = std::cos(slopeLimitDegrees * Mathf::Deg2Rad);
    if (normal.y >= cosine) {
        return MotionBelow;
    }
    return normal.y <= -cosine ? MotionAbove : MotionSides;
}

void PlaceCapsule(WorldState& state, CharacterRecord& character, const btVector3& centre, bool teleport)
{
    state.SetBodyPose(*character.body, btTransform(btQuaternion::getIdentity(), centre), teleport);
}

// Pushes the capsule out of what it overlaps; `clear` tells whether it ends
// where nothing overlaps it.
btVector3 PushOut(WorldState& state, CharacterRecord& character, btVector3 centre, bool& clear)
{
    btRigidBody& self = *character.body->rigid;
    clear = false;
    for (int i = 0; i < PushOutIterations; ++i) {
        self.setWorldTransform(btTransform(btQuaternion::getIdentity(), centre));
        PenetrationCollector collector(*character.collider);
        state.bullet.World().contactTest(&self, collector);
        if (collector.deepest > -PenetrationSlop) {
            clear = true;
            break;
        }
        Vector3 push = FromBullet(collector.push);
        if (Classify(push, character.desc.SlopeLimit) == MotionSides) {
            push = Upright(push);
        }
        centre += ToBullet(push * -collector.deepest);
    }
    return centre;
}

bool SweepStep(WorldState& state, CharacterRecord& character, btVector3& centre, Vector3& remaining)
{
    const float length = remaining.Magnitude();
    const Vector3 direction = remaining / length;
    const btTransform from(btQuaternion::getIdentity(), centre);
    const btTransform to(btQuaternion::getIdentity(), centre + ToBullet(remaining));
    QueryFilter filter;
    filter.LayerMask = character.collider->layerMask;
    filter.IncludeTriggers = false;
    SweepHit hit;
    const auto& shape = static_cast<const btConvexShape&>(*character.collider->shape);
    if (!SweepConvex(state.bullet.World(), shape, from, to, filter, character.collider, hit)) {
        centre += ToBullet(remaining);
        remaining = Vector3::Zero();
        return false;
    }
    const float travel = std::max(0.0f, hit.Fraction * length - character.desc.SkinWidth);
    centre += ToBullet(direction * travel);
    MotionBump bump;
    bump.Collider = hit.Hit.Collider;
    bump.Body = hit.Hit.Body;
    bump.UserData = hit.Hit.UserData;
    bump.Point = hit.Hit.Point;
    bump.Normal = hit.Hit.Normal;
    bump.MoveDirection = direction;
    bump.MoveLength = length;
    character.bumps.push_back(bump);
    const uint8_t side = Classify(hit.Hit.Normal, character.desc.SlopeLimit);
    character.flags |= side;
    const Vector3 slideNormal = side == MotionSides ? Upright(hit.Hit.Normal) : hit.Hit.Normal;
    remaining = Vector3::ProjectOnPlane(direction * (length - travel), slideNormal);
    return true;
}

// Sweeps and slides, with a push out of overlaps before (unless it is known
// to stand clear) and after; returns whether it ends clear.
bool SlideAndPushOut(WorldState& state, CharacterRecord& character, btVector3& centre, const Vector3& delta)
{
    bool clear = character.settled;
    if (!clear) {
        centre = PushOut(state, character, centre, clear);
    }
    Vector3 remaining = delta;
    bool moved = false;
    for (int i = 0; i < SlideIterations && remaining.SqrMagnitude() > ShortestMove * ShortestMove; ++i) {
        moved = true;
        if (!SweepStep(state, character, centre, remaining)) {
            break;
        }
    }
    if (!moved && clear) {
        return true; // where the first push out left it, nothing overlaps
    }
    centre = PushOut(state, character, centre, clear);
    return clear;
}

} // namespace

Vector3 CharacterPosition(const CharacterRecord& character)
{
    return FromBullet(character.body->rigid->getWorldTransform().getOrigin()) - character.desc.Centre;
}

MotionResult MoveCharacter(WorldState& state, CharacterRecord& character, const Vector3& delta, float deltaTime)
{
    const Vector3 start = CharacterPosition(character);
    character.bumps.clear();
    character.flags = MotionNone;
    const bool still = !delta.IsFinite() || delta.SqrMagnitude() <= ShortestMove * ShortestMove;
    if (still && character.settled) {
        // Nothing asks it to move and nothing has come near: the sweeps would
        // find what they found last time.
        character.velocity = Vector3::Zero();
        return {character.flags, start, character.velocity};
    }
    btVector3 centre = ToBullet(start + character.desc.Centre);
    bool clear = false;
    if (character.collider->desc.Enabled && delta.IsFinite()) {
        clear = SlideAndPushOut(state, character, centre, delta);
    } else if (delta.IsFinite()) {
        centre += ToBullet(delta);
    }
    PlaceCapsule(state, character, centre, false);
    character.settled = clear;
    const Vector3 end = CharacterPosition(character);
    character.velocity = deltaTime > 0.0f ? (end - start) / deltaTime : Vector3::Zero();
    return {character.flags, end, character.velocity};
}

void PlaceCharacter(WorldState& state, CharacterRecord& character, const Vector3& position)
{
    PlaceCapsule(state, character, ToBullet(position + character.desc.Centre), true);
    character.velocity = Vector3::Zero();
    character.settled = false;
}

} // namespace Engine::PhysicsInternal
