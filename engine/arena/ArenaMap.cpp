#include "engine/arena/ArenaMap.h"

#include "engine/core/Scene.h"

namespace Engine {

const ArenaLayout* ArenaMap::LayoutOf(const Scene& scene)
{
    for (const auto& object : scene.GetObjects()) {
        if (object == nullptr || object->IsPendingDestroy()) {
            continue;
        }
        if (const ArenaMap* map = object->GetComponent<ArenaMap>(); map != nullptr && map->GetLayout() != nullptr) {
            return map->GetLayout();
        }
    }
    return nullptr;
}

} // namespace Engine
