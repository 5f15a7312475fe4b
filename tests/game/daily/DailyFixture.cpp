/*
 * Builds and takes down the objects the daily reward tests run on: a holder with the repository
 * and the profile, and a separate menu object with the ladder panel. Start comes before anything
 * that reads the profile, storage or repository, because it sets the pointers behind them. Ladder
 * turns the stored days into text through Describe, so tests can compare plain strings.
 */
#include "tests/game/daily/DailyFixture.h"

#include "engine/core/EnumNames.h"
#include "game/daily/DailyRewardUi.h"
#include "game/daily/MetaRandom.h"
#include "game/daily/RewardCharacter.h"
#include "game/daily/RewardCoins.h"
#include "game/daily/RewardKey.h"
#include "game/daily/RewardWeapon.h"

namespace Testing {

using namespace Development::Daily;

DailyFixture::DailyFixture()
{
    // A fixed seed makes the random rewards repeat from run to run.
    Development::Daily::MetaRandom::Seed(20260105);
    Development::Profile::PlayerProfile::SetRewardStorageMaker([] { return std::make_shared<RewardStorage>(); });
}

void DailyFixture::Start(const std::string& ladder)
{
    holder = &GetRuntime().CreateObject("Profile");
    // The repository gets its ladder before the profile is added, so the rewards are in place when
    // the profile comes up.
    repository = &holder->AddComponent<DailyRewardRepository>();
    if (!ladder.empty()) {
        repository->defaultDailyRewards = ladder;
        repository->InitDefault();
    }
    profile = &holder->AddComponent<Development::Profile::PlayerProfile>();
    Step();
}

void DailyFixture::Stop()
{
    // The menu goes before the profile and repository do.
    CloseMenu();
    GetRuntime().Destroy(*holder);
    Step();
    holder = nullptr;
    profile = nullptr;
    repository = nullptr;
}

DailyRewardUi& DailyFixture::OpenMenu()
{
    // Replaces a menu that is still open, so one panel exists at a time.
    CloseMenu();
    menu = &GetRuntime().CreateObject("DailyReward");
    auto& panel = menu->AddComponent<DailyRewardUi>();
    StepSeconds(DailyRewardUi::ShowDelay + 0.1f);
    return panel;
}

void DailyFixture::CloseMenu()
{
    if (menu != nullptr) {
        GetRuntime().Destroy(*menu);
        Step();
        menu = nullptr;
    }
}

std::string DailyFixture::Describe(const Reward& reward)
{
    // A reward of no listed class falls through to the plain "Reward".
    if (const auto* character = dynamic_cast<const RewardCharacter*>(&reward)) {
        return "Character " + character->CharacterName;
    }
    if (const auto* weapon = dynamic_cast<const RewardWeapon*>(&reward)) {
        return "Weapon " + weapon->WeaponName;
    }
    if (const auto* coins = dynamic_cast<const RewardCoins*>(&reward)) {
        return "Coins " + std::string(Engine::EnumToString(coins->CoinType)) + " " + std::to_string(coins->Amount);
    }
    if (const auto* key = dynamic_cast<const RewardKey*>(&reward)) {
        return "Key " + std::string(Engine::EnumToString(key->KeyType));
    }
    return "Reward";
}

std::vector<std::string> DailyFixture::Ladder()
{
    std::vector<std::string> days;
    for (const RewardCollectInfo& info : Storage().GetRewardCollectInfos()) {
        days.push_back(Describe(*info.Reward) + (info.Collected ? " (collected)" : ""));
    }
    return days;
}

void DailyFixture::Own(const std::string& boughtCharacters, const std::string& boughtWeapons)
{
    services.Store().SetString("BoughtCharacters", boughtCharacters);
    services.Store().SetString("BoughtWeapons", boughtWeapons);
    services.Store().Save();
}

} // namespace Testing
