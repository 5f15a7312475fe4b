/*
 * Finds the Weapon on a target object and passes it to the concrete perk's ApplyTo or RemoveFrom,
 * throwing std::invalid_argument when the object has none.
 */
#include "game/perks/WeaponPerk.h"

#include "engine/core/SceneObject.h"
#include "game/weapons/ProjectileWeapon.h"

#include <stdexcept>

namespace Development::Perks {

void WeaponPerk::Apply(Engine::SceneObject& target)
{
    auto* weapon = target.GetComponent<Weapons::Weapon>();
    if (weapon == nullptr) {
        throw std::invalid_argument("You're trying to apply the weapon's perk to the non-weapon game object.");
    }
    ApplyTo(*weapon);
}

void WeaponPerk::Remove(Engine::SceneObject& target)
{
    auto* weapon = target.GetComponent<Weapons::Weapon>();
    if (weapon == nullptr) {
        throw std::invalid_argument("You're trying to remove the weapon's perk on the non-weapon game object.");
    }
    RemoveFrom(*weapon);
}

Weapons::ProjectileWeapon* WeaponPerk::AsProjectileWeapon(Weapons::Weapon& weapon)
{
    // Gives null for a weapon of another kind, so callers must check the result before using it.
    return dynamic_cast<Weapons::ProjectileWeapon*>(&weapon);
}

} // namespace Development::Perks
