#pragma once

#include "engine/physics/BodyDesc.h"
#include "engine/physics/CharacterDesc.h"
#include "engine/physics/ColliderDesc.h"
#include "engine/physics/PhysicsIds.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

// The server's bookkeeping behind each handle. A Bullet object's user index
// says what its user pointer is (see ObjectOwner); a collider's own shape
// points back at its collider record.
namespace Engine::PhysicsInternal {

struct BodyRecord;
struct CharacterRecord;

enum ObjectOwner : int { OwnerNone = 0, OwnerCollider = 1, OwnerBody = 2 };

// Bit in a rigid body's user index 2: it takes predicted contacts.
inline constexpr int SpeculativeContactsFlag = 1;

enum class Motion : uint8_t { Static, Kinematic, Dynamic };

struct ColliderRecord {
    ColliderId id;
    ColliderDesc desc;
    BodyRecord* body = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btStridingMeshInterface> meshInterface;
    std::shared_ptr<const TriangleMesh> meshData;
    std::unique_ptr<btTriangleInfoMap> meshEdges;
    // Its own Bullet object when static or a trigger riding a body; a solid
    // collider of a body is part of the body's object instead.
    std::unique_ptr<btCollisionObject> object;
    uint32_t layerBit = 1;
    uint32_t layerMask = 0xFFFFFFFFu;
    std::vector<uint64_t> ignored; // keys of colliders it does not meet, sorted

    bool IsSolidPart() const { return body != nullptr && !desc.Trigger; }
    // Pose of the shape in its owner's frame (the body's, or the world's for a static collider).
    btTransform LocalTransform() const;
    bool Ignores(const ColliderRecord& other) const;
    Motion GetMotion() const;
};

struct BodyRecord {
    BodyId id;
    BodyDesc desc;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderRecord*> attached;   // every collider of the body, in creation order
    std::vector<ColliderRecord*> solidParts; // those in its collision shape, in child order
    CharacterRecord* character = nullptr;
    Vector3 velocityBeforeStep;
    // A body of swept flight (see BodyDesc::SweptFlight) stays out of Bullet's
    // world, which would simulate it and keep its box in the broadphase (where
    // every sweep of the others would meet it): the server moves it, tests it
    // against queries apart and finds its hits and triggers itself. `swept`
    // while it flies (dynamic).
    bool inWorld = true;
    bool queryable = false; // in WorldState::queryableSwept
    bool swept = false;
    bool sweptJustLaunched = false;
    std::vector<ColliderId> sweptTriggers; // triggers it was inside after the last step

    Motion GetMotion() const { return desc.Kinematic ? Motion::Kinematic : Motion::Dynamic; }
    bool HasSensors() const;
    // The one collider a swept body flies with, if it has one enabled.
    ColliderRecord* SweptPart() const { return solidParts.empty() ? nullptr : solidParts.front(); }
};

struct CharacterRecord {
    CharacterId id;
    CharacterDesc desc;
    BodyRecord* body = nullptr;
    ColliderRecord* collider = nullptr;
    Vector3 velocity;
    uint8_t flags = MotionNone;
    std::vector<MotionBump> bumps;
    // Known to overlap nothing where it stands: set by a move that ended
    // clear, dropped when it is placed or something it may meet changes near it.
    bool settled = false;
};

// What the pair filter needs to know of one Bullet object.
struct ObjectView {
    bool Enabled = false;
    bool Trigger = false;
    Motion Kind = Motion::Static;
    const BodyRecord* Body = nullptr;
    const ColliderRecord* Single = nullptr; // the one collider the object stands for, if one
};

ObjectView Describe(const btCollisionObject& object);
// The collider behind a contact or hit on `object`; `childIndex` names a part
// of a compound body and is ignored otherwise.
ColliderRecord* ResolveCollider(const btCollisionObject& object, int childIndex);
ColliderRecord* ShapeCollider(const btCollisionShape* shape);
BodyRecord* ObjectBody(const btCollisionObject& object);

} // namespace Engine::PhysicsInternal
