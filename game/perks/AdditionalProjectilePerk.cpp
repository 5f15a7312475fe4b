/*
 * Raises a projectile weapon's shot count and can take the same amount back. ApplyTo records, per
 * weapon object, the change that took effect, and RemoveFrom pops that record and subtracts it.
 */
#include "game/perks/AdditionalProjectilePerk.h"

#include "game/weapons/ProjectileWeapon.h"

#include <algorithm>

namespace Development::Perks {

AdditionalProjectilePerk::AdditionalProjectilePerk() : WeaponPerk("Additional projectile", std::nullopt) {}

void AdditionalProjectilePerk::ApplyTo(Weapons::Weapon& weapon)
{
    Weapons::ProjectileWeapon* firing = AsProjectileWeapon(weapon);
    if (firing == nullptr) {
        return;
    }
    const int before = firing->GetProjectileCount();
    firing->SetProjectileCount(std::max(SaturatedSum(before, Amount), 0));
    // The real change, not Amount: 2 projectiles with Amount -5 become 0, so -2 is recorded and
    // removal gives 2 again.
    records.Push(*weapon.GetSceneObject(), SaturatedSum(firing->GetProjectileCount(), -static_cast<long long>(before)));
}

void AdditionalProjectilePerk::RemoveFrom(Weapons::Weapon& weapon)
{
    Weapons::ProjectileWeapon* firing = AsProjectileWeapon(weapon);
    const auto added = records.Pop(*weapon.GetSceneObject());
    if (firing != nullptr && added) {
        firing->SetProjectileCount(SaturatedSum(firing->GetProjectileCount(), -static_cast<long long>(*added)));
    }
}

} // namespace Development::Perks
