#pragma once

#include "game/daily/Reward.h"

namespace Development::Daily {

// Soft or hard coins; quest coins pay nothing.
class RewardCoins : public Reward {
public:
    Development::CoinType CoinType = Development::CoinType::Soft;
    int Amount = 0;

    RewardCoins() : Reward(Development::RewardType::SoftCoins) {}
    RewardCoins(Development::CoinType coinType, int amount)
        : Reward(RewardTypeOf(coinType)), CoinType(coinType), Amount(amount)
    {
    }

    // HardCoins for hard coins, SoftCoins for any other kind.
    static Development::RewardType RewardTypeOf(Development::CoinType coinType);

    void ApplyReward(Profile::PlayerProfile& playerProfile) const override;
    std::unique_ptr<Reward> Clone() const override { return std::make_unique<RewardCoins>(*this); }
};

} // namespace Development::Daily
