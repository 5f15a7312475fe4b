#pragma once

#include "game/weapons/Shooter.h"

namespace Development::Weapons {

// Launches all projectiles of a volley at once, fanned out in lanes; Shots
// volleys DelayBetweenShots apart.
class MultipleRowsShooter : public Engine::ComponentOf<MultipleRowsShooter, Shooter> {
public:
    template <class F>
    static void Fields(F& f)
    {
        Shooter::Fields(f);
    }

protected:
    Engine::Routine Volleys() override;

private:
    void LaunchVolley();
};

} // namespace Development::Weapons
