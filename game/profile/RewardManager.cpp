/*
 * Turns a left match into a payment to the player's profile. The OnMatchLeft event leads to
 * RewardCharacter, which computes the reward, pays it and remembers it together with the room.
 * MultiplyLastReward later works from that remembered reward, so it depends on RewardCharacter
 * having run first.
 */
#include "game/profile/RewardManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/profile/MatchReading.h"
#include "game/profile/PlayerProfile.h"
#include "game/shell/EventManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Development::Profile {

using Events::EventManager;

void RewardManager::OnCreated()
{
    if (!Claim(*this, DuplicateRule::DestroyObject)) {
        return; // the menu was loaded again; the first manager stays
    }
    claimed = true;
    EventManager::OnMatchLeft.Add(this, &RewardManager::OnMatchLeft);
}

void RewardManager::OnDestroyed()
{
    if (claimed) {
        EventManager::OnMatchLeft.Remove(this, &RewardManager::OnMatchLeft);
        Release(*this);
    }
}

int RewardManager::RewardMultiplierFor(int coins)
{
    // Both limits are inclusive: 200 coins give 4, 201 to 300 give 3, and 301 gives 2.
    if (coins <= CoinsForX4Reward) {
        return 4;
    }
    return coins <= CoinsForX3Reward ? 3 : 2;
}

void RewardManager::OnMatchLeft(Match::Room* room, const std::string& /*leaveType*/)
{
    const std::optional<PlayerMatchResult> result = MatchReading::PlayerResult(room);
    if (!result) {
        Engine::Log::Warning("A match was left without a player to reward");
        return;
    }
    RewardCharacter(*result);
}

RewardAmount RewardManager::RewardCharacter(const PlayerMatchResult& result)
{
    // A null room cannot be told from another null room, so such results skip the duplicate check.
    if (!result.Room.IsNull() && result.Room == paidRoom) {
        return {}; // this match is paid already
    }
    paidRoom = result.Room;
    lastReward = MatchReward::For(result);
    multiplied = false;
    PlayerProfile* profile = PlayerProfile::Instance();
    if (profile == nullptr) {
        Engine::Log::Error("No profile to pay the match reward to");
        // Clearing the reward makes MultiplyLastReward refuse, since nothing was paid that could
        // be multiplied.
        lastReward = {};
        return {};
    }
    MatchReward::Pay(*profile, lastReward, "battle_finish");
    Engine::Log::Info(Engine::Format("Match reward: {} coins, {} experience", lastReward.Coins, lastReward.Exp));
    return lastReward;
}

bool RewardManager::MultiplyLastReward(int multiplier)
{
    PlayerProfile* profile = PlayerProfile::Instance();
    if (multiplied || multiplier < 2 || multiplier > 4 || lastReward == RewardAmount{} || profile == nullptr) {
        return false;
    }
    multiplied = true;
    // The reward itself was paid when the match was left, so only the rest is due: 200 coins at x4
    // pay another 600. The product is made in 64 bits and held at the int maximum.
    const auto times = [extra = int64_t{multiplier - 1}](int amount) {
        return static_cast<int>(std::min<int64_t>(amount * extra, std::numeric_limits<int>::max()));
    };
    MatchReward::Pay(*profile, {times(lastReward.Coins), times(lastReward.Exp)}, "ads_multiplier");
    return true;
}

} // namespace Development::Profile
