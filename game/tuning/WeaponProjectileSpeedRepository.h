/*
 * Keeps projectile speeds as whole numbers, looked up by weapon name or object.
 */
#pragma once

#include "game/tuning/WeaponStatisticRepository.h"

namespace Development::Weapons::Repositories {

// Launch speed of a straight-shooting weapon's projectiles, world units per second.
class WeaponProjectileSpeedRepository : public WeaponStatisticRepository<WeaponProjectileSpeedRepository, int> {
    THICKET_WEAPON_STATISTIC(WeaponProjectileSpeedRepository, int, ProjectileSpeed, "Gun_WeaponProjectileSpeed_")
    THICKET_DYNAMITE_DEFAULT(WeaponProjectileSpeedRepository, int, ProjectileSpeed)

public:
    // The hammer has no key, so the range of 1 to 100000 is not applied to this 0; it must not be
    // used as a divisor.
    static constexpr int HummerValue = 0;

    int GetWeaponProjectileSpeed(std::string_view weapon) const { return ValueOf(weapon); }
    int GetWeaponProjectileSpeed(const Weapon& weapon) const { return ValueOf(weapon); }
};

} // namespace Development::Weapons::Repositories
