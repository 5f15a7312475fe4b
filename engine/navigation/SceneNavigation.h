#pragma once

#include "engine/core/Event.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHandle.h"
#include "engine/navigation/NavMeshRegistry.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {

class Runtime;
class Scene;

// Builds the navigation mesh of each scene the runtime loads, once its objects
// exist, and drops the previous scene's mesh. The level's shape comes from an
// input source (the arena layouts supply one); a scene it has nothing for gets
// no mesh, and agents there have no path. Agents find the mesh through
// Current(). It must not outlive its runtime.
class SceneNavigation {
public:
    using InputSource = std::function<std::optional<NavMeshInput>(const Scene& scene)>;

    SceneNavigation(Runtime& runtime, InputSource source, NavMeshBuildSettings settings = {});
    ~SceneNavigation();
    SceneNavigation(const SceneNavigation&) = delete;
    SceneNavigation& operator=(const SceneNavigation&) = delete;

    // The most recently made one still alive; null when there is none.
    static SceneNavigation* Current();

    // The loaded scene's mesh in NavMeshRegistry::Shared(); null when it has none.
    NavMeshHandle GetMesh() const { return mesh; }
    const std::string& GetSceneName() const { return sceneName; }
    // How long the last mesh build took, in seconds; 0 when the scene got none.
    double GetBuildSeconds() const { return buildSeconds; }
    const NavMeshBuildSettings& GetSettings() const { return settings; }

private:
    void OnSceneBuilt(Scene& scene);
    void DropMesh();

    Runtime& runtime;
    InputSource source;
    NavMeshBuildSettings settings;
    ListenerToken listener;
    NavMeshHandle mesh;
    std::string sceneName;
    double buildSeconds = 0.0;
};

} // namespace Engine
