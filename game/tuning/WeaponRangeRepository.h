/*
 * Answers how far a weapon reaches, in whole units, by name or by object.
 */
#pragma once

#include "game/tuning/WeaponStatisticRepository.h"

namespace Development::Weapons::Repositories {

// A weapon's reach in world units.
class WeaponRangeRepository : public WeaponStatisticRepository<WeaponRangeRepository, int> {
    THICKET_WEAPON_STATISTIC(WeaponRangeRepository, int, Range, "Gun_WeaponRange_")
    THICKET_DYNAMITE_DEFAULT(WeaponRangeRepository, int, Range)

public:
    // A fixed answer outside the table, so code that needs the hammer's real reach cannot take it
    // from here.
    static constexpr int HummerValue = 0;

    int GetWeaponRange(std::string_view weapon) const { return ValueOf(weapon); }
    int GetWeaponRange(const Weapon& weapon) const { return ValueOf(weapon); }
};

} // namespace Development::Weapons::Repositories
