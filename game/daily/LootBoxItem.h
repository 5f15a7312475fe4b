#pragma once

#include "game/daily/Reward.h"
#include "game/shell/Vocabulary.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace Development::Daily {

// One possible content of a chest: a reward and its rarity.
struct LootBoxItem {
    std::unique_ptr<Daily::Reward> Reward;
    LootBoxItemRarity Rarity = LootBoxItemRarity::Common;

    LootBoxItem() = default;
    LootBoxItem(std::unique_ptr<Daily::Reward> reward, LootBoxItemRarity rarity)
        : Reward(std::move(reward)), Rarity(rarity)
    {
    }
    LootBoxItem(LootBoxItem&&) = default;
    LootBoxItem& operator=(LootBoxItem&&) = default;
    LootBoxItem(const LootBoxItem& other) : Reward(other.Reward ? other.Reward->Clone() : nullptr), Rarity(other.Rarity)
    {
    }
    LootBoxItem& operator=(const LootBoxItem& other)
    {
        if (this != &other) {
            *this = LootBoxItem(other);
        }
        return *this;
    }

    // The picture: the character's or weapon's, the coin picture for coins,
    // "" for any other reward.
    std::string GetSprite() const;
    bool IsCoins() const;

    // {"Reward": a reward object, "Rarity": its number or name}; throws
    // std::invalid_argument saying what is wrong.
    static LootBoxItem FromJson(const nlohmann::json& value);
    nlohmann::ordered_json ToJson() const;
};

} // namespace Development::Daily
