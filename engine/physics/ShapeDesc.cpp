/*
 * Builds shape descriptions, each factory filling the fields its kind uses and leaving the rest at
 * their defaults, so that equal shapes compare equal, and measures how large a sphere fits inside
 * one.
 */
#include "engine/physics/ShapeDesc.h"

#include <algorithm>

namespace Engine {

ShapeDesc ShapeDesc::Box(const Vector3& size, const Vector3& centre)
{
    ShapeDesc desc;
    desc.Kind = ShapeKind::Box;
    desc.Size = size;
    desc.Centre = centre;
    return desc;
}

ShapeDesc ShapeDesc::Sphere(float radius, const Vector3& centre)
{
    ShapeDesc desc;
    desc.Kind = ShapeKind::Sphere;
    desc.Radius = radius;
    desc.Centre = centre;
    return desc;
}

ShapeDesc ShapeDesc::Capsule(float radius, float height, const Vector3& centre)
{
    ShapeDesc desc;
    desc.Kind = ShapeKind::Capsule;
    desc.Radius = radius;
    desc.Height = height;
    desc.Centre = centre;
    return desc;
}

// Equality compares the pointer, so two separate copies of the same triangles count as different
// shapes.
ShapeDesc ShapeDesc::FromMesh(std::shared_ptr<const TriangleMesh> mesh)
{
    ShapeDesc desc;
    desc.Kind = ShapeKind::Mesh;
    desc.Mesh = std::move(mesh);
    return desc;
}

float ShapeDesc::InnerRadius() const
{
    switch (Kind) {
    case ShapeKind::Box:
        // The shortest side decides: a box of 2 by 1 by 4 gives 0.5.
        return 0.5f * std::min({Size.x, Size.y, Size.z});
    case ShapeKind::Sphere:
    case ShapeKind::Capsule:
        return Radius;
    case ShapeKind::Mesh:
        // Triangles enclose no known volume; ApplyDetection turns sweeping off for a radius of
        // zero.
        return 0.0f;
    }
    return 0.0f;
}

} // namespace Engine
