#pragma once

#include "tests/support/RuntimeFixture.h"

#include "engine/platform/TestServices.h"
#include "game/daily/DailyRewardRepository.h"
#include "game/daily/RewardStorage.h"
#include "game/profile/PlayerProfile.h"

#include <memory>
#include <string>

namespace Development::Daily {
class DailyRewardUi;
}

namespace Testing {

// The profile with its ladder record and the reward repository, on a test
// platform with a seeded generator (no game manager: the catalogue is the
// whole game).
class DailyFixture : public RuntimeFixture {
public:
    DailyFixture();

    // The repository (with `ladder` as its JSON text when given) and the profile.
    void Start(const std::string& ladder = {});
    // Ends the run's objects, as quitting the game does.
    void Stop();
    // The menu's ladder panel, stepped past its delay.
    Development::Daily::DailyRewardUi& OpenMenu();
    void CloseMenu();

    Development::Profile::PlayerProfile& Profile() { return *profile; }
    Development::Daily::RewardStorage& Storage() { return *profile->GetRewardStorage(); }
    Development::Daily::DailyRewardRepository& Repository() { return *repository; }
    Engine::TestServices& Platform() { return services; }

    // The reward of each day as "Coins Soft 200", "Character Maria", ...
    std::vector<std::string> Ladder();
    static std::string Describe(const Development::Daily::Reward& reward);
    void Own(const std::string& boughtCharacters, const std::string& boughtWeapons);

private:
    Engine::TestServices services;
    Engine::SceneObject* holder = nullptr;
    Engine::SceneObject* menu = nullptr;
    Development::Profile::PlayerProfile* profile = nullptr;
    Development::Daily::DailyRewardRepository* repository = nullptr;
};

} // namespace Testing
