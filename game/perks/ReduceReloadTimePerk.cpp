/*
 * Shortens a weapon's reload by an amount fixed at construction, recording each change per weapon
 * object so that removal can undo it.
 */
#include "game/perks/ReduceReloadTimePerk.h"

#include "game/weapons/Weapon.h"

namespace Development::Perks {

ReduceReloadTimePerk::ReduceReloadTimePerk() : WeaponPerk("Reduce reload time", Development::PerkName::ReduceReloadTime)
{
    SetAvailableState();
    Time = GetPerkValue();
}

void ReduceReloadTimePerk::ApplyTo(Weapons::Weapon& weapon)
{
    Change<float> change{weapon.ReloadTime(), 0.0f};
    weapon.SetReloadTime(change.Before - Time);
    // Read back from the weapon, because the setter may keep more than Before - Time.
    change.After = weapon.ReloadTime();
    records.Push(*weapon.GetSceneObject(), change);
}

void ReduceReloadTimePerk::RemoveFrom(Weapons::Weapon& weapon)
{
    if (const auto change = records.Pop(*weapon.GetSceneObject())) {
        weapon.SetReloadTime(change->UndoneFrom(weapon.ReloadTime()));
    }
}

} // namespace Development::Perks
