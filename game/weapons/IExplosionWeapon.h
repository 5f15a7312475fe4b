#pragma once

namespace Development::Weapons {

// The explosion companion of an explosive weapon: the share of the weapon's
// damage its blast deals, in [0, 1]; the direct hit deals the rest. The
// area-damage system's ExplosionWeapon implements it.
class IExplosionWeapon {
public:
    virtual ~IExplosionWeapon() = default;
    virtual float GetDamagePercentage() const = 0;
};

} // namespace Development::Weapons
