/*
 * Chooses where a scene's navigation input comes from: the layout it was built with, or else the
 * arena file of its name.
 */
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

std::optional<NavMeshInput> ArenaNavigation::InputFor(const Scene& scene, const ArenaFormat& format)
{
    if (const ArenaLayout* built = ArenaMap::LayoutOf(scene)) {
        return ArenaGeometry::NavigationInput(*built);
    }
    const std::filesystem::path file = ArenaFile(scene.GetName());
    std::error_code error;
    // The overload with an error code does not throw; a failed check gives false and counts as no
    // arena.
    if (!std::filesystem::exists(file, error)) {
        return std::nullopt;
    }
    return ArenaGeometry::NavigationInput(ArenaParser::Load(file, format));
}

std::unique_ptr<SceneNavigation> ArenaNavigation::Install(Runtime& runtime, const ArenaFormat& format)
{
    // The lambda holds the format by reference and uses it whenever input for a scene is
    // requested, after Install has returned.
    return std::make_unique<SceneNavigation>(runtime,
                                             [&format](const Scene& scene) { return InputFor(scene, format); });
}

} // namespace Engine
