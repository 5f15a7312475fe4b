#include "game/perks/SideShotPerk.h"

#include "game/weapons/Weapon.h"

namespace Development::Perks {

SideShotPerk::SideShotPerk() : WeaponPerk("Side shot", std::nullopt) {}

void SideShotPerk::ApplyTo(Weapons::Weapon& weapon)
{
    records.Push(*weapon.GetSceneObject(), weapon.SideShot);
    weapon.SideShot = true;
}

// Back to what it was: another application under this one keeps it on.
void SideShotPerk::RemoveFrom(Weapons::Weapon& weapon)
{
    if (const auto before = records.Pop(*weapon.GetSceneObject())) {
        weapon.SideShot = *before;
    }
}

} // namespace Development::Perks
