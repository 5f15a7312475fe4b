#pragma once

#include <string_view>

namespace Development::Weapons {

// A blast, as the character it hurts sees it: the weapon its owner holds now
// and that weapon's shot-boost factor ("Destroyer" blasts carry the boost).
// The area-damage system's CollisionExplosion implements it.
class IExplosionSource {
public:
    virtual ~IExplosionSource() = default;
    virtual float GetDamageMultiplier() const = 0;
    virtual std::string_view GetDamageWeaponName() const = 0;
};

} // namespace Development::Weapons
