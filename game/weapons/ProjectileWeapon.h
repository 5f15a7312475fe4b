#pragma once

#include "game/weapons/Pool.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/Weapon.h"

#include <memory>
#include <vector>

namespace Development::Weapons {

// A weapon that fires projectiles: it owns their pool, shows loaded ones in
// the slots of its model, hands them to its shooter, limits their flight to
// its range, forwards their hits as its OnHit and reloads step by step.
class ProjectileWeapon : public Engine::ComponentOf<ProjectileWeapon, Weapon> {
public:
    // Must carry a Projectile.
    Engine::Ref<Engine::SceneObject> ProjectileTemplate;
    std::vector<Engine::Ref<Engine::SceneObject>> ProjectileSlots;
    bool Throwing = false;
    bool DisplayProjectileInSlots = true;

    template <class F>
    static void Fields(F& f)
    {
        Weapon::Fields(f);
        f("force", &ProjectileWeapon::force);
        f("ProjectileTemplate", &ProjectileWeapon::ProjectileTemplate);
        f("projectileCount", &ProjectileWeapon::projectileCount);
        f("ProjectileSlots", &ProjectileWeapon::ProjectileSlots);
        f("Throwing", &ProjectileWeapon::Throwing);
        f("DisplayProjectileInSlots", &ProjectileWeapon::DisplayProjectileInSlots);
    }

    // The launch speed: `force` for a straight shot; for a thrown one the
    // speed that lands a projectile at Range on level ground.
    float Force() const;
    void SetForce(float value) { force = value; }
    // The `force` field itself (a thrown weapon's Force is worked out from its range).
    float ForceSetting() const { return force; }
    float CurrentForce() const { return currentForce; }
    // Never above Force.
    void SetCurrentForce(float value);
    int GetProjectileCount() const { return projectileCount; }
    void SetProjectileCount(int value) { projectileCount = value; }
    Weapons::Pool<Projectile>* GetPool() const { return pool.get(); }
    // The projectile loaded in each slot, or none.
    const std::vector<Engine::Ref<Projectile>>& LoadedProjectiles() const { return projectiles; }

    void Shoot() override;
    // Launches one projectile along `direction` (a unit vector); the shooters call it.
    void SpawnProjectile(const Engine::Vector3& direction);
    // The weapon-level flight-time limit: 2 Force sin(ShotAngle) / |Gravity|
    // for a thrown projectile, Range / Force otherwise.
    virtual void ControlProjectileRange(Projectile& projectile);
    float FlightTime(const Projectile& projectile) const;

    virtual Projectile* GetProjectile();
    virtual void ActivateProjectile(Projectile& projectile);
    virtual void FillProjectileSlots(bool enableRenderer);
    virtual void SetProjectile(Projectile& projectile);
    virtual void ProjectileOnHit(Projectile* projectile, Engine::SceneObject* target, const Engine::Contact& contact);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;
    Engine::Routine Reload() override;

    bool IsShooterShooting() const;
    void OnProjectileAdded(Projectile* projectile) { SetProjectile(*projectile); }

    float force = 20.0f;
    int projectileCount = 1;
    float currentForce = 0.0f;
    std::unique_ptr<Weapons::Pool<Projectile>> pool;
    std::vector<Engine::Ref<Projectile>> projectiles;

private:
    Engine::Routine EndFlightAfter(Engine::Ref<Projectile> projectile, float seconds);
    float VerticalGravity() const;
    float ReloadStep() const;
};

} // namespace Development::Weapons
