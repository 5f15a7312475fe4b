/*
 * Reads single pixels out of an RGBA8 picture and writes whole pictures as PNG files. The readers
 * check coordinates against Width and Height only, so Pixels must hold Width * Height * 4 bytes;
 * SavePng checks that itself.
 */
#include "frontend/Image.h"

#include "engine/core/Format.h"

#include <stb_image_write.h>

namespace Frontend {

std::uint32_t Image::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width || y >= Height) {
        return 0;
    }
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const size_t offset = (static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 4;
    // Red lands in the top byte and alpha in the lowest, the order ColorAt's shifts rely on.
    return static_cast<std::uint32_t>(Pixels[offset]) << 24 | static_cast<std::uint32_t>(Pixels[offset + 1]) << 16 |
           static_cast<std::uint32_t>(Pixels[offset + 2]) << 8 | Pixels[offset + 3];
}

Engine::Color Image::ColorAt(int x, int y) const
{
    const std::uint32_t pixel = PixelAt(x, y);
    const auto channel = [pixel](int shift) { return static_cast<float>((pixel >> shift) & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

bool SavePng(const Image& image, const std::string& path, std::string& error)
{
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height) * 4) {
        error = Engine::Format("Cannot save '{}': the picture is empty", path);
        return false;
    }
    if (stbi_write_png(path.c_str(), image.Width, image.Height, 4, image.Pixels.data(), image.Width * 4) == 0) {
        error = Engine::Format("Cannot write the picture '{}'", path);
        return false;
    }
    return true;
}

} // namespace Frontend
