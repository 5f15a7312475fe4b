/*
 * Takes its switch and Range from the repositories at construction and adds Range to a weapon's
 * reach. Removal undoes the recorded change from the present reach, and does nothing without a
 * record.
 */
#include "game/perks/IncreaseProjectileRangePerk.h"

#include "game/weapons/Weapon.h"

namespace Development::Perks {

IncreaseProjectileRangePerk::IncreaseProjectileRangePerk()
    : WeaponPerk("Increase projectile range", Development::PerkName::IncreaseProjectileRange)
{
    SetAvailableState();
    Range = GetPerkValue();
}

void IncreaseProjectileRangePerk::ApplyTo(Weapons::Weapon& weapon)
{
    Change<float> change{weapon.Range(), 0.0f};
    weapon.SetRange(change.Before + Range);
    // Read back, so the record shows what the weapon accepted.
    change.After = weapon.Range();
    records.Push(*weapon.GetSceneObject(), change);
}

void IncreaseProjectileRangePerk::RemoveFrom(Weapons::Weapon& weapon)
{
    if (const auto change = records.Pop(*weapon.GetSceneObject())) {
        weapon.SetRange(change->UndoneFrom(weapon.Range()));
    }
}

} // namespace Development::Perks
