/*
 * Holds the player's nickname, coins and experience in memory beside their stored copies.
 * OnCreated claims the single instance and Load fills the members from the store. After that, coin
 * changes pass through SetBalance and experience changes through ApplyExp; both update memory,
 * write the store and hand their event to SavedStep, which delays it while a step is open. The
 * level is not stored: GetLevelByExp derives it from experience, and the two goals mark the bounds
 * of the current level.
 */
#include "game/profile/PlayerProfile.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "engine/platform/StoredDate.h"
#include "game/profile/SavedStep.h"
#include "game/profile/StoredValues.h"
#include "game/profile/Utf8Text.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/EventManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Development::Profile {

using Events::EventManager;

// Load is where the maker is called, so it has to be installed before the profile is created;
// installing it later leaves that profile's record null.
void PlayerProfile::SetRewardStorageMaker(RewardStorageMaker maker)
{
    rewardStorageMaker = std::move(maker);
}

void PlayerProfile::OnCreated()
{
    // A refused duplicate leaves with claimed still false, so its OnFirstFrame and OnDestroyed do
    // nothing and it cannot release the first profile's claim.
    if (!Claim(*this, DuplicateRule::DestroyObject)) {
        return; // the menu was loaded again; the first profile stays
    }
    claimed = true;
    Load();
    OnLevelUpped.Add(this, &PlayerProfile::ReportLevelUp);
    LogLoaded();
}

void PlayerProfile::OnFirstFrame()
{
    if (claimed) {
        keyRepository = std::make_unique<KeyRepository>();
    }
}

void PlayerProfile::OnDestroyed()
{
    if (claimed) {
        OnLevelUpped.Remove(this, &PlayerProfile::ReportLevelUp);
        Release(*this);
    }
}

void PlayerProfile::Load()
{
    StoreFirstLaunchIfMissing();
    // No clamped experience equals -1, so ApplyExp cannot take its "no change" exit during
    // loading, even for a stored 0.
    playerExp = -1;
    if (rewardStorageMaker) {
        rewardStorage = rewardStorageMaker();
    }
    playerNickname = StoredValues::ReadString(PlayerNicknameKey, DefaultNickname);
    LoadExp();
    softCoins = StoredValues::ReadInt(SoftCoinsKey, DefaultSoftCoins);
    hardCoins = StoredValues::ReadInt(HardCoinsKey, DefaultHardCoins);
    questCoins = StoredValues::ReadInt(QuestCoinsKey, DefaultQuestCoins);
}

void PlayerProfile::StoreFirstLaunchIfMissing()
{
    // A text that no longer reads as a date is kept: it may read again once
    // the device's culture is back, and it is the only record of that day.
    if (StoredValues::ReadString(FirstLaunchKey, "").empty()) {
        SetFirstLaunch(Engine::Services::Clock().Now());
    }
}

void PlayerProfile::LoadExp()
{
    // Experience is -1 here, so this always runs in full: it writes "Exp" back
    // and starts prevExp at the loaded value. Nothing is announced at load.
    ApplyExp(StoredValues::ReadInt(ExpKey, 0), false);
    CalculatePlayerGoal(playerExp);
}

void PlayerProfile::LogLoaded() const
{
    Engine::Log::Info(Engine::Format("Profile \"{}\": level {} ({} experience), {} soft, {} hard and {} quest coins, "
                                     "first launch {}",
                                     playerNickname, GetLevelByExp(playerExp), playerExp, softCoins, hardCoins,
                                     questCoins, Engine::Services::CurrentCulture().FormatDateTime(FirstLaunch())));
}

void PlayerProfile::SetPlayerNickname(std::string_view newNickname)
{
    // The limit is applied before the comparison, so input that shortens to the current name
    // writes and announces nothing.
    std::string nickname = Utf8Text::FirstCharacters(newNickname, MaxNicknameLength);
    if (nickname == playerNickname) {
        return;
    }
    std::string previous = std::exchange(playerNickname, nickname);
    StoredValues::WriteString(PlayerNicknameKey, playerNickname);
    EventManager::OnPlayerNicknameChanged.Raise(nickname, previous);
}

int PlayerProfile::ClampToInt(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void PlayerProfile::IncreaseCoins(CoinType type, int count)
{
    // The sum is made in 64 bits because two ints can overflow: 2147483600 + 100 is held at
    // 2147483647 instead of wrapping.
    const auto added = [count](int balance) { return ClampToInt(static_cast<int64_t>(balance) + count); };
    switch (type) {
    case CoinType::Quest:
        SetQuestCoins(added(questCoins));
        return;
    case CoinType::Hard:
        SetHardCoins(added(hardCoins));
        return;
    case CoinType::Soft:
        SetSoftCoins(added(softCoins));
        return;
    }
    // Reached only by a value outside the three cases, since each of them returns.
    Engine::Log::Warning(Engine::Format("No balance for coin type {}; nothing changed", static_cast<int>(type)));
}

void PlayerProfile::SetSoftCoins(int value)
{
    SetBalance(CoinType::Soft, softCoins, SoftCoinsKey, value);
}

void PlayerProfile::SetHardCoins(int value)
{
    SetBalance(CoinType::Hard, hardCoins, HardCoinsKey, value);
}

void PlayerProfile::SetQuestCoins(int value)
{
    SetBalance(CoinType::Quest, questCoins, QuestCoinsKey, value);
}

void PlayerProfile::SetBalance(CoinType type, int& balance, std::string_view key, int value)
{
    // The lambda below captures both amounts by value, so if one step changes a balance twice,
    // each announcement still carries its own before and after.
    const int previous = std::exchange(balance, value);
    StoredValues::WriteInt(key, value);
    SavedStep::Announce([this, type, previous, value] { BalanceChanged.Raise(type, previous, value); });
}

void PlayerProfile::SetPlayerExp(int exp)
{
    ApplyExp(exp, true);
}

void PlayerProfile::IncreaseExp(int exp)
{
    ApplyExp(ClampToInt(static_cast<int64_t>(playerExp) + exp), true);
}

void PlayerProfile::ApplyExp(int exp, bool announceLevelUp)
{
    // Clamped before the comparison, so a negative value while at 0 is no change.
    exp = std::max(exp, 0);
    if (exp == playerExp) {
        return;
    }
    // This must be decided before CalculatePlayerGoal replaces currentGoal. From 250 experience
    // (level 2, goal 300), a gain of 400 gives 650: the goal is passed, and one event reports
    // level 4, although level 3 was crossed too.
    const bool levelUp = announceLevelUp && exp >= currentGoal;
    const int old = std::exchange(playerExp, exp);
    // An old value of -1 occurs at load; using it would show a gain from -1, so prevExp starts at
    // the loaded experience.
    prevExp = old == -1 ? exp : old;
    CalculatePlayerGoal(exp);
    StoredValues::WriteInt(ExpKey, exp);
    // Handlers see the new level and a saved store.
    SavedStep::Announce([this, levelUp, exp] {
        if (levelUp) {
            OnLevelUpped.Raise(GetLevelByExp(exp));
        }
        // Reads the member when the announcement runs, so after several changes in one step each
        // event gives the final experience.
        ExpChanged.Raise(playerExp);
    });
}

int PlayerProfile::StoredExp()
{
    return StoredValues::ReadInt(ExpKey, 0);
}

int PlayerProfile::GetPlayerLevel() const
{
    return GetLevelByExp(GetPlayerExp());
}

int PlayerProfile::GetLevelByExp(int exp)
{
    // Also catches negative input, for which the square root below could have no real result.
    if (exp < 100) {
        return 1;
    }
    // Solve 50·L·(L−1) <= exp, then correct the floating estimate exactly.
    auto level = static_cast<int64_t>((1.0 + std::sqrt(1.0 + 0.08 * exp)) / 2.0);
    // Experience 300 should give exactly (1 + 5) / 2 = 3. If rounding left 2.99…, the cast would
    // cut it to 2, and this loop restores 3 because LowerBound(3) = 300 <= 300. The second loop
    // handles an estimate that is too high.
    while (LowerBound(level + 1) <= exp) {
        ++level;
    }
    while (LowerBound(level) > exp) {
        --level;
    }
    return static_cast<int>(level);
}

int PlayerProfile::GetPrevGoal(int exp)
{
    return static_cast<int>(LowerBound(GetLevelByExp(exp)));
}

int PlayerProfile::GetNextGoal(int exp)
{
    // The highest level is 6554, starting at 2147418100; the next would start at 2148073500, which
    // does not fit an int.
    return ClampToInt(LowerBound(GetLevelByExp(exp) + 1));
}

void PlayerProfile::CalculatePlayerGoal(int exp)
{
    const int level = GetLevelByExp(exp);
    pastGoal = static_cast<int>(LowerBound(level));
    // Kept unclamped in 64 bits so that no int reaches the goal of level 6554; a goal held at
    // 2147483647 would announce a level-up there without a new level.
    currentGoal = LowerBound(level + 1);
}

Engine::DateTime PlayerProfile::FirstLaunch() const
{
    return Engine::StoredDate::ReadDateTime(FirstLaunchKey).value_or(Engine::Services::Clock().Now());
}

void PlayerProfile::SetFirstLaunch(const Engine::DateTime& value)
{
    Engine::StoredDate::WriteDateTime(FirstLaunchKey, value);
}

void PlayerProfile::ReportLevelUp(int level)
{
    Services::AnalyticsManager::Event_LevelUp(level);
}

} // namespace Development::Profile
