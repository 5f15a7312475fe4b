#include "engine/arena/ArenaNavigation.h"

#include "engine/arena/ArenaGeometry.h"
#include "engine/arena/ArenaMap.h"
#include "engine/arena/ArenaParser.h"
#include "engine/core/Scene.h"
#include "engine/data/DataRoot.h"

namespace Engine {

std::filesystem::path ArenaNavigation::ArenaFile(const std::string& sceneName)
{
    return DataRoot::Get() / "arenas" / (sceneName + ".arena");
}

std::optional<NavMeshInput> ArenaNavigation::InputFor(const Scene& scene)
{
    if (const ArenaLayout* built = ArenaMap::LayoutOf(scene)) {
        return ArenaGeometry::NavigationInput(*built);
    }
    const std::filesystem::path file = ArenaFile(scene.GetName());
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return std::nullopt;
    }
    return ArenaGeometry::NavigationInput(ArenaParser::Load(file));
}

std::unique_ptr<SceneNavigation> ArenaNavigation::Install(Runtime& runtime)
{
    return std::make_unique<SceneNavigation>(runtime, &ArenaNavigation::InputFor);
}

} // namespace Engine
