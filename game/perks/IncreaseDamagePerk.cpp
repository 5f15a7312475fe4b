/*
 * Takes its switch and percentage from the repositories at construction, raises a weapon's base
 * damage and records the points gained under the weapon's scene object for removal to subtract.
 */
#include "game/perks/IncreaseDamagePerk.h"

#include "game/perks/PerkStrength.h"
#include "game/tuning/Rounding.h"
#include "game/weapons/Weapon.h"

namespace Development::Perks {

IncreaseDamagePerk::IncreaseDamagePerk() : WeaponPerk("Increase damage", Development::PerkName::IncreaseDamage)
{
    SetAvailableState();
    Percent = TruncatedStrength(GetPerkValue());
}

void IncreaseDamagePerk::ApplyTo(Weapons::Weapon& weapon)
{
    const int before = weapon.BaseDamage();
    const auto base = static_cast<float>(before);
    weapon.SetBaseDamage(Tuning::RoundHalfToEven(base + base * 0.01f * static_cast<float>(Percent)));
    // Read back from the weapon, so the record holds the gain it really took.
    records.Push(*weapon.GetSceneObject(), SaturatedSum(weapon.BaseDamage(), -static_cast<long long>(before)));
}

void IncreaseDamagePerk::RemoveFrom(Weapons::Weapon& weapon)
{
    if (const auto added = records.Pop(*weapon.GetSceneObject())) {
        // Later changes survive: with 3 points recorded, 18 since raised to 25 goes to 22.
        weapon.SetBaseDamage(SaturatedSum(weapon.BaseDamage(), -static_cast<long long>(*added)));
    }
}

} // namespace Development::Perks
