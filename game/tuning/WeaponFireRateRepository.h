/*
 * Serves the shot delay of each weapon, where a larger number means slower fire.
 */
#pragma once

#include "game/tuning/WeaponStatisticRepository.h"

namespace Development::Weapons::Repositories {

// Seconds between two shots, a weapon's ShotDelay.
class WeaponFireRateRepository : public WeaponStatisticRepository<WeaponFireRateRepository, float> {
    THICKET_WEAPON_STATISTIC(WeaponFireRateRepository, float, FireRate, "Gun_WeaponFireRate_")
    THICKET_DYNAMITE_DEFAULT(WeaponFireRateRepository, float, FireRate)

public:
    // No delay of its own for the hammer; being a constant, it is untouched by the defaults file
    // and remote keys.
    static constexpr float HummerValue = 0;

    float GetWeaponFireRate(std::string_view weapon) const { return ValueOf(weapon); }
    float GetWeaponFireRate(const Weapon& weapon) const { return ValueOf(weapon); }
};

} // namespace Development::Weapons::Repositories
