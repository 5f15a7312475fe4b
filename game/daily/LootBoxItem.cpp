/*
 * Picks a chest item's picture and converts the item to and from JSON, leaving the reward itself
 * to RewardPresentation and RewardConverter.
 */
#include "game/daily/LootBoxItem.h"

#include "game/daily/RewardConverter.h"
#include "game/daily/RewardPresentation.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Development::Daily {

std::string LootBoxItem::GetSprite() const
{
    if (!Reward) {
        return {};
    }
    switch (Reward->RewardType) {
    case RewardType::Character:
    case RewardType::Weapon:
    case RewardType::HardCoins:
    case RewardType::SoftCoins:
        return RewardPresentation::Sprite(*Reward);
    default:
        return {};
    }
}

bool LootBoxItem::IsCoins() const
{
    return Reward && (Reward->RewardType == RewardType::HardCoins || Reward->RewardType == RewardType::SoftCoins);
}

LootBoxItem LootBoxItem::FromJson(const nlohmann::json& value)
{
    // The key must be checked first: indexing a const nlohmann::json object with a missing key is
    // undefined behaviour.
    if (!value.is_object() || !value.contains("Reward")) {
        throw std::invalid_argument("a chest item is not an object with \"Reward\" and \"Rarity\"");
    }
    return {RewardConverter::Read(value["Reward"]), RewardConverter::ReadEnum<LootBoxItemRarity>(value, "Rarity")};
}

nlohmann::ordered_json LootBoxItem::ToJson() const
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // An item without a reward is written with null under "Reward", so the key is present either
    // way.
    object["Reward"] = Reward ? RewardConverter::Write(*Reward) : nlohmann::ordered_json();
    object["Rarity"] = static_cast<int>(Rarity);
    return object;
}

} // namespace Development::Daily
