/*
 * A chest key as a reward. The constructor derives RewardType from the key kind, Epic giving
 * EpicKey and any other kind CommonKey, so that type and class agree.
 */
#pragma once

#include "game/daily/Reward.h"

namespace Development::Daily {

// Exactly one chest key of its kind. Keys are only counted.
class RewardKey : public Reward {
public:
    // RewardType is derived only at construction; assigning a new kind here later leaves it
    // unchanged.
    Development::KeyType KeyType = Development::KeyType::Common;

    RewardKey() : Reward(Development::RewardType::CommonKey) {}
    explicit RewardKey(Development::KeyType keyType)
        : Reward(keyType == Development::KeyType::Epic ? Development::RewardType::EpicKey
                                                       : Development::RewardType::CommonKey),
          KeyType(keyType)
    {
    }

    void ApplyReward(Profile::PlayerProfile& playerProfile) const override;
    std::unique_ptr<Reward> Clone() const override { return std::make_unique<RewardKey>(*this); }
};

} // namespace Development::Daily
