/*
 * Raises a projectile weapon's force by Speed and brings the current force up to the result. Both
 * values are recorded before and after, and removal undoes each from its present value. Other
 * weapons get neither a change nor a record.
 */
#include "game/perks/IncreaseProjectileSpeedPerk.h"

#include "game/weapons/ProjectileWeapon.h"

namespace Development::Perks {

IncreaseProjectileSpeedPerk::IncreaseProjectileSpeedPerk() : WeaponPerk("Increase projectile speed", std::nullopt) {}

void IncreaseProjectileSpeedPerk::ApplyTo(Weapons::Weapon& weapon)
{
    Weapons::ProjectileWeapon* firing = AsProjectileWeapon(weapon);
    if (firing == nullptr) {
        return;
    }
    Record record{{firing->ForceSetting(), 0.0f}, {firing->CurrentForce(), 0.0f}};
    firing->SetForce(firing->Force() + Speed);
    firing->SetCurrentForce(firing->Force());
    // The record follows ForceSetting, the value removal starts from, although the sum above is
    // built on Force().
    record.Force.After = firing->ForceSetting();
    record.CurrentForce.After = firing->CurrentForce();
    records.Push(*weapon.GetSceneObject(), record);
}

// The speed setting first: the launch speed is never above it.
void IncreaseProjectileSpeedPerk::RemoveFrom(Weapons::Weapon& weapon)
{
    Weapons::ProjectileWeapon* firing = AsProjectileWeapon(weapon);
    // Popped before the checks, so the record is used up even when nothing can be undone.
    const auto record = records.Pop(*weapon.GetSceneObject());
    if (firing == nullptr || !record) {
        return;
    }
    firing->SetForce(record->Force.UndoneFrom(firing->ForceSetting()));
    firing->SetCurrentForce(record->CurrentForce.UndoneFrom(firing->CurrentForce()));
}

} // namespace Development::Perks
