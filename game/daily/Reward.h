#pragma once

#include "game/shell/Vocabulary.h"

#include <memory>

namespace Development::Profile {
class PlayerProfile;
}

namespace Development::Daily {

// One reward of the daily ladder or of a chest. Paying goes by the class
// (ApplyReward); pictures, texts and the chest fallback go by RewardType, so
// the readers refuse a reward whose type and class disagree.
class Reward {
public:
    Development::RewardType RewardType = Development::RewardType::SoftCoins;

    Reward() = default;
    explicit Reward(Development::RewardType type) : RewardType(type) {}
    virtual ~Reward() = default;

    // Pays the reward into the profile; the base pays nothing.
    virtual void ApplyReward(Profile::PlayerProfile& playerProfile) const;
    virtual std::unique_ptr<Reward> Clone() const { return std::make_unique<Reward>(*this); }

    Reward(const Reward&) = default;
    Reward& operator=(const Reward&) = default;
};

} // namespace Development::Daily
