#pragma once

#include "game/perks/ProjectilePerk.h"

namespace Development::Perks {

// Projectiles that bounce off scenery instead of ending there.
class RicochetPerk : public ClonedProjectilePerk<bool> {
public:
    RicochetPerk();

protected:
    void ApplyTo(Weapons::Projectile& projectile) override;
    // Back to what it was (a boomerang bounces anyway).
    void RemoveFrom(Weapons::Projectile& projectile) override;
};

} // namespace Development::Perks
