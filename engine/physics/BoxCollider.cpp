#include "engine/physics/BoxCollider.h"

namespace Engine {

ShapeDesc BoxCollider::MakeShape(const Vector3& lossyScale) const
{
    return ShapeDesc::Box(AbsoluteScale(Vector3::Scale(Size, lossyScale)), Vector3::Scale(Centre, lossyScale));
}

} // namespace Engine
