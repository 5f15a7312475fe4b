#pragma once

#include "game/daily/Reward.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace Development::Daily {

// The JSON form of rewards: an object with the discriminator "Reward"
// ("Character", "Weapon", "Coins" or "Key") and its class's fields under their
// names. Enumerations are read as their numbers or member names and written
// as numbers; the game writes the discriminator after the fields.
class RewardConverter {
public:
    static constexpr const char* DiscriminatorProperty = "Reward";

    // Throws std::invalid_argument saying what is wrong: not an object, an
    // unknown discriminator or name, a missing or mistyped field, a negative
    // amount, or a RewardType that does not agree with the class.
    static std::unique_ptr<Reward> Read(const nlohmann::json& value);
    static std::vector<std::unique_ptr<Reward>> ReadArray(const nlohmann::json& value);
    static nlohmann::ordered_json Write(const Reward& reward);

    // For the other readers of this format: an integer within int, and an
    // enumeration by number or name; both throw std::invalid_argument.
    static int ReadInt(const nlohmann::json& object, const char* property);
    template <class E>
    static E ReadEnum(const nlohmann::json& object, const char* property);
};

} // namespace Development::Daily
