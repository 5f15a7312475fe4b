#include "game/perks/BackShotPerk.h"

#include "game/weapons/Weapon.h"

namespace Development::Perks {

BackShotPerk::BackShotPerk() : WeaponPerk("Back shot", std::nullopt) {}

void BackShotPerk::ApplyTo(Weapons::Weapon& weapon)
{
    records.Push(*weapon.GetSceneObject(), weapon.BackShot);
    weapon.BackShot = true;
}

// Back to what it was: another application under this one keeps it on.
void BackShotPerk::RemoveFrom(Weapons::Weapon& weapon)
{
    if (const auto before = records.Pop(*weapon.GetSceneObject())) {
        weapon.BackShot = *before;
    }
}

} // namespace Development::Perks
