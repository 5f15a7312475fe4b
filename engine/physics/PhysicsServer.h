#pragma once

#include "engine/math/Quaternion.h"
#include "engine/physics/BodyDesc.h"
#include "engine/physics/CharacterDesc.h"
#include "engine/physics/ColliderDesc.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/PhysicsIds.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/QueryHit.h"

#include <memory>
#include <vector>

namespace Engine {

namespace PhysicsInternal {
class WorldState;
}

// One physics world: bodies, colliders and character capsules addressed by
// handles, stepped by the caller's fixed-step loop. Plain data in and out; the
// Bullet world behind it stays inside engine/physics.
//
// Every entry checks its handle: a stale or null handle is ignored by setters
// and reads as a neutral value (zero, false, identity) from getters.
//
// Events accumulate until ClearEvents(): each Step() appends the contacts
// that began and the trigger pairs that entered or left, sorted by collider
// handles; removing or disabling a collider appends the exits it causes at once.
class PhysicsServer {
public:
    explicit PhysicsServer(const PhysicsLayers& layers = PhysicsLayers());
    ~PhysicsServer();
    PhysicsServer(const PhysicsServer&) = delete;
    PhysicsServer& operator=(const PhysicsServer&) = delete;

    const PhysicsLayers& GetLayers() const;
    Vector3 GetGravity() const;
    void SetGravity(const Vector3& gravity);
    // One simulation step of `deltaTime` seconds (the fixed step).
    void Step(float deltaTime);
    uint64_t GetStepCount() const;

    // Bodies. Destroying a body leaves its colliders in place as static ones.
    BodyId CreateBody(const BodyDesc& desc);
    void DestroyBody(BodyId body);
    bool IsAlive(BodyId body) const;
    // Teleports a dynamic body; moves a kinematic one (its velocity follows).
    void SetBodyPose(BodyId body, const Vector3& position, const Quaternion& rotation);
    Vector3 GetBodyPosition(BodyId body) const;
    Quaternion GetBodyRotation(BodyId body) const;
    void SetKinematic(BodyId body, bool kinematic);
    bool IsKinematic(BodyId body) const;
    void SetMass(BodyId body, float mass);
    float GetMass(BodyId body) const;
    void SetUseGravity(BodyId body, bool useGravity);
    bool GetUseGravity(BodyId body) const;
    void SetExtraGravity(BodyId body, const Vector3& gravity);
    Vector3 GetExtraGravity(BodyId body) const;
    void SetVelocity(BodyId body, const Vector3& velocity);
    Vector3 GetVelocity(BodyId body) const;
    void SetAngularVelocity(BodyId body, const Vector3& radiansPerSecond);
    Vector3 GetAngularVelocity(BodyId body) const;
    void AddForce(BodyId body, const Vector3& force, ForceMode mode = ForceMode::Force);
    void SetCollisionDetection(BodyId body, CollisionDetectionMode mode);
    CollisionDetectionMode GetCollisionDetection(BodyId body) const;
    void SetFreezeRotation(BodyId body, uint8_t axes);
    void SetDamping(BodyId body, float drag, float angularDrag);
    bool IsSleeping(BodyId body) const;
    // See BodyDesc::SweptFlight; IsFlyingSwept tells whether it flies so now.
    void SetSweptFlight(BodyId body, bool swept);
    bool IsSweptFlight(BodyId body) const;
    bool IsFlyingSwept(BodyId body) const;
    void WakeUp(BodyId body);
    uint64_t GetBodyUserData(BodyId body) const;
    // Dynamic bodies whose pose the last step changed, in handle order.
    const std::vector<BodyId>& GetMovedBodies() const;

    // Colliders: static when `body` is null, else part of that body.
    ColliderId CreateCollider(const ColliderDesc& desc, BodyId body = {});
    void DestroyCollider(ColliderId collider);
    bool IsAlive(ColliderId collider) const;
    void SetColliderEnabled(ColliderId collider, bool enabled);
    bool IsColliderEnabled(ColliderId collider) const;
    void SetColliderTrigger(ColliderId collider, bool trigger);
    bool IsTrigger(ColliderId collider) const;
    // Takes effect from the next step (queries see it at once).
    void SetColliderLayer(ColliderId collider, int layer);
    int GetColliderLayer(ColliderId collider) const;
    void SetColliderShape(ColliderId collider, const ShapeDesc& shape);
    void SetColliderMaterial(ColliderId collider, const PhysicMaterial& material);
    PhysicMaterial GetColliderMaterial(ColliderId collider) const;
    // World pose for a static collider, pose relative to its body otherwise.
    void SetColliderPose(ColliderId collider, const Vector3& position, const Quaternion& rotation);
    BodyId GetColliderBody(ColliderId collider) const;
    uint64_t GetColliderUserData(ColliderId collider) const;
    WorldBounds GetColliderBounds(ColliderId collider) const;
    // Two colliders stop (or start again) colliding from the next step.
    void IgnoreCollision(ColliderId a, ColliderId b, bool ignore = true);
    bool IsIgnoring(ColliderId a, ColliderId b) const;

    // Character capsules. Each owns a collider (for triggers, contacts with
    // bodies and queries) that the collider calls above also reach.
    CharacterId CreateCharacter(const CharacterDesc& desc);
    void DestroyCharacter(CharacterId character);
    bool IsAlive(CharacterId character) const;
    ColliderId GetCharacterCollider(CharacterId character) const;
    // Sweeps the capsule by `delta`, sliding along what it meets.
    MotionResult MoveCharacter(CharacterId character, const Vector3& delta, float deltaTime);
    // Places the capsule without a sweep.
    void SetCharacterPosition(CharacterId character, const Vector3& position);
    Vector3 GetCharacterPosition(CharacterId character) const;
    Vector3 GetCharacterVelocity(CharacterId character) const;
    bool IsGrounded(CharacterId character) const;
    uint8_t GetCharacterFlags(CharacterId character) const;
    void SetCharacterShape(CharacterId character, float radius, float height, const Vector3& centre);
    // The surfaces the last move ran into, in the order it met them.
    const std::vector<MotionBump>& GetCharacterBumps(CharacterId character) const;

    // Queries. Directions need not be unit length; a zero direction hits nothing.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, QueryHit& hit,
                 const QueryFilter& filter = {}) const;
    // Every hit along the ray, nearest first; returns their count.
    int RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, std::vector<QueryHit>& hits,
                   const QueryFilter& filter = {}) const;
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, QueryHit& hit,
                    const QueryFilter& filter = {}) const;
    // Colliders touching the sphere, in handle order; returns their count.
    int OverlapSphere(const Vector3& centre, float radius, std::vector<ColliderId>& colliders,
                      const QueryFilter& filter = {}) const;

    const std::vector<ContactEvent>& GetContactEvents() const;
    const std::vector<TriggerEvent>& GetTriggerEvents() const;
    void ClearEvents();
    // Hands the events over (the vectors given are cleared and swapped in, so
    // that passing the same ones back each step allocates nothing).
    void TakeEvents(std::vector<ContactEvent>& contacts, std::vector<TriggerEvent>& triggers);

private:
    std::unique_ptr<PhysicsInternal::WorldState> state;
};

} // namespace Engine
