#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Runtime.h"

#include <string>
#include <vector>

namespace Development::Characters {

// A list of menu pictures by sprite name, one component of it in the scene.
template <class D>
class PreviewSprites : public Engine::ComponentOf<D> {
public:
    std::vector<std::string> Sprites;

    template <class F>
    static void Fields(F& f)
    {
        f("Sprites", &D::Sprites);
    }

    // The picture at `index` of the scene's list; "" without a list or a picture there.
    static std::string InScene(int index)
    {
        const D* previews = Engine::Runtime::Current().FindObjectOfType<D>();
        if (previews == nullptr || index < 0 || index >= static_cast<int>(previews->Sprites.size())) {
            return {};
        }
        return previews->Sprites[static_cast<size_t>(index)];
    }
};

} // namespace Development::Characters
