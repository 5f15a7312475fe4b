#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

enum class ShapeKind : uint8_t { Box, Sphere, Capsule, Mesh };

// Triangles of a static mesh collider, in the collider's own frame. Shared,
// because many colliders may use one mesh and Bullet reads it in place.
struct TriangleMesh {
    std::vector<Vector3> Vertices;
    std::vector<uint32_t> Indices; // three per triangle
};

// The geometry of one collider in the collider's frame: a shape about `Centre`.
// Sizes are final (any scale is already applied by the caller).
struct ShapeDesc {
    ShapeKind Kind = ShapeKind::Box;
    Vector3 Centre;
    Vector3 Size = Vector3::One(); // box: full extents
    float Radius = 0.5f;           // sphere and capsule
    float Height = 2.0f;           // capsule: total height along y, end caps included
    std::shared_ptr<const TriangleMesh> Mesh;

    bool operator==(const ShapeDesc&) const = default;

    static ShapeDesc Box(const Vector3& size, const Vector3& centre = {});
    static ShapeDesc Sphere(float radius, const Vector3& centre = {});
    static ShapeDesc Capsule(float radius, float height, const Vector3& centre = {});
    static ShapeDesc FromMesh(std::shared_ptr<const TriangleMesh> mesh);

    // Radius of the largest sphere about the centre that fits inside the shape.
    float InnerRadius() const;
};

} // namespace Engine
