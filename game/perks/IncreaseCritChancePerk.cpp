/*
 * Adds Chance to a weapon's critical chance and records the values before and after under the
 * weapon's scene object. Removal pops that record and undoes the change from the present chance;
 * without a record it does nothing.
 */
#include "game/perks/IncreaseCritChancePerk.h"

#include "game/weapons/Weapon.h"

namespace Development::Perks {

IncreaseCritChancePerk::IncreaseCritChancePerk() : WeaponPerk("Increase crit chance", std::nullopt) {}

void IncreaseCritChancePerk::ApplyTo(Weapons::Weapon& weapon)
{
    Change<float> change{weapon.CritChance, 0.0f};
    weapon.CritChance = change.Before + Chance;
    change.After = weapon.CritChance;
    records.Push(*weapon.GetSceneObject(), change);
}

void IncreaseCritChancePerk::RemoveFrom(Weapons::Weapon& weapon)
{
    if (const auto change = records.Pop(*weapon.GetSceneObject())) {
        weapon.CritChance = change->UndoneFrom(weapon.CritChance);
    }
}

} // namespace Development::Perks
