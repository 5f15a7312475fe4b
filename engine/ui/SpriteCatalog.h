#pragma once

#include "engine/render/TextureId.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Pictures by the names data files give them ("Icons/Heart"). The front end
// registers what it loaded; images look their sprite up through it. Without a
// front end (headless, tests) it stays empty and images draw their colour.
class SpriteCatalog {
public:
    static void Register(std::string name, TextureId texture);
    static void Clear();
    // NoTexture when nothing has that name.
    static TextureId Find(std::string_view name);
    // Changes whenever the catalogue changes, so a cached look-up knows to redo itself.
    static std::uint32_t Generation();
};

} // namespace Engine
