#pragma once

#include "engine/core/SlotTable.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/Records.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <vector>

namespace Engine::PhysicsInternal {

// Everything behind one PhysicsServer: the records, the Bullet world and the
// events. It keeps records and Bullet objects in step; the server adds the
// handle checks.
class WorldState {
public:
    explicit WorldState(const PhysicsLayers& layers);
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    ColliderRecord& AddCollider(const ColliderDesc& desc, BodyRecord* body);
    void RemoveCollider(ColliderRecord& collider);
    void SetEnabled(ColliderRecord& collider, bool enabled);
    void SetTrigger(ColliderRecord& collider, bool trigger);
    void SetLayer(ColliderRecord& collider, int layer);
    void SetShape(ColliderRecord& collider, const ShapeDesc& shape);
    void SetMaterial(ColliderRecord& collider, const PhysicMaterial& material);
    void SetPose(ColliderRecord& collider, const Vector3& position, const Quaternion& rotation);
    void SetIgnore(ColliderRecord& a, ColliderRecord& b, bool ignore);
    btCollisionObject& ObjectOf(const ColliderRecord& collider) const;
    btTransform WorldTransform(const ColliderRecord& collider) const;

    BodyRecord& AddBody(const BodyDesc& desc);
    void RemoveBody(BodyRecord& body);
    void SetBodyPose(BodyRecord& body, const btTransform& pose, bool teleport);
    void SetKinematic(BodyRecord& body, bool kinematic);
    void RefreshDynamics(BodyRecord& body);
    void SetSweptFlight(BodyRecord& body, bool swept);

    CharacterRecord& AddCharacter(const CharacterDesc& desc);
    void RemoveCharacter(CharacterRecord& character);
    void SetCharacterShape(CharacterRecord& character, float radius, float height, const Vector3& centre);

    // Characters whose capsule touches the object's box may overlap it now:
    // their next move tests again, even a move that goes nowhere.
    void UnsettleCharactersNear(const btCollisionObject& object);
    void UnsettleCharactersNear(const ColliderRecord& collider);

    void SetGravity(const Vector3& value);
    void Step(float deltaTime);

    PhysicsLayers layers;
    BulletWorld bullet;
    SlotTable<ColliderRecord, ColliderId> colliders;
    SlotTable<BodyRecord, BodyId> bodies;
    SlotTable<CharacterRecord, CharacterId> characters;
    ContactTracker tracker;
    std::vector<ContactEvent> contactEvents;
    std::vector<TriggerEvent> triggerEvents;
    std::vector<BodyId> movedBodies;
    std::vector<BodyRecord*> sweptBodies;             // those that move themselves, in handle order
    std::vector<BodyRecord*> queryableSwept;          // of those, the ones queries test (UpdateQueryable)
    std::vector<ColliderRecord*> sweptTriggerScratch; // triggers one swept body met this step
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    float lastStepTime = 0.02f;
    uint64_t stepCount = 0;

private:
    void Attach(ColliderRecord& collider, BodyRecord* body);
    void Detach(ColliderRecord& collider);
    void CreateOwnObject(ColliderRecord& collider);
    void RebuildBodyShape(BodyRecord& body);
    void UpdateQueryable(BodyRecord& body);
    void Refilter(ColliderRecord& collider);
    void ForgetPairs(ColliderRecord& collider);
    void ForgetIgnores(ColliderRecord& collider);
    void SyncSensors(BodyRecord& body);
    void UpdateSweep(BodyRecord& body);
    void ApplyBodyFilter(BodyRecord& body);
    void ApplyLayer(ColliderRecord& collider, int layer);
    void BuildShapeOf(ColliderRecord& collider, const ShapeDesc& shape);

    btEmptyShape emptyShape;
    std::vector<ColliderId> partners;
};

} // namespace Engine::PhysicsInternal
