#pragma once

#include <cstdint>

namespace Engine {

// The built-in meshes every renderer can draw without a mesh asset. Each is
// centred on its origin with unit extents: a 1 x 1 x 1 box, a sphere of
// diameter 1, a capsule and a cylinder 2 high and 1 wide standing on y, a
// 10 x 10 plane facing up and a 1 x 1 quad facing -z.
enum class PrimitiveMesh : std::uint8_t { Box, Sphere, Capsule, Cylinder, Plane, Quad };

inline constexpr int PrimitiveMeshCount = 6;

} // namespace Engine
