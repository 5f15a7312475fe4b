/*
 * Holds one process-wide map from names to textures, with a counter that every Register and Clear
 * raises, even when the same texture is registered again.
 */
#include "engine/ui/SpriteCatalog.h"

#include <map>

namespace Engine {

namespace {

struct Catalog {
    // The transparent comparison lets Find search by string_view without building a string.
    std::map<std::string, TextureId, std::less<>> Textures;
    std::uint32_t Generation = 1;
};

Catalog& Shared()
{
    static Catalog catalog;
    return catalog;
}

} // namespace

void SpriteCatalog::Register(std::string name, TextureId texture)
{
    Shared().Textures[std::move(name)] = texture;
    ++Shared().Generation;
}

void SpriteCatalog::Clear()
{
    Shared().Textures.clear();
    ++Shared().Generation;
}

TextureId SpriteCatalog::Find(std::string_view name)
{
    const auto& textures = Shared().Textures;
    const auto found = textures.find(name);
    return found == textures.end() ? NoTexture : found->second;
}

std::uint32_t SpriteCatalog::Generation()
{
    return Shared().Generation;
}

} // namespace Engine
