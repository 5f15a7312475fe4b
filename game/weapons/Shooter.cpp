/*
 * Supplies the steps of a volley: spending bullets, giving each lane of the fan its direction,
 * launching with back and side copies, and refilling slots. Shoot starts the Volleys routine, and
 * launches go through the weapon's SpawnProjectile. SetWeapon has to come first, since without a
 * weapon the launches do nothing.
 */
#include "game/weapons/Shooter.h"

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "game/weapons/ProjectileWeapon.h"

#include <algorithm>
#include <cmath>

namespace Development::Weapons {

namespace {

constexpr int PairedCount = 2;
constexpr float SideTurn = 90.0f;

Engine::Vector3 Turned(const Engine::Vector3& direction, float degrees)
{
    return Engine::Quaternion::AngleAxis(degrees, Engine::Vector3::Up()) * direction;
}

} // namespace

void Shooter::Shoot()
{
    StartRoutine(Volleys());
}

void Shooter::SetWeapon(ProjectileWeapon& projectileWeapon, Engine::Transform*)
{
    weapon = &projectileWeapon;
    owner = projectileWeapon.GetOwner();
    flightLaneIdxBound = LaneBound(projectileWeapon.GetProjectileCount());
}

int Shooter::LaneBound(int projectileCount)
{
    // Lanes run from minus the bound to plus the bound: 3 projectiles give 3 / 2 = 1, so lanes -1,
    // 0 and 1. A pair gets 0, as both fly in the middle lane.
    return projectileCount == PairedCount ? 0 : projectileCount / 2;
}

int Shooter::FirstLane()
{
    if (const ProjectileWeapon* firing = weapon.Get()) {
        // Worked out anew because SetProjectileCount can change the count after SetWeapon.
        flightLaneIdxBound = LaneBound(firing->GetProjectileCount());
    }
    return -flightLaneIdxBound;
}

Engine::Vector3 Shooter::LaneDirection(int lane) const
{
    const Engine::SceneObject* facing = owner.Get() != nullptr ? owner.Get() : GetSceneObject();
    const Engine::Vector3 forward = facing->GetTransform().Forward();
    const float shotAngle = weapon.Get() != nullptr ? weapon->ShotAngle : 0.0f;
    // The lane turns the shot about the vertical, then the tangent raises it: at 45 degrees a
    // level forward of length 1 gains 1 upwards. The sum is longer than 1, hence the normalizing.
    const Engine::Vector3 raised = Turned(forward, Angle * static_cast<float>(lane)) +
                                   Engine::Vector3::Up() * std::tan(shotAngle * Engine::Mathf::Deg2Rad);
    return raised.Normalized();
}

int Shooter::NextLane(int lane) const
{
    // A pair stays in its lane, so its two projectiles follow one line.
    return weapon.Get() != nullptr && weapon->GetProjectileCount() == PairedCount ? lane : lane + 1;
}

int Shooter::SpendVolley() const
{
    ProjectileWeapon* firing = weapon.Get();
    if (firing == nullptr) {
        return 0;
    }
    // A nearly empty holder fires what is left: 3 a shot with 2 bullets spends 2. The outer max
    // keeps a negative count from adding bullets.
    const int count = std::max(std::min(firing->GetProjectileCount(), firing->CurrentBulletsInHolder()), 0);
    firing->SetCurrentBulletsInHolder(firing->CurrentBulletsInHolder() - count);
    return count;
}

void Shooter::Launch(const Engine::Vector3& direction) const
{
    if (ProjectileWeapon* firing = weapon.Get()) {
        firing->SpawnProjectile(direction);
    }
}

void Shooter::LaunchBack(const Engine::Vector3& direction) const
{
    // Back and side projectiles come on top of the volley; SpendVolley takes no bullets for them.
    if (weapon.Get() != nullptr && weapon->BackShot) {
        Launch(-direction);
    }
}

void Shooter::LaunchSides(const Engine::Vector3& direction) const
{
    if (weapon.Get() != nullptr && weapon->SideShot) {
        Launch(Turned(direction, SideTurn));
        Launch(Turned(direction, -SideTurn));
    }
}

void Shooter::FillSlots() const
{
    if (ProjectileWeapon* firing = weapon.Get()) {
        firing->FillProjectileSlots(firing->DisplayProjectileInSlots);
    }
}

void Shooter::RaiseShoot() const
{
    if (ProjectileWeapon* firing = weapon.Get()) {
        firing->OnShoot.Raise(firing);
    }
}

} // namespace Development::Weapons
