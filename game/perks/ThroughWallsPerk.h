#pragma once

#include "game/perks/ProjectilePerk.h"

#include <string_view>

namespace Development::Perks {

// Projectiles that fly through walls: on the physics layer that meets only
// combatants and the ground.
class ThroughWallsPerk : public ClonedProjectilePerk<int> {
public:
    static constexpr std::string_view ThroughWallsLayer = "PlayerOnly";

    // Takes its switch from the availability repository now (it has no strength).
    ThroughWallsPerk();

protected:
    void ApplyTo(Weapons::Projectile& projectile) override;
    // Back to the layer it was on (normally "Projectile").
    void RemoveFrom(Weapons::Projectile& projectile) override;
};

} // namespace Development::Perks
