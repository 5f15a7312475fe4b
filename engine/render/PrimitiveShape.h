#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace Engine {

// The built-in meshes, each centred on its origin: a 1 x 1 x 1 box, a sphere
// 1 across, a capsule and a cylinder 2 high and 1 across standing on y, a
// 10 x 10 plane facing up and a 1 x 1 quad facing -z.
enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Quad };

inline constexpr int PrimitiveShapeCount = 6;

template <>
struct EnumNames<PrimitiveShape> {
    static constexpr std::array<std::pair<PrimitiveShape, std::string_view>, PrimitiveShapeCount> Entries{{
        {PrimitiveShape::Box, "Box"},
        {PrimitiveShape::Sphere, "Sphere"},
        {PrimitiveShape::Capsule, "Capsule"},
        {PrimitiveShape::Cylinder, "Cylinder"},
        {PrimitiveShape::Plane, "Plane"},
        {PrimitiveShape::Quad, "Quad"},
    }};
};

} // namespace Engine
