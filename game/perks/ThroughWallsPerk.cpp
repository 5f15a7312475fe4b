/*
 * Moves a projectile to another physics layer and records the one it left.
 */
#include "game/perks/ThroughWallsPerk.h"

namespace Development::Perks {

ThroughWallsPerk::ThroughWallsPerk() : ClonedProjectilePerk("Through the walls", Development::PerkName::ThroughWalls)
{
    SetAvailableState();
}

void ThroughWallsPerk::ApplyTo(Weapons::Projectile& projectile)
{
    // The layer must be read before the switch, or removal would only put the projectile back on
    // the through-walls layer.
    records.Push(*projectile.GetSceneObject(), projectile.GetSceneObject()->GetLayer());
    projectile.SetProjectileLayer(ThroughWallsLayer);
}

void ThroughWallsPerk::RemoveFrom(Weapons::Projectile& projectile)
{
    if (const auto layer = records.Pop(*projectile.GetSceneObject())) {
        projectile.GetSceneObject()->SetLayer(*layer);
    }
}

} // namespace Development::Perks
