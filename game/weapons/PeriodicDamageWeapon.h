#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/shell/Vocabulary.h"

namespace Development::Weapons {

class Projectile;
class ProjectileWeapon;

// Gives every projectile of its weapon (those pooled now and those the pool
// makes later) a PeriodicDamageBody with these values and the weapon's owner.
// A delay that is not above 0 would tick every frame: it is refused with a
// warning and DefaultDelay stands.
class PeriodicDamageWeapon : public Engine::ComponentOf<PeriodicDamageWeapon> {
public:
    static constexpr float DefaultDelay = 0.5f;

    float Delay = DefaultDelay;
    float Duration = 2.0f;
    int BaseDamage = 1;
    Development::DamageType DamageType = Development::DamageType::Poison;

    template <class F>
    static void Fields(F& f)
    {
        f("Delay", &PeriodicDamageWeapon::Delay);
        f("Duration", &PeriodicDamageWeapon::Duration);
        f("BaseDamage", &PeriodicDamageWeapon::BaseDamage);
        f("DamageType", &PeriodicDamageWeapon::DamageType);
    }

    void OnProjectileAdded(Projectile* projectile);
    void Equip(Projectile& projectile) const;

protected:
    void OnCreated() override;
    // Throws std::logic_error without a ProjectileWeapon on the object.
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Engine::Ref<ProjectileWeapon> weapon;
    bool listening = false;
};

} // namespace Development::Weapons
