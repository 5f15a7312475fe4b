/*
 * Enlarges a projectile by a percentage of its present size and records the sizes before and
 * after, so that removal can undo the change.
 */
#include "game/perks/IncreaseProjectileSizePerk.h"

namespace Development::Perks {

IncreaseProjectileSizePerk::IncreaseProjectileSizePerk() : ProjectilePerk("Increase projectile size", std::nullopt) {}

void IncreaseProjectileSizePerk::ApplyTo(Weapons::Projectile& projectile)
{
    Change<Engine::Vector3> change{projectile.GetProjectileSize(), {}};
    // At 25 per cent, a side of 2 becomes 2 + 2 * 25 / 100 = 2.5.
    projectile.SetProjectileSize(change.Before + change.Before * Percentage / 100.0f);
    change.After = projectile.GetProjectileSize();
    records.Push(*projectile.GetSceneObject(), change);
}

void IncreaseProjectileSizePerk::RemoveFrom(Weapons::Projectile& projectile)
{
    if (const auto change = records.Pop(*projectile.GetSceneObject())) {
        projectile.SetProjectileSize(change->UndoneFrom(projectile.GetProjectileSize()));
    }
}

void IncreaseProjectileSizePerk::Adopt(const Weapons::Projectile&, Weapons::Projectile& clone)
{
    // The clone gets a record of its own, so it can be undone apart from its source.
    ApplyTo(clone);
}

} // namespace Development::Perks
