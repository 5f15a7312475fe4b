#pragma once

namespace Engine {
class Transform;
}

namespace Development::Weapons {

class ProjectileWeapon;

// The firing pattern of a projectile weapon: turns one Shoot into volleys.
class IShooter {
public:
    virtual ~IShooter() = default;
    virtual bool IsShooting() const = 0;
    virtual void SetIsShooting(bool shooting) = 0;
    virtual void Shoot() = 0;
    virtual void SetWeapon(ProjectileWeapon& weapon, Engine::Transform* barrel) = 0;
};

} // namespace Development::Weapons
