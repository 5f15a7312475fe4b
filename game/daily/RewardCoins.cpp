/*
 * Pays soft or hard coins into the profile and derives a coin reward's RewardType from its coin
 * kind.
 */
#include "game/daily/RewardCoins.h"

#include "game/profile/PlayerProfile.h"

namespace Development::Daily {

Development::RewardType RewardCoins::RewardTypeOf(Development::CoinType coinType)
{
    return coinType == Development::CoinType::Hard ? Development::RewardType::HardCoins
                                                   : Development::RewardType::SoftCoins;
}

void RewardCoins::ApplyReward(Profile::PlayerProfile& playerProfile) const
{
    // Other kinds are skipped silently, even though RewardTypeOf labels them SoftCoins.
    if (CoinType == Development::CoinType::Soft || CoinType == Development::CoinType::Hard) {
        playerProfile.IncreaseCoins(CoinType, Amount);
    }
}

} // namespace Development::Daily
