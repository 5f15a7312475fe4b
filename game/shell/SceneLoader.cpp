/*
 * Runs a scene load as a routine, with one hub event before it starts and one after it completes.
 */
#include "game/shell/SceneLoader.h"

#include "engine/core/Log.h"
#include "game/shell/EventManager.h"
#include "game/shell/MockSceneRepository.h"

namespace Development {

using Events::EventManager;

void SceneLoader::OnCreated()
{
    // A duplicate is being destroyed and gets no repository.
    if (Claim(*this)) {
        sceneRepository = std::make_unique<MockSceneRepository>();
    }
}

void SceneLoader::LoadScene(const std::string& scene)
{
    StartRoutine(Load(scene));
}

// The name is taken by value because the routine outlives the call to LoadScene, whose argument is
// only a reference.
Engine::Routine SceneLoader::Load(std::string scene)
{
    Engine::Log::Info("Loading scene \"" + scene + "\"");
    EventManager::OnLoadScene.Raise(scene);
    const auto load = Engine::Runtime::Current().LoadSceneAsync(scene);
    while (!load->IsDone) {
        co_await Engine::WaitFrame{};
    }
    Engine::Log::Info("Scene \"" + scene + "\" loaded");
    EventManager::OnSceneLoaded.Raise(scene);
}

} // namespace Development
