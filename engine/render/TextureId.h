#pragma once

#include <cstdint>

namespace Engine {

// A picture the front end has loaded (a sprite, a decal texture). 0 is none:
// shapes and rectangles then use their colour alone.
using TextureId = std::uint32_t;
inline constexpr TextureId NoTexture = 0;

} // namespace Engine
