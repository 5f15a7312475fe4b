#pragma once

#include "game/perks/Perk.h"

namespace Development::Weapons {
class ProjectileWeapon;
class Weapon;
} // namespace Development::Weapons

namespace Development::Perks {

// A perk of a combatant's weapon: the target must carry a Weapon.
class WeaponPerk : public Perk {
public:
    using Perk::Perk;

    PerkFamily Family() const override { return PerkFamily::Weapon; }
    void Apply(Engine::SceneObject& target) final;
    void Remove(Engine::SceneObject& target) final;

protected:
    virtual void ApplyTo(Weapons::Weapon& weapon) = 0;
    virtual void RemoveFrom(Weapons::Weapon& weapon) = 0;

    // The weapon as a projectile weapon, or null (some perks change only those).
    static Weapons::ProjectileWeapon* AsProjectileWeapon(Weapons::Weapon& weapon);
};

} // namespace Development::Perks
