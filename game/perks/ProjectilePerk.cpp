/*
 * Finds the Projectile on a target object and passes it to the concrete perk's ApplyTo or
 * RemoveFrom.
 */
#include "game/perks/ProjectilePerk.h"

#include <stdexcept>

namespace Development::Perks {

void ProjectilePerk::Apply(Engine::SceneObject& target)
{
    auto* projectile = target.GetComponent<Weapons::Projectile>();
    // Throwing before ApplyTo runs means a wrong target leaves no change and no record behind.
    if (projectile == nullptr) {
        throw std::invalid_argument("You're trying to apply the projectile's perk to the non-projectile game object.");
    }
    ApplyTo(*projectile);
}

void ProjectilePerk::Remove(Engine::SceneObject& target)
{
    auto* projectile = target.GetComponent<Weapons::Projectile>();
    if (projectile == nullptr) {
        throw std::invalid_argument("You're trying to remove the projectile's perk on the non-projectile game object.");
    }
    RemoveFrom(*projectile);
}

} // namespace Development::Perks
