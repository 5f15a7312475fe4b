/*
 * Prepares the service tests: one object carries the profile, the dispatcher and the repositories,
 * and a step then lets them run before the test body begins. The advertisement timers stay out
 * until a test calls OpenMenu, and CloseMenu removes them again.
 */
#include "tests/game/services/ServicesFixture.h"

#include "game/services/RateUsRepository.h"
#include "game/services/repositories/AdRepository.h"
#include "game/shell/GameManager.h"
#include "game/shell/MainThreadDispatcher.h"
#include "game/tuning/RemoteSettingsRepository.h"

namespace Testing {

ServicesFixture::ServicesFixture()
{
    Engine::SceneObject& managers = GetRuntime().CreateObject("Managers");
    profile = &managers.AddComponent<Development::Profile::PlayerProfile>();
    managers.AddComponent<Development::MainThreadDispatcher>();
    managers.AddComponent<Development::Services::Repositories::AdRepository>();
    managers.AddComponent<Development::Services::RemoteSettingsRepository>();
    // The rate-us state and the match count are static and would otherwise carry over from the
    // test before.
    Development::Services::RateUsRepository::Reload();
    Development::GameManager::GameCount = 0;
    Step();
}

Development::Services::AdsDateTimeManager& ServicesFixture::OpenMenu()
{
    // Closing first keeps at most one menu object alive, so a second OpenMenu acts like
    // re-entering the menu.
    CloseMenu();
    menu = &GetRuntime().CreateObject("AdsDateTimeManager");
    auto& manager = menu->AddComponent<Development::Services::AdsDateTimeManager>();
    Step();
    return manager;
}

void ServicesFixture::CloseMenu()
{
    if (menu != nullptr) {
        GetRuntime().Destroy(*menu);
        // The step gives the destruction a frame to take effect before a new menu can be made.
        Step();
        menu = nullptr;
    }
}

} // namespace Testing
