/*
 * Keeps reload times as fractional seconds, looked up by weapon name or object.
 */
#pragma once

#include "game/tuning/WeaponStatisticRepository.h"

namespace Development::Weapons::Repositories {

// Seconds for a full reload.
class WeaponReloadTimeRepository : public WeaponStatisticRepository<WeaponReloadTimeRepository, float> {
    THICKET_WEAPON_STATISTIC(WeaponReloadTimeRepository, float, ReloadTime, "Gun_WeaponReloadTime_")
    THICKET_DYNAMITE_DEFAULT(WeaponReloadTimeRepository, float, ReloadTime)

public:
    // The hammer has no reload row; ValueOf returns this constant before it searches the fourteen
    // weapons.
    static constexpr float HummerValue = 0;

    float GetWeaponReloadTime(std::string_view weapon) const { return ValueOf(weapon); }
    float GetWeaponReloadTime(const Weapon& weapon) const { return ValueOf(weapon); }
};

} // namespace Development::Weapons::Repositories
