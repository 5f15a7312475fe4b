#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A box of Size (full extents) about Centre, scaled with its object.
class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    Vector3 Size = Vector3::One();

    template <class F>
    static void Fields(F& f)
    {
        Collider::Fields(f);
        f("Size", &BoxCollider::Size);
    }

    void SetSize(const Vector3& size);
    ShapeDesc MakeShape(const Vector3& lossyScale) const override;
};

} // namespace Engine
