/*
 * Adds one to the Shots of the weapon's Shooter and records the increase, which removal subtracts.
 * A weapon whose Shooter is empty or of another type is left alone.
 */
#include "game/perks/OneByOne.h"

#include "game/weapons/Shooter.h"
#include "game/weapons/Weapon.h"

namespace Development::Perks {

namespace {

Weapons::Shooter* ShooterOf(const Weapons::Weapon& weapon)
{
    return dynamic_cast<Weapons::Shooter*>(weapon.Shooter.Get());
}

} // namespace

OneByOne::OneByOne() : WeaponPerk("One by one", std::nullopt) {}

void OneByOne::ApplyTo(Weapons::Weapon& weapon)
{
    if (Weapons::Shooter* shooter = ShooterOf(weapon)) {
        const int before = shooter->Shots;
        shooter->Shots = SaturatedSum(before, 1);
        // The real difference is stored, not a plain 1: if the sum is held at INT_MAX, it is 0 and
        // removal takes nothing back.
        records.Push(*weapon.GetSceneObject(), SaturatedSum(shooter->Shots, -static_cast<long long>(before)));
    }
}

void OneByOne::RemoveFrom(Weapons::Weapon& weapon)
{
    Weapons::Shooter* shooter = ShooterOf(weapon);
    const auto added = records.Pop(*weapon.GetSceneObject());
    if (shooter != nullptr && added) {
        shooter->Shots = SaturatedSum(shooter->Shots, -static_cast<long long>(*added));
    }
}

} // namespace Development::Perks
