/*
 * Matches a remote key against one constant table of key prefixes and applies the range it finds
 * in two ways. A remote number outside the range is logged and replaced by the default, while a
 * shipped default outside it throws. Both ways go through TunedRange::Of and Holds, so changing
 * one row moves the limit for remote values and defaults alike. The public int and float overloads
 * only pick the type for the two shared templates.
 */
#include "game/tuning/TunedRange.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/DataValue.h"
#include "game/tuning/RepositoryDefaults.h"

#include <array>

namespace Development::Tuning {

namespace {

struct KeyRange {
    // Matched from the start of the key, and a full key matches itself too. "Gun_WeaponDamage_"
    // covers "Gun_WeaponDamage_01" through "Gun_WeaponDamage_14" with one row.
    std::string_view Prefix;
    TunedRange Range;
};

// Stays below the 32-bit maximum of 2147483647, so an int can pass the bound and be refused, as
// 2000000000 is.
constexpr double Huge = 1e9;
// Even 21474 hits of this size add up to 2147400000, which still fits a 32-bit integer.
constexpr double MostDamage = 100000;
// One hour for the values counted in seconds, such as the fire rate and the reload time.
constexpr double LongestTime = 3600;

// By key prefix; the longest prefix that matches a key gives its range.
constexpr std::array KeyRanges{
    KeyRange{"Gun_WeaponDamage_", {0, MostDamage}},
    KeyRange{"Gun_WeaponBulletsInHolder_", {1, 10000}},
    KeyRange{"Gun_WeaponFireRate_", {0, LongestTime}},
    KeyRange{"Gun_WeaponCriticalChance_", {0, Huge}},
    KeyRange{"Gun_WeaponOpenLevel_", {0, Huge}},
    KeyRange{"Gun_WeaponHardCost_", {-1, Huge}}, // -1: not for sale
    KeyRange{"Gun_WeaponSoftCost_", {-1, Huge}},
    KeyRange{"Gun_WeaponProjectileSpeed_", {1, 100000}}, // divides the range into a flight time
    KeyRange{"Gun_WeaponRange_", {0, 100000}},
    KeyRange{"Gun_WeaponReloadTime_", {0, LongestTime}},
    KeyRange{"Projectile_ProjectileScale_", {0.001, 1000}},
    KeyRange{"Gun_Explosion_radius_", {0, 1000}},
    KeyRange{"Gun_Explosion_damage_", {0, 100}},
    KeyRange{"Gun_PeriodicDamage_delay_", {0.001, LongestTime}}, // between two ticks
    KeyRange{"Gun_PeriodicDamage_duration_", {0, LongestTime}},
    KeyRange{"Gun_PeriodicDamage_damage_", {0, MostDamage}},
    KeyRange{"Character_CharacterSoftCost_", {-1, Huge}},
    KeyRange{"Character_CharacterHardCost_", {-1, Huge}},
    KeyRange{"Character_CharacterOpenLevel_", {0, Huge}},
    KeyRange{"Character_CharacterMovementSpeed_", {0, 1000}},
    KeyRange{"Config_RemoteSettings_showRateUsLabelEvery", {1, Huge}}, // every so many games
    KeyRange{"Ability_AbilityCooldown_", {0, LongestTime}},
    KeyRange{"Ability_AbilityRadius_", {0, 1000}},
    KeyRange{"Ability_AbilityScale_", {0.001, 1000}},
    KeyRange{"Ability_AbilityTime_", {0, LongestTime}},
    KeyRange{"Ability_AbilityValue_", {0, MostDamage}}, // the dynamite's value is its damage
    KeyRange{"Perk_PerkValue_", {0, MostDamage}},
    KeyRange{"Bots_BotDifficulty_accuracy", {0, 1000}},
    KeyRange{"Bots_BotDifficulty_timeForAccuracy", {1, Huge}}, // divides the time played
    KeyRange{"Bots_BotParams_reactionRadius_", {0, 1000}},
    KeyRange{"Bots_BotParams_reactionDelay_", {0, LongestTime}},
    KeyRange{"Bots_BotParams_time", {0, Huge}},
    KeyRange{"Bots_Room_", {0, 1}}, // shares of a room's bots
    KeyRange{"Config_Ad_softCoinAd", {0, Huge}},
    KeyRange{"Config_Ad_hardCoinAd", {0, Huge}},
    KeyRange{"Config_Ad_gamesForAd", {1, Huge}}, // every so many games
    KeyRange{"Config_Ad_softCoinsAdsReward", {0, 1000000}},
    KeyRange{"Config_Ad_hardCoinsAdsReward", {0, 1000000}},
    KeyRange{"Config_Pickup_aidKitDropChance", {0, 1}},
    KeyRange{"Config_Pickup_gemSpawnTime", {0, Huge}},
    KeyRange{"Config_Pickup_expForGem", {0, 1000000}},
    KeyRange{"Config_Zone_zoneShrinkSpeed", {0, 10000}},
    KeyRange{"Config_Zone_numberOfZones", {1, 1000}},
    KeyRange{"Config_Zone_timeFor", {0, Huge}},
    KeyRange{"Config_Zone_zoneDamage", {0, MostDamage}},
    KeyRange{"Config_Zone_zoneTickTime", {0.001, LongestTime}}, // between two ticks
    KeyRange{"Config_CallOut_killStreakDuration", {0, LongestTime}},
    KeyRange{"Config_CallOut_bullsEyeRange", {0, 100000}},
};

// With the damage range of 0 to 100000, a remote 250000 is dropped for the default, while 100000
// itself is kept.
template <class T>
T Within(std::string_view key, T value, T defaultValue)
{
    const std::optional<TunedRange> range = TunedRange::Of(key);
    // A key without a row passes unchanged. Not-a-number fails both comparisons in Holds, so a key
    // with a row gives the default for it.
    if (!range || range->Holds(static_cast<double>(value))) {
        return value;
    }
    Engine::Log::Warning(Engine::Format("Remote config key \"{}\" holds {}, outside {}; using the default {}", key,
                                        value, range->Text(), defaultValue));
    // Returned without a range test of its own; testing defaults is the work of CheckDefault.
    return defaultValue;
}

template <class T>
void Check(std::string_view fileName, const char* field, std::string_view key, T value)
{
    const std::optional<TunedRange> range = TunedRange::Of(key);
    // Widening to double is exact for int and float. The float nearest 0.001 widens to slightly
    // more than 0.001, so it passes that lower bound.
    if (range && !range->Holds(static_cast<double>(value))) {
        throw Engine::DataError(Engine::Format("{}: field \"{}\": {} is outside {} (the range of \"{}\")",
                                               DefaultsPath(fileName).string(), field, value, range->Text(), key));
    }
}

} // namespace

std::string TunedRange::Text() const
{
    return Engine::Format("{} to {}", Lowest, Highest);
}

std::optional<TunedRange> TunedRange::Of(std::string_view key)
{
    const KeyRange* best = nullptr;
    for (const KeyRange& entry : KeyRanges) {
        // The strict comparison lets a longer prefix win wherever its row stands, so rows can be
        // added in any order; of two equal prefixes the first would stay.
        if (key.starts_with(entry.Prefix) && (best == nullptr || entry.Prefix.size() > best->Prefix.size())) {
            best = &entry;
        }
    }
    return best == nullptr ? std::nullopt : std::optional<TunedRange>(best->Range);
}

int WithinRange(std::string_view key, int value, int defaultValue)
{
    return Within(key, value, defaultValue);
}

float WithinRange(std::string_view key, float value, float defaultValue)
{
    return Within(key, value, defaultValue);
}

// An int argument prefers this plain function to the empty template in the header. A bool matches
// the template exactly, so it gets no range check.
void CheckDefault(std::string_view fileName, const char* field, std::string_view key, int value)
{
    Check(fileName, field, key, value);
}

void CheckDefault(std::string_view fileName, const char* field, std::string_view key, float value)
{
    Check(fileName, field, key, value);
}

} // namespace Development::Tuning
