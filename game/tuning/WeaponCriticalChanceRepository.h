/*
 * Keeps one whole-number critical chance for each weapon and answers by name or by object.
 */
#pragma once

#include "game/tuning/WeaponStatisticRepository.h"

namespace Development::Weapons::Repositories {

// A weapon's CritChance: 0 never crits, 1 or more always does.
class WeaponCriticalChanceRepository : public WeaponStatisticRepository<WeaponCriticalChanceRepository, int> {
    THICKET_WEAPON_STATISTIC(WeaponCriticalChanceRepository, int, CriticalChance, "Gun_WeaponCriticalChance_")
    THICKET_DYNAMITE_DEFAULT(WeaponCriticalChanceRepository, int, CriticalChance)

public:
    // Returned by ValueOf before the table look-up, so the hammer never crits, whatever the remote
    // settings hold.
    static constexpr int HummerValue = 0;

    int GetWeaponCriticalChance(std::string_view weapon) const { return ValueOf(weapon); }
    int GetWeaponCriticalChance(const Weapon& weapon) const { return ValueOf(weapon); }
};

} // namespace Development::Weapons::Repositories
