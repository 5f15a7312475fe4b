#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A sphere about Centre; its radius grows with the largest axis of its object's scale.
class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    float Radius = 0.5f;

    template <class F>
    static void Fields(F& f)
    {
        Collider::Fields(f);
        f("Radius", &SphereCollider::Radius);
    }

    void SetRadius(float radius);
    ShapeDesc MakeShape(const Vector3& lossyScale) const override;
};

} // namespace Engine
