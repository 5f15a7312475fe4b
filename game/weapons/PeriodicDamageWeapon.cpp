/*
 * Equips a weapon's projectiles with a damage-over-time body. The weapon is looked up at creation,
 * but its pool is read on the first frame, after Delay has been checked, so that no body made
 * there gets a refused value. Projectiles already pooled are equipped in a loop, later ones
 * through OnObjectAdded.
 */
#include "game/weapons/PeriodicDamageWeapon.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/weapons/PeriodicDamageBody.h"
#include "game/weapons/ProjectileWeapon.h"

#include <cmath>
#include <stdexcept>

namespace Development::Weapons {

void PeriodicDamageWeapon::OnCreated()
{
    weapon = GetComponent<ProjectileWeapon>();
}

void PeriodicDamageWeapon::OnDestroyed()
{
    ProjectileWeapon* owner = weapon.Get();
    // The flag is set only after subscribing, so a component destroyed before its first frame, or
    // whose weapon had no pool then, has nothing to remove.
    if (listening && owner != nullptr && owner->GetPool() != nullptr) {
        owner->GetPool()->OnObjectAdded.Remove(this, &PeriodicDamageWeapon::OnProjectileAdded);
    }
}

void PeriodicDamageWeapon::OnFirstFrame()
{
    ProjectileWeapon* owner = weapon.Get();
    if (owner == nullptr) {
        throw std::logic_error("PeriodicDamageWeapon on \"" + GetSceneObject()->GetName() +
                               "\" has no ProjectileWeapon to equip");
    }
    // Written as a negation so that NaN fails too; infinity passes the comparison and needs the
    // isfinite test.
    if (!(Delay > 0.0f) || !std::isfinite(Delay)) {
        Engine::Log::Warning(Engine::Format("PeriodicDamageWeapon of \"{}\": the delay {} must be above 0; using {}",
                                            owner->Name, Delay, DefaultDelay));
        Delay = DefaultDelay;
    }
    Pool<Projectile>* pool = owner->GetPool();
    if (pool == nullptr) {
        return;
    }
    for (const auto& pooled : pool->GetPool()) {
        if (Projectile* projectile = pooled.Get()) {
            Equip(*projectile);
        }
    }
    pool->OnObjectAdded.Add(this, &PeriodicDamageWeapon::OnProjectileAdded);
    listening = true;
}

void PeriodicDamageWeapon::OnProjectileAdded(Projectile* projectile)
{
    if (projectile != nullptr) {
        Equip(*projectile);
    }
}

// A clone of an equipped projectile already carries a body: it is set again,
// not doubled.
void PeriodicDamageWeapon::Equip(Projectile& projectile) const
{
    auto* body = projectile.GetComponent<PeriodicDamageBody>();
    if (body == nullptr) {
        body = &projectile.GetSceneObject()->AddComponent<PeriodicDamageBody>();
    }
    body->Delay = Delay;
    body->Duration = Duration;
    body->BaseDamage = BaseDamage;
    body->DamageType = DamageType;
    // The owner is taken as it stands at this call; a body equipped earlier keeps the one it was
    // given.
    body->SetOwner(weapon.Get() != nullptr ? weapon->GetOwner() : nullptr);
}

} // namespace Development::Weapons
