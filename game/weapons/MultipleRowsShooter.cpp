/*
 * Fires whole volleys as a routine, launching each volley within one step and raising the shoot
 * event after its projectiles are out.
 */
#include "game/weapons/MultipleRowsShooter.h"

#include "game/weapons/ProjectileWeapon.h"

namespace Development::Weapons {

Engine::Routine MultipleRowsShooter::Volleys()
{
    isShooting = true;
    co_await Engine::WaitFrame{};
    co_await Engine::WaitFrame{};
    for (int volley = 0; volley < Shots; ++volley) {
        LaunchVolley();
        // The delay falls only between volleys: three volleys 0.2 seconds apart wait 0.4 in all,
        // and shooting ends right after the last.
        if (volley + 1 < Shots) {
            co_await Engine::WaitSeconds{DelayBetweenShots};
        }
    }
    isShooting = false;
}

void MultipleRowsShooter::LaunchVolley()
{
    FillSlots();
    const int count = SpendVolley();
    int lane = FirstLane();
    for (int i = 0; i < count; ++i) {
        const Engine::Vector3 direction = LaneDirection(lane);
        Launch(direction);
        LaunchBack(direction);
        LaunchSides(direction);
        lane = NextLane(lane);
    }
    RaiseShoot();
}

} // namespace Development::Weapons
