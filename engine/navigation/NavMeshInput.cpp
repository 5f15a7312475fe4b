/*
 * Appends a flat rectangle to the ground as two triangles that share the diagonal from the minimum
 * to the maximum corner.
 */
#include "engine/navigation/NavMeshInput.h"

namespace Engine {

void NavMeshInput::AddGroundRectangle(float minX, float minZ, float maxX, float maxZ, float height)
{
    const Vector3 a{minX, height, minZ};
    const Vector3 b{minX, height, maxZ};
    const Vector3 c{maxX, height, maxZ};
    const Vector3 d{maxX, height, minZ};
    Ground.insert(Ground.end(), {a, b, c, a, c, d});
}

} // namespace Engine
