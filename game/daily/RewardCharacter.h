#pragma once

#include "game/daily/Reward.h"

#include <string>

namespace Development::Daily {

// A character added to the player's own; CharacterName is a CharacterName
// member name.
class RewardCharacter : public Reward {
public:
    std::string CharacterName;

    RewardCharacter() : Reward(Development::RewardType::Character) {}
    explicit RewardCharacter(std::string characterName)
        : Reward(Development::RewardType::Character), CharacterName(std::move(characterName))
    {
    }

    void ApplyReward(Profile::PlayerProfile& playerProfile) const override;
    std::unique_ptr<Reward> Clone() const override { return std::make_unique<RewardCharacter>(*this); }
};

} // namespace Development::Daily
