#pragma once

#include "game/perks/ProjectilePerk.h"

namespace Development::Perks {

// Projectiles that pass through the combatants they hit.
class ThroughEnemiesPerk : public ClonedProjectilePerk<bool> {
public:
    ThroughEnemiesPerk();

protected:
    void ApplyTo(Weapons::Projectile& projectile) override;
    void RemoveFrom(Weapons::Projectile& projectile) override;
};

} // namespace Development::Perks
