/*
 * Scales an upright capsule with its object and pushes size changes.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace Engine {

void CapsuleCollider::SetRadius(float radius)
{
    Radius = radius;
    ApplyShapeFields();
}

void CapsuleCollider::SetHeight(float height)
{
    Height = height;
    ApplyShapeFields();
}

ShapeDesc CapsuleCollider::MakeShape(const Vector3& lossyScale) const
{
    const Vector3 scale = AbsoluteScale(lossyScale);
    // Radius 0.5 and height 2 under scale (2, 3, -4) give radius 2 and height 6.
    return ShapeDesc::Capsule(Radius * std::max(scale.x, scale.z), Height * scale.y,
                              Vector3::Scale(Centre, lossyScale));
}

} // namespace Engine
