#pragma once

#include "game/weapons/Boomerang.h"
#include "game/weapons/ProjectileWeapon.h"

#include <vector>

namespace Development::Weapons {

// The boomerang weapon. Its ammunition is the boomerangs in hand: it owns up
// to MaxBulletsInHolder of them (one more each idle frame), each return gives
// a bullet back, and it never reloads.
class Rang : public Engine::ComponentOf<Rang, ProjectileWeapon> {
public:
    template <class F>
    static void Fields(F& f)
    {
        ProjectileWeapon::Fields(f);
    }

    // Also when every boomerang is out.
    bool CantShoot() const override;
    Projectile* GetProjectile() override;
    void FillProjectileSlots(bool enableRenderer) override;
    // The set is the magazine, grown by one boomerang an idle frame; nothing more is made ahead.
    void ReserveProjectiles() override {}
    void SetProjectile(Projectile& projectile) override;
    void ControlProjectileRange(Projectile& projectile) override;
    void ProjectileOnHit(Projectile* projectile, Engine::SceneObject* target, const Engine::Contact& contact) override;
    void OnReturnedToParent(Boomerang* boomerang);
    const std::vector<Engine::Ref<Boomerang>>& Boomerangs() const { return boomerangs; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    Engine::Routine Reload() override;

private:
    int OwnedCount() const;
    Boomerang* FirstInHand() const;

    std::vector<Engine::Ref<Boomerang>> boomerangs;
};

} // namespace Development::Weapons
