#pragma once

#include "game/tuning/WeaponStatisticRepository.h"

namespace Development::Weapons::Repositories {

// Price in hard coins; negative for a weapon sold only in a bundle.
class WeaponHardCostRepository : public WeaponStatisticRepository<WeaponHardCostRepository, int> {
    THICKET_WEAPON_STATISTIC(WeaponHardCostRepository, int, HardCost, "Gun_WeaponHardCost_")
    THICKET_DYNAMITE_DEFAULT(WeaponHardCostRepository, int, HardCost)

public:
    static constexpr int HummerValue = 0;

    int GetWeaponHardCost(std::string_view weapon) const { return ValueOf(weapon); }
    int GetWeaponHardCost(const Weapon& weapon) const { return ValueOf(weapon); }
};

} // namespace Development::Weapons::Repositories
