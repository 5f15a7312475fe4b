/*
 * Derives a Bullet body's state from its record: the description gives mass, gravity and flags,
 * and the solid parts give inertia, sweep size and layer bits. The Apply functions overwrite what
 * they set, so they can be called again whenever the description or parts change. The Kinematic
 * flag steers most of them, so a change to it concerns motion flags, mass and detection together.
 * ApplyMass preserves the collision flags it finds, which ApplyMotionFlags chooses.
 */
#include "engine/physics/internal/BodyDynamics.h"

#include "engine/physics/internal/BulletMath.h"

#include <LinearMath/btTransformUtil.h>

#include <algorithm>

namespace Engine::PhysicsInternal {

namespace {

// Bullet treats zero mass as immovable, so a dynamic body is kept above it.
constexpr float MinimumMass = 1e-4f;
// A body engages the sweep when it moves more than this share of its inner
// radius in one step; a smaller share would miss nothing but costs sweeps.
constexpr float SweepThresholdShare = 0.5f;

// The smallest part decides, since it is the one that could slip through a wall first: parts of
// 0.5 and 0.2 give 0.2. No solid parts gives 0.
float InnerRadius(const BodyRecord& body)
{
    float radius = 0.0f;
    for (const ColliderRecord* part : body.solidParts) {
        const float partRadius = part->desc.Shape.InnerRadius();
        radius = radius == 0.0f ? partRadius : std::min(radius, partRadius);
    }
    return radius;
}

btVector3 RotationFactor(uint8_t freeze)
{
    return {(freeze & FreezeRotationX) != 0 ? 0.0f : 1.0f, (freeze & FreezeRotationY) != 0 ? 0.0f : 1.0f,
            (freeze & FreezeRotationZ) != 0 ? 0.0f : 1.0f};
}

} // namespace

void ApplyMotionFlags(BodyRecord& body)
{
    btRigidBody& rigid = *body.rigid;
    int flags = rigid.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // Both bits are cleared first, so a body that turns dynamic does not keep its old kinematic
    // flag.
    flags &= ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (body.desc.Kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rigid.setCollisionFlags(flags);
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        // A kinematic body must not fall asleep, or moves made by the game could go unnoticed.
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.setCollisionFlags(flags);
        // Has to be forced: the plain setter leaves DISABLE_DEACTIVATION in place, and the body
        // would never sleep again.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0.0f);
    }
}

void ApplyMass(BodyRecord& body)
{
    btRigidBody& rigid = *body.rigid;
    const int flags = rigid.getCollisionFlags();
    if (body.desc.Kinematic) {
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        const float mass = std::max(body.desc.Mass, MinimumMass);
        btVector3 inertia(0, 0, 0);
        // Without solid parts the inertia stays zero, which Bullet takes as no rotation from
        // torques.
        if (!body.solidParts.empty()) {
            rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
        }
        rigid.setMassProps(mass, inertia);
    }
    // Bullet marks a massless body static; a kinematic one must stay in the
    // moving set so that its velocity is tracked.
    rigid.setCollisionFlags(flags);
    rigid.setAngularFactor(RotationFactor(body.desc.FreezeRotation));
    // The world-space inertia is computed from the local one and is stale after setMassProps.
    rigid.updateInertiaTensor();
}

void ApplyGravity(BodyRecord& body, const Vector3& worldGravity)
{
    btRigidBody& rigid = *body.rigid;
    // Without this flag Bullet overwrites the body's gravity with the world's when the body is
    // added.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // With world gravity -9.81 and extra -10 along y the body gets -19.81; with UseGravity off it
    // gets -10.
    const Vector3 gravity = (body.desc.UseGravity ? worldGravity : Vector3::Zero()) + body.desc.ExtraGravity;
    rigid.setGravity(ToBullet(gravity));
}

void ApplyDetection(BodyRecord& body)
{
    btRigidBody& rigid = *body.rigid;
    const CollisionDetectionMode mode = body.desc.Detection;
    const float radius = InnerRadius(body);
    if (mode == CollisionDetectionMode::Discrete || body.desc.Kinematic || radius <= 0.0f) {
        rigid.setCcdMotionThreshold(0.0f);
        rigid.setCcdSweptSphereRadius(0.0f);
    } else {
        // For radius 0.5 the sweep starts above 0.25 units a step, which is 12.5 units a second at
        // a 0.02 s step.
        rigid.setCcdMotionThreshold(radius * SweepThresholdShare);
        rigid.setCcdSweptSphereRadius(radius);
    }
    // Speculative mode sets this flag in addition to the sweep above.
    const bool speculative = mode == CollisionDetectionMode::ContinuousSpeculative && !body.desc.Kinematic;
    rigid.setUserIndex2(speculative ? SpeculativeContactsFlag : 0);
}

void AddForce(BodyRecord& body, const Vector3& force, ForceMode mode)
{
    // A single NaN or infinity would spread into the body's velocity and pose, so such a force is
    // dropped.
    if (body.desc.Kinematic || !force.IsFinite()) {
        return;
    }
    btRigidBody& rigid = *body.rigid;
    const btVector3 value = ToBullet(force);
    switch (mode) {
    case ForceMode::Force:
        rigid.applyCentralForce(value);
        break;
    case ForceMode::Acceleration:
        // Bullet divides by mass, so multiplying by the same clamped mass as in ApplyMass cancels
        // it: acceleration 3 on mass 2 is applied as force 6.
        rigid.applyCentralForce(value * std::max(body.desc.Mass, MinimumMass));
        break;
    case ForceMode::Impulse:
        rigid.applyCentralImpulse(value);
        break;
    case ForceMode::VelocityChange:
        // The linear factor keeps locked axes still.
        rigid.setLinearVelocity(rigid.getLinearVelocity() + value * rigid.getLinearFactor());
        break;
    }
    // Applying a force does not wake a sleeping body by itself.
    rigid.activate(true);
}

Vector3 VelocityForStep(const BodyRecord& body, float deltaTime)
{
    const btRigidBody& rigid = *body.rigid;
    if (!body.desc.Kinematic) {
        return FromBullet(rigid.getLinearVelocity());
    }
    if (deltaTime <= 0.0f) {
        return Vector3::Zero();
    }
    btVector3 linear;
    btVector3 angular;
    // Compares the pose Bullet saved at the last step with the current one: 0.1 units moved in
    // 0.02 s gives 5. Once the step has saved the new pose the difference is gone, so this must be
    // asked before it.
    btTransformUtil::calculateVelocity(rigid.getInterpolationWorldTransform(), rigid.getWorldTransform(), deltaTime,
                                       linear, angular);
    return FromBullet(linear);
}

uint32_t BodyGroup(const BodyRecord& body)
{
    uint32_t group = 0;
    for (const ColliderRecord* part : body.solidParts) {
        // Layer bits 1 and 4 combine to 5.
        group |= part->layerBit;
    }
    return group;
}

uint32_t BodyMask(const BodyRecord& body)
{
    uint32_t mask = 0;
    for (const ColliderRecord* part : body.solidParts) {
        // The union can admit a layer that just one of the parts collides with.
        mask |= part->layerMask;
    }
    return mask;
}

} // namespace Engine::PhysicsInternal
