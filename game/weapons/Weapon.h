#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/characters/IDamageable.h"
#include "game/characters/RendererSet.h"
#include "game/weapons/IOwnedBy.h"
#include "game/weapons/WeaponEvents.h"

#include <string>

namespace Engine {
class Collider;
}

namespace Development::Characters {
class Character;
class IInvisibility;
} // namespace Development::Characters

namespace Development::Environment {
class Transparency;
}

namespace Development::Weapons {

class IExplosionWeapon;
class IShooter;

// The base of every weapon a combatant carries: statistics, magazine, shot
// delay, reload and the damage of one hit with critical hits. The shooting
// control asks CantShoot and calls Shoot; projectile weapons implement Shoot.
// Statistics come from the tuning repositories at the first frame (each only
// while its repository is live; the editor value stands otherwise).
class Weapon : public Engine::ComponentOf<Weapon>, public Characters::IDamageable, public IOwnedBy {
public:
    HitHandler OnHit;
    ShootHandler OnShoot;
    ReloadHandler OnReloaded;
    RangeHandler OnRangeChanged;
    AmmoAmountHandler CurrentBulletInHolderChanged;
    DamageHandler DamageChanged;

    std::string Name;
    int MaxBulletsInHolder = 1;
    float ShotDelay = 0.5f;
    Development::DamageType DamageType = Development::DamageType::Simple;
    int TotalDamage = 0;
    float Crit = 1.0f;
    float CritChance = 0.0f;
    float CurrentShotDelay = 0.0f;
    Characters::RendererSet Renderers;
    Engine::Ref<IShooter> Shooter;
    bool SideShot = false;
    bool BackShot = false;
    float ShotAngle = 0.0f;
    float CurrentReloadTime = 0.0f;
    bool IsAutomatic = false;
    int AvailableFromLevel = 0;
    // A picture slot; the menus use GetPreview.
    std::string Preview;

    template <class F>
    static void Fields(F& f)
    {
        f("Name", &Weapon::Name);
        f("barrel", &Weapon::barrel);
        f("MaxBulletsInHolder", &Weapon::MaxBulletsInHolder);
        f("ShotDelay", &Weapon::ShotDelay);
        f("baseDamage", &Weapon::baseDamage);
        f("DamageType", &Weapon::DamageType);
        f("Crit", &Weapon::Crit);
        f("CritChance", &Weapon::CritChance);
        f("range", &Weapon::range);
        f("ShotAngle", &Weapon::ShotAngle);
        f("reloadTime", &Weapon::reloadTime);
        f("IsAutomatic", &Weapon::IsAutomatic);
        f("Preview", &Weapon::Preview);
    }

    int BaseDamage() const override { return baseDamage; }
    // Raises DamageChanged when the value differs.
    void SetBaseDamage(int value) override;
    // One hit, computed afresh: draws a random number when CritChance > 0.
    int Damage() override;
    Development::DamageType GetDamageType() const override { return DamageType; }
    void SetDamageType(Development::DamageType value) override { DamageType = value; }
    Engine::SceneObject* GetOwner() const override { return owner.Get(); }
    void SetOwner(Engine::SceneObject* value) override;

    int CurrentBulletsInHolder() const { return currentBulletsInHolder; }
    // Ignores the current count; otherwise clamps to [0, MaxBulletsInHolder]
    // and raises CurrentBulletInHolderChanged with what it stored.
    void SetCurrentBulletsInHolder(int value);
    float Range() const { return range; }
    // Always raises OnRangeChanged.
    void SetRange(float value);
    float ReloadTime() const { return reloadTime; }
    // Negative values are stored as 0.
    void SetReloadTime(float value);

    virtual bool CantShoot() const;
    bool IsReloading() const { return CurrentReloadTime > 0.0f; }
    // A bare weapon has no way to fire; projectile weapons do.
    virtual void Shoot() {}
    // Starts the reload unless one is running (or the weapon is inactive: it
    // then starts when the weapon is enabled with an empty magazine).
    void StartReloadingProcess();
    void InitDefaultBulletsAmount() { SetCurrentBulletsInHolder(MaxBulletsInHolder); }
    void SetRendererState(bool state) const { Renderers.SetEnabled(state); }
    Engine::Transform* GetBarrel() const;
    void SetBarrel(Engine::SceneObject* value) { barrel = value; }
    float GetDamageMultiplier() const { return shotBoostMultiplier; }
    void SetShotBoostMultiplier(float value) { shotBoostMultiplier = value; }
    // The sprite name from the scene's WeaponPreviewsRepository ("" without
    // one); std::invalid_argument "No case for <name> weapon" for a weapon
    // without a picture.
    std::string GetPreview() const;
    static int PreviewIndex(std::string_view weaponName);
    // AvailableFromLevel from the open-level repository (unchanged without one).
    void SetWeaponOpenLevel();

    // Its fading companion, added at creation when the template has none.
    Environment::Transparency* GetTransparency() const { return transparency.Get(); }
    // The owner's collider and hiding state, looked up the first time.
    Engine::Collider* OwnerCollider();
    Characters::IInvisibility* OwnerInvisibility();

    // Handlers of its own events and of the hub.
    void CountTotalDamage(Weapon* weapon, Engine::SceneObject* target, Engine::Vector3 hit);
    void ReloadWhenEmpty(Weapon* weapon, int amount);
    void OnCharacterSpawned(Characters::Character* character);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    // The reload timed routine: counts the reload time down frame by frame.
    virtual Engine::Routine Reload();
    // Ends a reload: full magazine, OnReloaded.
    void FinishReload();
    bool IsReloadRoutineRunning() const;

    Engine::Ref<Engine::SceneObject> barrel;
    int currentBulletsInHolder = 0;
    int baseDamage = 0;
    float range = 0.0f;
    float reloadTime = 0.0f;

private:
    void ReadStatistics();
    float DrawDamage() const;

    Engine::Ref<Engine::SceneObject> owner;
    Engine::Ref<Engine::Collider> ownerCollider;
    Engine::Ref<Characters::IInvisibility> ownerInvisibility;
    Engine::Ref<IExplosionWeapon> explosionWeapon;
    Engine::Ref<Environment::Transparency> transparency;
    Engine::RoutineHandle reloadingRoutine;
    float shotBoostMultiplier = 1.0f;
    bool subscribed = false;
};

} // namespace Development::Weapons
