#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// An upright capsule about Centre: Height end to end along y, Radius scaled by
// the larger of the object's x and z scale.
class CapsuleCollider : public ComponentOf<CapsuleCollider, Collider> {
public:
    float Radius = 0.5f;
    float Height = 2.0f;

    template <class F>
    static void Fields(F& f)
    {
        Collider::Fields(f);
        f("Radius", &CapsuleCollider::Radius);
        f("Height", &CapsuleCollider::Height);
    }

    void SetRadius(float radius);
    void SetHeight(float height);
    ShapeDesc MakeShape(const Vector3& lossyScale) const override;
};

} // namespace Engine
