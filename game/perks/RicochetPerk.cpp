/*
 * Switches bouncing on for a projectile and restores the recorded state on removal.
 */
#include "game/perks/RicochetPerk.h"

namespace Development::Perks {

RicochetPerk::RicochetPerk() : ClonedProjectilePerk("Ricochet", std::nullopt) {}

void RicochetPerk::ApplyTo(Weapons::Projectile& projectile)
{
    // Saved before the switch, so a second application records true and its removal keeps the
    // bounce.
    records.Push(*projectile.GetSceneObject(), projectile.Ricochet);
    projectile.SetRicochetState(true);
}

void RicochetPerk::RemoveFrom(Weapons::Projectile& projectile)
{
    if (const auto before = records.Pop(*projectile.GetSceneObject())) {
        projectile.SetRicochetState(*before);
    }
}

} // namespace Development::Perks
