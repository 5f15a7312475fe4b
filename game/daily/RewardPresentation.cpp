/*
 * Chooses the sprite names and texts for a reward. Characters and weapons are recognised by their
 * class, because their name is part of the result; what remains falls back on RewardType. Nothing
 * is loaded here, only strings are built.
 */
#include "game/daily/RewardPresentation.h"

#include "game/daily/RewardCharacter.h"
#include "game/daily/RewardCoins.h"
#include "game/daily/RewardWeapon.h"

#include "engine/core/EnumNames.h"

namespace Development::Daily {

std::string RewardPresentation::Sprite(const Reward& reward)
{
    if (const auto* character = dynamic_cast<const RewardCharacter*>(&reward)) {
        return "Characters/" + character->CharacterName;
    }
    if (const auto* weapon = dynamic_cast<const RewardWeapon*>(&reward)) {
        return "Weapons/" + weapon->WeaponName;
    }
    // Coins and keys end here, their picture named after the enumeration member: a RewardCoins of
    // hard coins gives "Rewards/HardCoins".
    return "Rewards/" + std::string(Engine::EnumToString(reward.RewardType));
}

std::string RewardPresentation::CoinSprite(CoinType coinType)
{
    switch (coinType) {
    case CoinType::Soft:
        return "Icons/SoftCoin";
    case CoinType::Hard:
        return "Icons/HardCoin";
    default:
        return {};
    }
}

std::string RewardPresentation::CoinSpriteOf(const Reward& reward)
{
    const auto* coins = dynamic_cast<const RewardCoins*>(&reward);
    // The cast yields null for rewards that are not coins, which gives the empty name.
    return coins != nullptr ? CoinSprite(coins->CoinType) : std::string();
}

std::string RewardPresentation::AmountLine(const Reward& reward)
{
    if (const auto* character = dynamic_cast<const RewardCharacter*>(&reward)) {
        return character->CharacterName;
    }
    if (const auto* weapon = dynamic_cast<const RewardWeapon*>(&reward)) {
        return weapon->WeaponName;
    }
    if (const auto* coins = dynamic_cast<const RewardCoins*>(&reward)) {
        return std::to_string(coins->Amount);
    }
    // Keys are told apart by RewardType, without a cast to RewardKey. Types not handled by now
    // give an empty line.
    if (reward.RewardType == RewardType::EpicKey) {
        return "Epic key";
    }
    return reward.RewardType == RewardType::CommonKey ? "Common key" : "";
}

} // namespace Development::Daily
