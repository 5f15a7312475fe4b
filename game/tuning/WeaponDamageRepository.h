#pragma once

#include "game/tuning/WeaponStatisticRepository.h"

namespace Development::Weapons::Repositories {

// Base damage of one hit. The thrown dynamite deals the Dynamite ability's
// value, rounded to the nearest integer with halves to the even neighbour.
class WeaponDamageRepository : public WeaponStatisticRepository<WeaponDamageRepository, int> {
    THICKET_WEAPON_STATISTIC(WeaponDamageRepository, int, Damage, "Gun_WeaponDamage_")

public:
    static constexpr int HummerValue = 0;

    int GetWeaponDamage(std::string_view weapon) const { return ValueOf(weapon); }
    int GetWeaponDamage(const Weapon& weapon) const { return ValueOf(weapon); }
    // 0, with a warning, while no ability value repository is live.
    int DynamiteValue() const;
};

} // namespace Development::Weapons::Repositories
