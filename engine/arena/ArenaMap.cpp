/*
 * Finds the layout a scene was built from by searching its objects for a map component.
 */
#include "engine/arena/ArenaMap.h"

#include "engine/core/Scene.h"

namespace Engine {

ArenaMap* ArenaMap::Of(const Scene& scene)
{
    for (const auto& object : scene.GetObjects()) {
        if (object == nullptr || object->IsPendingDestroy()) {
            continue;
        }
        // A map without a layout does not end the search; a later object may carry one that has
        // it.
        if (ArenaMap* map = object->GetComponent<ArenaMap>(); map != nullptr && map->GetLayout() != nullptr) {
            return map;
        }
    }
    return nullptr;
}

const ArenaLayout* ArenaMap::LayoutOf(const Scene& scene)
{
    const ArenaMap* map = Of(scene);
    return map != nullptr ? map->GetLayout() : nullptr;
}

} // namespace Engine
