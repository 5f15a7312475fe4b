/*
 * Shows and hides the loading panel in response to the scene events. Loading a scene activates it,
 * and the loaded event starts a routine that hides it after a short delay. The first start runs on
 * its own timer instead, and ends by raising the loaded event for the menu scene itself.
 */
#include "game/shell/LoadingPanel.h"

#include "engine/core/Log.h"
#include "engine/platform/ApplicationVersion.h"
#include "engine/ui/Text.h"
#include "game/shell/EventManager.h"
#include "game/shell/SceneLoader.h"

namespace Development {

using Events::EventManager;

void LoadingPanel::OnCreated()
{
    EventManager::OnLoadScene.Add(this, &LoadingPanel::OnLoadScene);
    EventManager::OnSceneLoaded.Add(this, &LoadingPanel::OnSceneLoaded);
    if (Engine::Text* text = BuildVersionText.Get()) {
        text->Value = std::string(Engine::ApplicationVersion());
    }
}

void LoadingPanel::OnDestroyed()
{
    EventManager::OnLoadScene.Remove(this, &LoadingPanel::OnLoadScene);
    EventManager::OnSceneLoaded.Remove(this, &LoadingPanel::OnSceneLoaded);
}

void LoadingPanel::OnFirstFrame()
{
    StartRoutine(FirstStart());
}

Engine::Routine LoadingPanel::FirstStart()
{
    Engine::Log::Info("Loading panel shown");
    co_await Engine::WaitSeconds{Time};
    if (Engine::Text* text = BuildVersionText.Get()) {
        text->GetSceneObject()->SetActive(false);
    }
    GetSceneObject()->SetActive(false);
    Engine::Log::Info("Loading panel hidden");
    const SceneLoader* loader = SceneLoader::Instance();
    // The panel is already inactive here, so its own OnSceneLoaded handler, which this call also
    // reaches, starts no second hide routine. Without a scene loader the menu's name is given
    // literally.
    EventManager::OnSceneLoaded.Raise(loader != nullptr ? loader->GetSceneRepository().GetMenuScene() : "MenuScene");
}

void LoadingPanel::OnLoadScene(const std::string&)
{
    GetSceneObject()->SetActive(true);
    Engine::Log::Info("Loading panel shown");
}

void LoadingPanel::OnSceneLoaded(const std::string&)
{
    // Only a visible panel needs hiding.
    if (GetSceneObject()->IsActiveInHierarchy()) {
        StartRoutine(HideAfterDelay());
    }
}

Engine::Routine LoadingPanel::HideAfterDelay()
{
    co_await Engine::WaitSeconds{HideDelay};
    GetSceneObject()->SetActive(false);
    Engine::Log::Info("Loading panel hidden");
}

} // namespace Development
