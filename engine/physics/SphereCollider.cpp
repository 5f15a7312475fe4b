/*
 * Describes the sphere at its object's scale, and reapplies the shape when the radius is set.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace Engine {

void SphereCollider::SetRadius(float radius)
{
    Radius = radius;
    ApplyShapeFields();
}

ShapeDesc SphereCollider::MakeShape(const Vector3& lossyScale) const
{
    const Vector3 scale = AbsoluteScale(lossyScale);
    const float largest = std::max({scale.x, scale.y, scale.z});
    // Radius 0.5 at scale (1, 3, 2) becomes 1.5, while Centre is scaled per axis.
    return ShapeDesc::Sphere(Radius * largest, Vector3::Scale(Centre, lossyScale));
}

} // namespace Engine
