/*
 * Sets a projectile's pass-through flag and keeps the earlier value for removal.
 */
#include "game/perks/ThroughEnemiesPerk.h"

namespace Development::Perks {

ThroughEnemiesPerk::ThroughEnemiesPerk() : ClonedProjectilePerk("Through the enemies", std::nullopt) {}

void ThroughEnemiesPerk::ApplyTo(Weapons::Projectile& projectile)
{
    records.Push(*projectile.GetSceneObject(), projectile.ThroughEnemies);
    projectile.ThroughEnemies = true;
}

void ThroughEnemiesPerk::RemoveFrom(Weapons::Projectile& projectile)
{
    // With no record for this projectile the flag stays as it is, so an unmatched removal changes
    // nothing.
    if (const auto before = records.Pop(*projectile.GetSceneObject())) {
        projectile.ThroughEnemies = *before;
    }
}

} // namespace Development::Perks
