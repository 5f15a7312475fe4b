/*
 * Gives the magazine size of a weapon by name or by object, both through the same ValueOf look-up.
 */
#pragma once

#include "game/tuning/WeaponStatisticRepository.h"

namespace Development::Weapons::Repositories {

// Bullets per magazine, a weapon's MaxBulletsInHolder (the hammer holds one).
class WeaponBulletsInHolderRepository : public WeaponStatisticRepository<WeaponBulletsInHolderRepository, int> {
    THICKET_WEAPON_STATISTIC(WeaponBulletsInHolderRepository, int, BulletsInHolder, "Gun_WeaponBulletsInHolder_")
    THICKET_DYNAMITE_DEFAULT(WeaponBulletsInHolderRepository, int, BulletsInHolder)

public:
    // The hammer has no row or key, so neither the defaults file nor a remote value can change
    // this constant.
    static constexpr int HummerValue = 1;

    int GetWeaponBulletsInHolder(std::string_view weapon) const { return ValueOf(weapon); }
    int GetWeaponBulletsInHolder(const Weapon& weapon) const { return ValueOf(weapon); }
};

} // namespace Development::Weapons::Repositories
