#pragma once

#include "engine/navigation/NavMeshInput.h"
#include "engine/navigation/SceneNavigation.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Engine {

class ArenaFormat;
class Runtime;
class Scene;

// A scene built from an arena (ArenaScenes) gets the mesh of the layout it was
// built from; any other scene stands on the arena of its own name, if there is
// one: arenas/<scene name>.arena below the data folder.
class ArenaNavigation {
public:
    // None when the scene has no arena file (the menu); a faulty file throws
    // ArenaFormatError naming the file, the line and the reason.
    static std::optional<NavMeshInput> InputFor(const Scene& scene, const ArenaFormat& format);
    static std::filesystem::path ArenaFile(const std::string& sceneName);
    // Builds each loaded scene's mesh from its arena for as long as the result
    // lives; the format outlives it.
    static std::unique_ptr<SceneNavigation> Install(Runtime& runtime, const ArenaFormat& format);
};

} // namespace Engine
