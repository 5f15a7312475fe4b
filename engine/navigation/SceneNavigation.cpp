/*
 * Gives each built scene a navigation mesh: the runtime's SceneBuilt event calls OnSceneBuilt,
 * which asks the input source for the level's shape, builds the mesh and hands it to the shared
 * registry, keeping only a handle. The previous mesh is dropped first, so one object holds at most
 * one at a time.
 */
#include "engine/navigation/SceneNavigation.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <chrono>
#include <exception>
#include <vector>

namespace Engine {

namespace {

// Made ones still alive, oldest first.
std::vector<SceneNavigation*>& Alive()
{
    static std::vector<SceneNavigation*> alive;
    return alive;
}

} // namespace

SceneNavigation::SceneNavigation(Runtime& owner, InputSource inputSource, NavMeshBuildSettings buildSettings)
    : runtime(owner), source(std::move(inputSource)), settings(buildSettings)
{
    listener = runtime.SceneBuilt.Add([this](Scene& scene) { OnSceneBuilt(scene); });
    Alive().push_back(this);
}

SceneNavigation::~SceneNavigation()
{
    // The listener captures this, so it goes before anything else is torn down.
    runtime.SceneBuilt.Remove(listener);
    DropMesh();
    std::erase(Alive(), this);
}

SceneNavigation* SceneNavigation::Current()
{
    // With A made before B, B is current; destroying B makes A current again, while destroying A
    // first leaves B.
    return Alive().empty() ? nullptr : Alive().back();
}

void SceneNavigation::OnSceneBuilt(Scene& scene)
{
    DropMesh();
    sceneName = scene.GetName();
    // A level that cannot be read or walked leaves the scene without a mesh:
    // the match still runs, its bots only stand still.
    try {
        const std::optional<NavMeshInput> input = source(scene);
        if (!input) {
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        auto built = NavMesh::Build(*input, settings);
        buildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Counted before the move below hands the mesh over.
        const int polygons = built->GetPolygonCount();
        mesh = NavMeshRegistry::Shared().Add(std::move(built));
        Log::Info(Format("Navigation mesh of {}: {} polygons", sceneName, polygons));
    } catch (const std::exception& error) {
        Log::Error(Format("No navigation mesh for scene {}: {}", sceneName, error.what()));
    }
}

void SceneNavigation::DropMesh()
{
    NavMeshRegistry::Shared().Remove(mesh);
    mesh = {};
    buildSeconds = 0.0;
}

} // namespace Engine
