#pragma once

#include "engine/render/TextureId.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Frontend {

// The pictures the renderer can use, by the engine's TextureId. Unknown ids
// and NoTexture resolve to a 1x1 white texture, so a shape keeps its colour.
// Pixels are RGBA8 with the top row first. Needs a current GL context.
class TextureStore {
public:
    TextureStore();
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    Engine::TextureId Create(int width, int height, const std::uint8_t* rgba);
    // NoTexture, with a log line, when the file cannot be read.
    Engine::TextureId Load(const std::string& path);
    void Destroy(Engine::TextureId id);
    unsigned int Resolve(Engine::TextureId id) const;
    unsigned int White() const { return white; }

private:
    static unsigned int Upload(int width, int height, const std::uint8_t* rgba);

    unsigned int white = 0;
    std::unordered_map<Engine::TextureId, unsigned int> textures;
    Engine::TextureId nextId = 1;
};

} // namespace Frontend
