/*
 * Holds the start and stop of a test profile and the recorder that turns its delegates into text.
 * Profile and settings sit on one scene object, and the platform services belong to the fixture,
 * so stored values survive a stop and a new start.
 */
#include "tests/game/profile/ProfileFixture.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "game/shell/EventManager.h"

namespace Testing {

using Development::Events::EventManager;
using Development::Profile::PlayerProfile;
using Development::Profile::Settings;

PlayerProfile& ProfileFixture::StartProfile()
{
    // The fixture remembers one object only, so a running profile is stopped before another is
    // started.
    holder = &GetRuntime().CreateObject("PlayerProfile");
    auto& profile = holder->AddComponent<PlayerProfile>();
    holder->AddComponent<Settings>();
    Step();
    return profile;
}

Settings& ProfileFixture::GetSettings()
{
    // Valid only between StartProfile and StopProfile, since holder is null otherwise.
    return *holder->GetComponent<Settings>();
}

void ProfileFixture::StopProfile()
{
    GetRuntime().Destroy(*holder);
    holder = nullptr;
    Step();
}

// The listeners capture this recorder, so the destructor must remove them, and the profile has to
// outlive it.
ProfileEvents::ProfileEvents(PlayerProfile& observed) : profile(observed)
{
    balance = profile.BalanceChanged.Add([this](Development::CoinType type, int previous, int value) {
        raised.push_back(Engine::Format("balance {} {} {}", Engine::EnumToString(type), previous, value));
    });
    exp = profile.ExpChanged.Add([this](int value) { raised.push_back(Engine::Format("exp {}", value)); });
    level = profile.OnLevelUpped.Add([this](int value) { raised.push_back(Engine::Format("level {}", value)); });
    nickname = EventManager::OnPlayerNicknameChanged.Add([this](const std::string& now, const std::string& before) {
        raised.push_back(Engine::Format("nickname {} <- {}", now, before));
    });
}

ProfileEvents::~ProfileEvents()
{
    profile.BalanceChanged.Remove(balance);
    profile.ExpChanged.Remove(exp);
    profile.OnLevelUpped.Remove(level);
    EventManager::OnPlayerNicknameChanged.Remove(nickname);
}

} // namespace Testing
