#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/weapons/IShooter.h"

namespace Development::Weapons {

class ProjectileWeapon;

// What both firing patterns share: the lanes a volley fans out in, the
// magazine spend and the perks' extra side and back shots. A volley sequence
// runs as a timed routine of the shooter; Shoot does not check for a running
// one (the weapon's shot delay keeps calls apart).
class Shooter : public Engine::ComponentOf<Shooter>, public IShooter {
public:
    int Shots = 1;
    float DelayBetweenShots = 0.0f;
    // Degrees between neighbouring lanes.
    float Angle = 0.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("Shots", &Shooter::Shots);
        f("DelayBetweenShots", &Shooter::DelayBetweenShots);
        f("Angle", &Shooter::Angle);
    }

    bool IsShooting() const override { return isShooting; }
    void SetIsShooting(bool shooting) override { isShooting = shooting; }
    void Shoot() override;
    // Takes the weapon's owner now, and the leftmost lane from its projectile
    // count (taken again at every volley: a perk may change the count).
    void SetWeapon(ProjectileWeapon& projectileWeapon, Engine::Transform* barrel) override;
    int GetFlightLaneIdxBound() const { return flightLaneIdxBound; }

    // The direction of lane k: the owner's facing turned by Angle k about the
    // vertical, raised by the weapon's ShotAngle.
    Engine::Vector3 LaneDirection(int lane) const;

protected:
    // A sequence cut short by deactivation does not leave it set.
    void OnEnabled() override { isShooting = false; }

    virtual Engine::Routine Volleys() = 0;
    // The leftmost lane of the weapon's projectile count now, so that any
    // count fans out evenly about the facing.
    int FirstLane();
    // The leftmost lane's number, negated: half the count, 0 for a pair.
    static int LaneBound(int projectileCount);
    // Two projectiles a shot fly along one line.
    int NextLane(int lane) const;
    // Takes what the magazine can give of one volley; returns how many.
    int SpendVolley() const;
    void LaunchBack(const Engine::Vector3& direction) const;
    void LaunchSides(const Engine::Vector3& direction) const;
    void Launch(const Engine::Vector3& direction) const;
    void FillSlots() const;
    void RaiseShoot() const;
    bool HasWeapon() const { return weapon.Get() != nullptr; }

    bool isShooting = false;
    int flightLaneIdxBound = 0;
    Engine::Ref<Engine::SceneObject> owner;
    Engine::Ref<ProjectileWeapon> weapon;
};

} // namespace Development::Weapons
