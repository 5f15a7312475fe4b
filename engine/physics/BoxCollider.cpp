/*
 * Scales the box with its object; a negative scale mirrors the centre offset but leaves extents
 * positive.
 */
#include "engine/physics/BoxCollider.h"

namespace Engine {

void BoxCollider::SetSize(const Vector3& size)
{
    Size = size;
    ApplyShapeFields();
}

ShapeDesc BoxCollider::MakeShape(const Vector3& lossyScale) const
{
    return ShapeDesc::Box(AbsoluteScale(Vector3::Scale(Size, lossyScale)), Vector3::Scale(Centre, lossyScale));
}

} // namespace Engine
