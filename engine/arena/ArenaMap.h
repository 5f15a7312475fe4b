#pragma once

#include "engine/arena/ArenaLayout.h"
#include "engine/core/ComponentOf.h"

#include <memory>

namespace Engine {

class Scene;

// Sits on the root object of a scene built from an arena layout, so that
// services reading the arena (navigation, scene descriptions) take the layout
// the scene was built from instead of reading the file again.
class ArenaMap : public ComponentOf<ArenaMap> {
public:
    // A copy made by cloning has no layout.
    const ArenaLayout* GetLayout() const { return layout.get(); }
    void SetLayout(std::shared_ptr<const ArenaLayout> value) { layout = std::move(value); }

    // The map on the scene's first object carrying one with a layout (that
    // object is the arena's root); null for other scenes.
    static ArenaMap* Of(const Scene& scene);
    static const ArenaLayout* LayoutOf(const Scene& scene);

private:
    std::shared_ptr<const ArenaLayout> layout;
};

} // namespace Engine
