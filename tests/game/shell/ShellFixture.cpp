/*
 * Builds a runtime with the game's own components, templates and scenes for the shell tests, and
 * offers helpers to enter the menu, let time pass and count objects by name.
 */
#include "tests/game/shell/ShellFixture.h"

#include "engine/arena/ArenaScenes.h"
#include "engine/data/DataRoot.h"
#include "engine/physics/PhysicsComponents.h"
#include "game/GameComponents.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScreen.h"

namespace Testing {

ShellFixture::ShellFixture()
{
    // Both values are static, so they are put back to a first start before anything is loaded.
    Development::LoadingScreen::Showed = false;
    Development::GameManager::GameCount = 0;
    Engine::PhysicsComponents::Install(GetRuntime());
    // Components are registered before the template folder is loaded, so their types are known by
    // the time the files are read.
    Development::RegisterGameComponents(GetRuntime().Registry());
    GetRuntime().Templates().LoadFolder(Engine::DataRoot::Get() / "templates");
    scenes = std::make_unique<Engine::SceneFiles>(GetRuntime(), Engine::DataRoot::Get() / "scenes");
    Engine::ArenaScenes::Install(*scenes, GetRuntime());
    scenes->Install();
}

ShellFixture::~ShellFixture() = default;

void ShellFixture::LoadMenu()
{
    GetRuntime().LoadScene("MenuScene");
}

void ShellFixture::WaitForMenu()
{
    // Steps a fixed three seconds; whether the menu was announced is for the test to check.
    StepSeconds(3.0f);
}

int ShellFixture::CountObjectsNamed(const std::string& name) const
{
    int count = 0;
    // Long-lived managers sit outside the active scene, so both scenes are searched. GetRuntime()
    // is not const here, hence the casts.
    for (const Engine::Scene* scene : {&const_cast<ShellFixture*>(this)->GetRuntime().GetActiveScene(),
                                       &const_cast<ShellFixture*>(this)->GetRuntime().GetPersistentScene()}) {
        for (const auto& object : scene->GetObjects()) {
            // Empty slots and objects already marked for destruction are skipped; inactive objects
            // still count.
            count += object != nullptr && !object->IsPendingDestroy() && object->GetName() == name ? 1 : 0;
        }
    }
    return count;
}

} // namespace Testing
