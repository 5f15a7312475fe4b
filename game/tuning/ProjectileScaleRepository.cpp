/*
 * Resolves a projectile's name to its live scale, settling the two names without a table row
 * before the search.
 */
#include "game/tuning/ProjectileScaleRepository.h"

#include "game/shell/WeaponNames.h"

#include <algorithm>
#include <stdexcept>

namespace Development::Weapons::Repositories {

float ProjectileScaleRepository::GetProjectileScale(std::string_view projectileName) const
{
    if (projectileName == WeaponNames::Dynamite) {
        return DefaultDynamiteScale;
    }
    if (projectileName == WeaponNames::Hummer) {
        return 0.0f;
    }
    const auto found = std::find(ProjectileNames.begin(), ProjectileNames.end(), projectileName);
    if (found == ProjectileNames.end()) {
        throw std::out_of_range("");
    }
    // ProjectileNames and the tuned table must keep the same order: "Wesson" is found at 2 and so
    // reads WessonScale.
    return this->*LiveValues()[static_cast<size_t>(found - ProjectileNames.begin())];
}

} // namespace Development::Weapons::Repositories
