#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Frontend {

// RGBA8 pixels, top row first (as PNG files keep them).
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    // 0 .. 255 per channel; (0, 0) is the top-left pixel.
    std::uint32_t PixelAt(int x, int y) const;
    Engine::Color ColorAt(int x, int y) const;
};

// False with a message in `error` when the file cannot be written.
bool SavePng(const Image& image, const std::string& path, std::string& error);

} // namespace Frontend
