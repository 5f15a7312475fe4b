#include "game/perks/AdditionalAmmoPerk.h"

#include "game/perks/PerkStrength.h"
#include "game/weapons/ProjectileWeapon.h"

#include <algorithm>

namespace Development::Perks {

AdditionalAmmoPerk::AdditionalAmmoPerk() : WeaponPerk("Additional ammo", Development::PerkName::AdditionalAmmo)
{
    SetAvailableState();
    Amount = TruncatedStrength(GetPerkValue());
}

// The magazine grows first, so the count it then takes is not cut at the old size.
void AdditionalAmmoPerk::ApplyTo(Weapons::Weapon& weapon)
{
    Weapons::ProjectileWeapon* firing = AsProjectileWeapon(weapon);
    if (firing == nullptr) {
        return;
    }
    const int before = weapon.MaxBulletsInHolder;
    weapon.MaxBulletsInHolder =
        std::max(SaturatedSum(before, static_cast<long long>(Amount) * firing->GetProjectileCount()), 0);
    const int added = SaturatedSum(weapon.MaxBulletsInHolder, -static_cast<long long>(before));
    weapon.SetCurrentBulletsInHolder(SaturatedSum(weapon.CurrentBulletsInHolder(), added));
    records.Push(*weapon.GetSceneObject(), added);
}

// The count goes down first, then the size.
void AdditionalAmmoPerk::RemoveFrom(Weapons::Weapon& weapon)
{
    const auto added = records.Pop(*weapon.GetSceneObject());
    if (!added) {
        return;
    }
    weapon.SetCurrentBulletsInHolder(SaturatedSum(weapon.CurrentBulletsInHolder(), -static_cast<long long>(*added)));
    weapon.MaxBulletsInHolder = SaturatedSum(weapon.MaxBulletsInHolder, -static_cast<long long>(*added));
}

} // namespace Development::Perks
