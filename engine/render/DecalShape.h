#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Engine {

// What a ground decal paints inside its rectangle.
enum class DecalShape : std::uint8_t {
    Square, // the whole rectangle
    Disc,   // a filled ellipse inside the rectangle
    Ring,   // the ellipse's rim, `Thickness` of its radius wide
    Line,   // a bar along the rectangle's width with rounded ends, fading toward its far end
    Cone,   // a fan opening from the middle of the bottom edge to the top edge
    Texture // the texture alone
};

template <>
struct EnumNames<DecalShape> {
    static constexpr std::array<std::pair<DecalShape, std::string_view>, 6> Entries{{
        {DecalShape::Square, "Square"},
        {DecalShape::Disc, "Disc"},
        {DecalShape::Ring, "Ring"},
        {DecalShape::Line, "Line"},
        {DecalShape::Cone, "Cone"},
        {DecalShape::Texture, "Texture"},
    }};
};

} // namespace Engine
