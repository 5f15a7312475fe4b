#pragma once

#include "game/tuning/WeaponStatisticRepository.h"

namespace Development::Weapons::Repositories {

// Price in soft coins; negative for a weapon sold only in a bundle.
class WeaponSoftCostRepository : public WeaponStatisticRepository<WeaponSoftCostRepository, int> {
    THICKET_WEAPON_STATISTIC(WeaponSoftCostRepository, int, SoftCost, "Gun_WeaponSoftCost_")
    THICKET_DYNAMITE_DEFAULT(WeaponSoftCostRepository, int, SoftCost)

public:
    static constexpr int HummerValue = 0;

    int GetWeaponSoftCost(std::string_view weapon) const { return ValueOf(weapon); }
    int GetWeaponSoftCost(const Weapon& weapon) const { return ValueOf(weapon); }
};

} // namespace Development::Weapons::Repositories
