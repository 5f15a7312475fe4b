/*
 * Holds one strength per tunable perk, looked up in the same way as availability: enum value to
 * position in Perks, position to live value. It takes the HasPerkName concept and the tuning
 * headers from the availability repository's header.
 */
#pragma once

#include "game/perks/repositories/PerkAvailableRepository.h"

// The key numbers match those of the availability list; 03 is absent because it belongs to
// ThroughWalls there. The rows must keep the order of Perks below, where AdditionalAmmo is at
// index 2, not 3, so an index from one repository does not fit the other.
#define THICKET_PERK_VALUES(X)                                                                                         \
    X(float, IncreaseMaxHealthValue, IncreaseMaxHealthDefaultValue, IncreaseMaxHealthValueKey, "Perk_PerkValue_01")    \
    X(float, IncreaseSpeedValue, IncreaseSpeedDefaultValue, IncreaseSpeedValueKey, "Perk_PerkValue_02")                \
    X(float, AdditionalAmmoValue, AdditionalAmmoDefaultValue, AdditionalAmmoValueKey, "Perk_PerkValue_04")             \
    X(float, IncreaseDamageValue, IncreaseDamageValueDefaultValue, IncreaseDamageValueKey, "Perk_PerkValue_05")        \
    X(float, IncreaseProjectileRangeValue, IncreaseProjectileRangeDefaultValue, IncreaseProjectileRangeValueKey,       \
      "Perk_PerkValue_06")                                                                                             \
    X(float, ReduceReloadTimeValue, ReduceReloadTimeDefaultValue, ReduceReloadTimeValueKey, "Perk_PerkValue_07")

namespace Development::Perks::Repositories {

// How strong a perk is. Copies its defaults at the first frame; a duplicate
// removes only its own component.
class PerkValueRepository : public Tuning::Repository<PerkValueRepository> {
    THICKET_TUNED_VALUES(PerkValueRepository, THICKET_PERK_VALUES)
    THICKET_TUNED_TABLE(THICKET_PERK_VALUES)

public:
    // ThroughWalls has availability only.
    static constexpr std::array Perks{PerkName::IncreaseMaxHealth,       PerkName::IncreaseSpeed,
                                      PerkName::AdditionalAmmo,          PerkName::IncreaseDamage,
                                      PerkName::IncreaseProjectileRange, PerkName::ReduceReloadTime};

    // std::out_of_range with no message for ThroughWalls and any value outside the seven.
    float GetPerkValue(PerkName perk) const { return this->*LiveValues()[Tuning::IndexIn(Perks, perk)]; }
    // The concept checks only that an identity exists, so a perk object can compile here and still
    // throw, as one identified as ThroughWalls does.
    template <HasPerkName P>
    float GetPerkValue(const P& perk) const
    {
        return GetPerkValue(perk.PerkName);
    }
};

} // namespace Development::Perks::Repositories
