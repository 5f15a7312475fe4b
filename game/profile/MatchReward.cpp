/*
 * Turns a match result into coins and experience and pays them into a profile. For rounds the
 * lifetime and feeds both formulas, while Pay takes finished amounts and knows nothing of the
 * match.
 */
#include "game/profile/MatchReward.h"

#include "game/profile/PlayerMatchResult.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/SavedStep.h"
#include "game/services/AnalyticsManager.h"
#include "game/tuning/Rounding.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Development::Profile {

namespace {

int Saturated(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

int MatchReward::LevelBonus(int level)
{
    return Tuning::RoundHalfToEven(static_cast<float>(level) / 10.0f);
}

int MatchReward::CountCoinsReward(int kills, int level, int time)
{
    // The 64-bit factor comes first so that the product is computed in 64 bits before it is
    // clamped. Level 7, 3 kills and 95 seconds give bonus 1 and 95 + 30 × 2 × 3 = 275 coins.
    return Saturated(static_cast<int64_t>(time) + int64_t{30} * (LevelBonus(level) + 1) * kills);
}

int MatchReward::CountExpReward(int kills, int level)
{
    return Saturated(int64_t{10} * (LevelBonus(level) + 1) * kills);
}

RewardAmount MatchReward::For(const PlayerMatchResult& result)
{
    if (!result.MatchStarted) {
        return {};
    }
    const int time = Tuning::RoundHalfToEven(result.Lifetime);
    return {CountCoinsReward(result.Kills, result.Level, time), CountExpReward(result.Kills, result.Level)};
}

void MatchReward::Pay(PlayerProfile& profile, RewardAmount amount, std::string_view source)
{
    if (amount == RewardAmount{}) {
        return;
    }
    {
        // The block ends the step before the coins are reported.
        SavedStep step;
        profile.IncreaseCoins(CoinType::Soft, amount.Coins);
        profile.IncreaseExp(amount.Exp);
    }
    Services::AnalyticsManager::Event_SoftCurrency("reward", source, amount.Coins);
}

} // namespace Development::Profile
