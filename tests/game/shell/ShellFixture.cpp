#include "tests/game/shell/ShellFixture.h"

#include "game/GameSetup.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScreen.h"

namespace Testing {

ShellFixture::ShellFixture()
{
    Development::LoadingScreen::Showed = false;
    Development::GameManager::GameCount = 0;
    setup = std::make_unique<Development::GameSetup>(GetRuntime());
}

ShellFixture::~ShellFixture() = default;

void ShellFixture::ReleaseBeforeRuntime()
{
    setup.reset();
}

void ShellFixture::LoadMenu()
{
    GetRuntime().LoadScene("MenuScene");
}

void ShellFixture::WaitForMenu()
{
    StepSeconds(3.0f);
}

int ShellFixture::CountObjectsNamed(const std::string& name) const
{
    int count = 0;
    for (const Engine::Scene* scene : {&const_cast<ShellFixture*>(this)->GetRuntime().GetActiveScene(),
                                       &const_cast<ShellFixture*>(this)->GetRuntime().GetPersistentScene()}) {
        for (const auto& object : scene->GetObjects()) {
            count += object != nullptr && !object->IsPendingDestroy() && object->GetName() == name ? 1 : 0;
        }
    }
    return count;
}

} // namespace Testing
