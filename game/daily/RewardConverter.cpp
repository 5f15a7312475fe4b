/*
 * Turns rewards into JSON and back. Reading picks the class by the discriminator, checks each
 * field as it is read, and finally compares an optional RewardType with the one the new object
 * gave itself. Writing goes the other way, finding the class by dynamic_cast. Bad input ends in
 * std::invalid_argument with a message naming the problem, so a caller gets either a complete
 * reward or an exception. A new kind of reward needs a branch in both ReadByDiscriminator and
 * WriteFields.
 */
#include "game/daily/RewardConverter.h"

#include "game/daily/RewardCharacter.h"
#include "game/daily/RewardCoins.h"
#include "game/daily/RewardKey.h"
#include "game/daily/RewardWeapon.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "game/shell/WeaponNames.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

namespace Development::Daily {

namespace {

using Json = nlohmann::json;

// Returns a reference into the given object, so it must not outlive that object. A value that is
// not a JSON object has no members to find and is reported as missing the property.
const Json& Property(const Json& object, const char* property)
{
    const auto found = object.find(property);
    if (found == object.end()) {
        throw std::invalid_argument(Engine::Format("\"{}\" is missing", property));
    }
    return *found;
}

std::string ReadString(const Json& object, const char* property)
{
    const Json& value = Property(object, property);
    if (!value.is_string()) {
        throw std::invalid_argument(Engine::Format("\"{}\" is not a text", property));
    }
    return value.get<std::string>();
}

std::unique_ptr<Reward> ReadCharacter(const Json& object)
{
    std::string name = ReadString(object, "CharacterName");
    // Checked while reading because RewardCharacter::ApplyReward would ignore an unknown name and
    // pay nothing without a word.
    if (!Engine::EnumFromString<CharacterName>(name)) {
        throw std::invalid_argument(Engine::Format("\"{}\" is no character", name));
    }
    return std::make_unique<RewardCharacter>(std::move(name));
}

std::unique_ptr<Reward> ReadWeapon(const Json& object)
{
    std::string name = ReadString(object, "WeaponName");
    try {
        // Called only for its check: the key is dropped, and the std::out_of_range for an unknown
        // name is turned into the std::invalid_argument that Read's callers expect.
        WeaponKeyOf(name);
    } catch (const std::out_of_range&) {
        throw std::invalid_argument(Engine::Format("\"{}\" is no weapon", name));
    }
    return std::make_unique<RewardWeapon>(std::move(name));
}

std::unique_ptr<Reward> ReadCoins(const Json& object)
{
    const auto coinType = RewardConverter::ReadEnum<CoinType>(object, "CoinType");
    const int amount = RewardConverter::ReadInt(object, "Amount");
    if (amount < 0) {
        throw std::invalid_argument(Engine::Format("a reward of {} coins would take coins away", amount));
    }
    // RewardCoins::ApplyReward pays nothing for quest coins, so such a reward is refused here
    // instead of being shown and then not paid. An amount of zero does pass.
    if (coinType == CoinType::Quest) {
        throw std::invalid_argument("quest coins are not a reward");
    }
    return std::make_unique<RewardCoins>(coinType, amount);
}

std::unique_ptr<Reward> ReadByDiscriminator(const Json& object, std::string_view discriminator)
{
    if (discriminator == "Character") {
        return ReadCharacter(object);
    }
    if (discriminator == "Weapon") {
        return ReadWeapon(object);
    }
    if (discriminator == "Coins") {
        return ReadCoins(object);
    }
    if (discriminator == "Key") {
        return std::make_unique<RewardKey>(RewardConverter::ReadEnum<KeyType>(object, "KeyType"));
    }
    throw std::invalid_argument(Engine::Format("\"Reward\" = \"{}\" is no kind of reward", discriminator));
}

// Adds the fields of the reward's class and points the discriminator at its name. For a reward of
// none of these classes only RewardType is written and the discriminator keeps the caller's value.
void WriteFields(const Reward& reward, nlohmann::ordered_json& object, const char*& discriminator)
{
    object["RewardType"] = static_cast<int>(reward.RewardType);
    if (const auto* character = dynamic_cast<const RewardCharacter*>(&reward)) {
        object["CharacterName"] = character->CharacterName;
        discriminator = "Character";
    } else if (const auto* weapon = dynamic_cast<const RewardWeapon*>(&reward)) {
        object["WeaponName"] = weapon->WeaponName;
        discriminator = "Weapon";
    } else if (const auto* coins = dynamic_cast<const RewardCoins*>(&reward)) {
        object["CoinType"] = static_cast<int>(coins->CoinType);
        object["Amount"] = coins->Amount;
        discriminator = "Coins";
    } else if (const auto* key = dynamic_cast<const RewardKey*>(&reward)) {
        object["KeyType"] = static_cast<int>(key->KeyType);
        discriminator = "Key";
    }
}

} // namespace

int RewardConverter::ReadInt(const Json& object, const char* property)
{
    const Json& value = Property(object, property);
    if (!value.is_number_integer()) {
        throw std::invalid_argument(Engine::Format("\"{}\" is not a whole number", property));
    }
    // Unsigned values are compared as unsigned, since a huge one would turn negative as int64_t:
    // 18446744073709551615 would become -1 and pass. 2147483647 is still accepted, 2147483648 is
    // not.
    if (value.is_number_unsigned() ? value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                                   : (value.get<int64_t>() < std::numeric_limits<int>::min() ||
                                      value.get<int64_t>() > std::numeric_limits<int>::max())) {
        throw std::invalid_argument(Engine::Format("\"{}\" is out of range", property));
    }
    return static_cast<int>(value.get<int64_t>());
}

template <class E>
E RewardConverter::ReadEnum(const Json& object, const char* property)
{
    const Json& value = Property(object, property);
    // Stays empty for an unknown name or number, and for JSON of another type such as a fraction
    // or a boolean, so one check below covers all these cases.
    std::optional<E> result;
    if (value.is_string()) {
        result = Engine::EnumFromString<E>(value.get<std::string>());
    } else if (value.is_number_integer()) {
        result = Engine::EnumFromValue<E>(value.get<long long>());
    }
    if (!result) {
        throw std::invalid_argument(Engine::Format("\"{}\" = {} is not one of its values", property, value.dump()));
    }
    return *result;
}

// The template's body is in this source file, so other files can link only against the
// instantiations listed here. Reading another enumeration from elsewhere needs its own line.
template RewardType RewardConverter::ReadEnum<RewardType>(const Json&, const char*);
template CoinType RewardConverter::ReadEnum<CoinType>(const Json&, const char*);
template KeyType RewardConverter::ReadEnum<KeyType>(const Json&, const char*);
template LootBoxItemRarity RewardConverter::ReadEnum<LootBoxItemRarity>(const Json&, const char*);

std::unique_ptr<Reward> RewardConverter::Read(const Json& value)
{
    if (!value.is_object()) {
        throw std::invalid_argument("a reward is not a JSON object");
    }
    std::unique_ptr<Reward> reward = ReadByDiscriminator(value, ReadString(value, DiscriminatorProperty));
    // RewardType may be absent, but if present it must match. Coins with CoinType Hard build a
    // HardCoins reward, so a RewardType of SoftCoins beside them is refused.
    if (value.contains("RewardType") && ReadEnum<RewardType>(value, "RewardType") != reward->RewardType) {
        throw std::invalid_argument(Engine::Format("\"RewardType\" = {} does not agree with a \"{}\" reward",
                                                   value["RewardType"].dump(), value[DiscriminatorProperty].dump()));
    }
    return reward;
}

std::vector<std::unique_ptr<Reward>> RewardConverter::ReadArray(const Json& value)
{
    if (!value.is_array()) {
        throw std::invalid_argument("the rewards are not a JSON array");
    }
    std::vector<std::unique_ptr<Reward>> rewards;
    // One bad element throws out of the loop, so the whole array is refused rather than returned
    // in part.
    for (const Json& element : value) {
        rewards.push_back(Read(element));
    }
    return rewards;
}

nlohmann::ordered_json RewardConverter::Write(const Reward& reward)
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    const char* discriminator = "Reward";
    WriteFields(reward, object, discriminator);
    // Assigned last because ordered_json keeps insertion order, which puts the discriminator after
    // the fields. A reward of no known class is written as "Reward", a kind that Read refuses.
    object[DiscriminatorProperty] = discriminator;
    return object;
}

} // namespace Development::Daily
