#pragma once

#include "engine/physics/CharacterDesc.h"
#include "engine/physics/Collider.h"

namespace Engine {

// The character-motion component: a kinematic upright capsule moved by
// Move(delta), which sweeps it, slides it along what it meets (walls, other
// capsules, kinematic bodies; not dynamic bodies or triggers) and keeps it out
// of them. It is the character's collider for triggers, for bodies hitting it
// and for queries. Every surface a move runs into is reported to the
// components of its object through OnMotionBump.
class CharacterMotion : public ComponentOf<CharacterMotion, Collider> {
public:
    CharacterMotion() { Centre = {0.0f, 1.0f, 0.0f}; }
    ~CharacterMotion() override;

    float Radius = 0.5f;
    float Height = 2.0f;
    float SlopeLimit = 45.0f;
    float SkinWidth = 0.01f;

    template <class F>
    static void Fields(F& f)
    {
        f("Centre", &CharacterMotion::Centre);
        f("Radius", &CharacterMotion::Radius);
        f("Height", &CharacterMotion::Height);
        f("SlopeLimit", &CharacterMotion::SlopeLimit);
        f("SkinWidth", &CharacterMotion::SkinWidth);
        f("Material", &CharacterMotion::Material);
    }

    void SetRadius(float radius);
    void SetHeight(float height);
    // Moves by `delta` this frame; returns where it touched (MotionFlags).
    uint8_t Move(const Vector3& delta);
    // The last move's distance over the frame's time.
    Vector3 GetVelocity() const { return velocity; }
    bool IsGrounded() const { return (flags & MotionBelow) != 0; }
    uint8_t GetFlags() const { return flags; }

    ShapeDesc MakeShape(const Vector3& lossyScale) const override;

protected:
    void AddToWorld(PhysicsWorld& target) override;
    void RemoveFromWorld() override;
    void PushChanges() override;

private:
    CharacterDesc Describe() const;
    void DeliverBumps();

    CharacterId character;
    Vector3 velocity;
    uint8_t flags = MotionNone;
};

} // namespace Engine
