/*
 * Uploads pixels to GL textures and keeps them by engine id, with one white texture outside the
 * map as the fallback. Load decodes a file and passes it to Create, which hands out ids that count
 * up and are not reused after Destroy. The store owns each GL texture until Destroy or its own
 * destructor deletes it.
 */
#include "frontend/TextureStore.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <GLES3/gl3.h>
#include <stb_image.h>

#include <array>

namespace Frontend {

TextureStore::TextureStore()
{
    constexpr std::array<std::uint8_t, 4> WhitePixel{255, 255, 255, 255};
    white = Upload(1, 1, WhitePixel.data());
}

TextureStore::~TextureStore()
{
    for (const auto& [id, texture] : textures) {
        glDeleteTextures(1, &texture);
    }
    glDeleteTextures(1, &white);
}

unsigned int TextureStore::Upload(int width, int height, const std::uint8_t* rgba)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed with no padding; RGBA8 rows are multiples of four bytes anyway, so this only
    // matters for a setting left by other code.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // There are no mipmaps, and GL's default minifying filter needs them: without this the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Engine::TextureId TextureStore::Create(int width, int height, const std::uint8_t* rgba)
{
    if (width <= 0 || height <= 0 || rgba == nullptr) {
        Engine::Log::Warning(Engine::Format("A {}x{} texture has no pixels; it is not made", width, height));
        return Engine::NoTexture;
    }
    const Engine::TextureId id = nextId++;
    textures.emplace(id, Upload(width, height, rgba));
    return id;
}

Engine::TextureId TextureStore::Load(const std::string& path)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds, which is the layout Upload expects.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        Engine::Log::Warning(Engine::Format("Cannot read the picture '{}': {}", path, stbi_failure_reason()));
        return Engine::NoTexture;
    }
    const Engine::TextureId id = Create(width, height, pixels);
    stbi_image_free(pixels);
    return id;
}

void TextureStore::Destroy(Engine::TextureId id)
{
    const auto found = textures.find(id);
    if (found != textures.end()) {
        glDeleteTextures(1, &found->second);
        textures.erase(found);
    }
}

unsigned int TextureStore::Resolve(Engine::TextureId id) const
{
    const auto found = textures.find(id);
    return found != textures.end() ? found->second : white;
}

} // namespace Frontend
