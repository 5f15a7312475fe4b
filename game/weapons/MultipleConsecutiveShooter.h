#pragma once

#include "game/weapons/Shooter.h"

namespace Development::Weapons {

// Launches the projectiles of a volley one after another,
// DelayBetweenProjectiles apart, lane by lane.
class MultipleConsecutiveShooter : public Engine::ComponentOf<MultipleConsecutiveShooter, Shooter> {
public:
    float DelayBetweenProjectiles = 0.0f;

    template <class F>
    static void Fields(F& f)
    {
        Shooter::Fields(f);
        f("DelayBetweenProjectiles", &MultipleConsecutiveShooter::DelayBetweenProjectiles);
    }

protected:
    Engine::Routine Volleys() override;
};

} // namespace Development::Weapons
