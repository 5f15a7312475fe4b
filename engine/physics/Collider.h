#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/PlaceWatcher.h"
#include "engine/physics/ColliderDesc.h"
#include "engine/physics/PhysicsIds.h"

#include <string>

namespace Engine {

class PhysicsWorld;
class Rigidbody;

// The base of the collision shapes. A collider belongs to the nearest
// Rigidbody on its object or above it, or is static. Its layer is its scene
// object's layer. It enters its scene's physics world when enabled and leaves
// it when disabled or destroyed (a trigger it was in reports the exit then).
//
// Setters take effect at once; transform moves (its own or an ancestor's),
// layer and scene changes are picked up before the next physics step. The
// world pushes only the colliders told of a change, so a still arena costs
// nothing per step: editor fields written directly are picked up before the
// first step after the collider is made or enabled (as data files and set-up
// code write them); later, write them through the setters.
class Collider : public ComponentOf<Collider>, private PlaceWatcher {
public:
    bool IsTrigger = false;
    Vector3 Centre;
    std::string Material; // a physics material's resource name; empty for the default surface

    ~Collider() override;

    template <class F>
    static void Fields(F& f)
    {
        f("IsTrigger", &Collider::IsTrigger);
        f("Centre", &Collider::Centre);
        f("Material", &Collider::Material);
    }

    void SetIsTrigger(bool trigger);
    void SetCentre(const Vector3& centre);
    // "" for the default surface; an unknown name is logged and acts as "".
    void SetMaterial(std::string resourceName);
    // The surface in use; the default one when the name is empty or unknown.
    PhysicMaterial GetMaterialValues() const;
    // The rigidbody whose body this collider is part of, if any.
    Rigidbody* GetAttachedRigidbody() const;
    WorldBounds GetBounds() const;
    bool IsInWorld() const { return world != nullptr && !id.IsNull(); }
    ColliderId GetPhysicsId() const { return id; }

    // The shape in the collider's own frame with the object's scale applied.
    virtual ShapeDesc MakeShape(const Vector3& lossyScale) const = 0;
    // False while there is nothing to collide with (a mesh collider without
    // triangles yet): the collider then stays out of every pair and query.
    virtual bool HasShape() const { return true; }

protected:
    // Sizes follow the scale's magnitude; a mirrored object is not turned inside out.
    static Vector3 AbsoluteScale(const Vector3& scale);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // How a collider enters and follows its world; a character capsule differs.
    virtual void AddToWorld(PhysicsWorld& target);
    virtual void RemoveFromWorld();
    virtual void SetInWorldEnabled(bool enabled);
    virtual void PushChanges();
    // Moves to the world of the scene its object is now in; true if it did.
    bool FollowScene();
    void PushLayerAndMaterial();
    // In the world's pairs while enabled on an active object and shaped.
    void PushEnabled();
    // For setters of the shape's fields: pushes them now when in a world.
    void ApplyShapeFields();

    struct Pushed {
        bool Trigger = false;
        bool Enabled = false;
        int Layer = 0;
        std::string Material;
        ShapeDesc Shape;
        Vector3 Scale = Vector3::One();
        uint64_t Stamp = 0;
        BodyId Body;
        Vector3 Position;
        Quaternion Rotation;
    };

    PhysicsWorld* world = nullptr;
    ColliderId id;
    Pushed pushed;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    static constexpr size_t NotQueued = static_cast<size_t>(-1);

    void OnPlaceChanged() override;

    ColliderDesc Describe(BodyId body, const Rigidbody* rigidbody);
    void PoseIn(const Rigidbody* rigidbody, Vector3& position, Quaternion& rotation) const;
    void PushPose();
    // Re-enters the world (after a rigidbody appeared or left above it).
    void Rehome();

    size_t worldSlot = 0;
    // Where the world's list of changed colliders holds this one, if it does.
    size_t changedSlot = NotQueued;
};

} // namespace Engine
