#pragma once

#include "game/daily/Reward.h"

#include <string>

namespace Development::Daily {

// A weapon added to the player's own, by its identity string ("Big Boy").
class RewardWeapon : public Reward {
public:
    std::string WeaponName;

    RewardWeapon() : Reward(Development::RewardType::Weapon) {}
    explicit RewardWeapon(std::string weaponName)
        : Reward(Development::RewardType::Weapon), WeaponName(std::move(weaponName))
    {
    }

    void ApplyReward(Profile::PlayerProfile& playerProfile) const override;
    std::unique_ptr<Reward> Clone() const override { return std::make_unique<RewardWeapon>(*this); }
};

} // namespace Development::Daily
