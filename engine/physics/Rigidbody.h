#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/BodyDesc.h"
#include "engine/physics/PhysicsIds.h"

namespace Engine {

class PhysicsWorld;

template <>
struct EnumNames<CollisionDetectionMode> {
    static constexpr std::array<std::pair<CollisionDetectionMode, std::string_view>, 4> Entries{{
        {CollisionDetectionMode::Discrete, "Discrete"},
        {CollisionDetectionMode::Continuous, "Continuous"},
        {CollisionDetectionMode::ContinuousDynamic, "ContinuousDynamic"},
        {CollisionDetectionMode::ContinuousSpeculative, "ContinuousSpeculative"},
    }};
};

// A simulated body for the colliders on its object and below it. The physics
// step moves its transform; moving the transform teleports a dynamic body and
// drives a kinematic one (which then pushes what it meets). A disabled
// rigidbody holds still until enabled again.
class Rigidbody : public ComponentOf<Rigidbody> {
public:
    float Mass = 1.0f;
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    bool UseGravity = true;
    bool IsKinematic = false;
    CollisionDetectionMode CollisionDetection = CollisionDetectionMode::Discrete;
    bool FreezeRotation = false;
    Vector3 ExtraGravity; // the body's own gravity, added to the world's when that is used
    // Flown by sweeps of its one collider while dynamic (see BodyDesc::SweptFlight).
    bool SweptFlight = false;

    ~Rigidbody() override;

    template <class F>
    static void Fields(F& f)
    {
        f("Mass", &Rigidbody::Mass);
        f("Drag", &Rigidbody::Drag);
        f("AngularDrag", &Rigidbody::AngularDrag);
        f("UseGravity", &Rigidbody::UseGravity);
        f("IsKinematic", &Rigidbody::IsKinematic);
        f("CollisionDetection", &Rigidbody::CollisionDetection);
        f("FreezeRotation", &Rigidbody::FreezeRotation);
        f("ExtraGravity", &Rigidbody::ExtraGravity);
        f("SweptFlight", &Rigidbody::SweptFlight);
    }

    Vector3 GetVelocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 GetAngularVelocity() const;
    void SetAngularVelocity(const Vector3& radiansPerSecond);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void SetIsKinematic(bool kinematic);
    void SetUseGravity(bool useGravity);
    void SetMass(float mass);
    void SetExtraGravity(const Vector3& gravity);
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    void SetFreezeRotation(bool freeze);
    void SetSweptFlight(bool swept);
    Vector3 GetPosition() const;
    bool IsSleeping() const;
    void WakeUp();
    bool IsInWorld() const { return world != nullptr && !id.IsNull(); }
    BodyId GetPhysicsId() const { return id; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class PhysicsWorld;

    struct Pushed {
        float Mass = 0.0f;
        float Drag = 0.0f;
        float AngularDrag = 0.0f;
        bool UseGravity = true;
        bool IsKinematic = false;
        CollisionDetectionMode CollisionDetection = CollisionDetectionMode::Discrete;
        bool FreezeRotation = false;
        Vector3 ExtraGravity;
        bool SweptFlight = false;
        uint64_t Stamp = 0;
    };

    void AddToWorld(PhysicsWorld& target);
    void RemoveFromWorld();
    // Moves to the world of the scene its object is now in; true if it did.
    bool FollowScene();
    void PushChanges();
    void PushPose();
    void ReadBack();
    void PushSettings();
    void AdoptColliders();

    PhysicsWorld* world = nullptr;
    BodyId id;
    Pushed pushed;
    size_t worldSlot = 0;
};

} // namespace Engine
