/*
 * Fires volleys as a routine that spaces out single launches, raising the shoot event a frame
 * before each volley's first projectile.
 */
#include "game/weapons/MultipleConsecutiveShooter.h"

namespace Development::Weapons {

Engine::Routine MultipleConsecutiveShooter::Volleys()
{
    isShooting = true;
    co_await Engine::WaitFrame{};
    co_await Engine::WaitFrame{};
    for (int volley = 0; volley < Shots; ++volley) {
        int lane = FirstLane();
        FillSlots();
        RaiseShoot();
        co_await Engine::WaitFrame{};
        const int count = SpendVolley();
        for (int i = 0; i < count; ++i) {
            const Engine::Vector3 direction = LaneDirection(lane);
            Launch(direction);
            LaunchSides(direction);
            LaunchBack(direction);
            lane = NextLane(lane);
            co_await Engine::WaitSeconds{DelayBetweenProjectiles};
        }
        // Also waited after the last volley, so isShooting stays true through it. Two volleys of
        // three, with delays of 0.1 and 0.5, take at least 1.6 seconds.
        co_await Engine::WaitSeconds{DelayBetweenShots};
    }
    isShooting = false;
}

} // namespace Development::Weapons
