/*
 * Turns a projectile's hits into lasting damage on the combatant hit. It listens to OnHit of the
 * Projectile on its own object from creation to destruction; each hit with a target goes to
 * AddPeriodicDamage, which finds or makes the effect and restarts its duration.
 */
#include "game/weapons/PeriodicDamageBody.h"

#include "game/characters/ITakeDamage.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/DamageOverTime.h"
#include "game/weapons/PeriodicDamage.h"
#include "game/weapons/Projectile.h"

namespace Development::Weapons {

void PeriodicDamageBody::OnCreated()
{
    projectile = GetComponent<Projectile>();
    if (Projectile* flying = projectile.Get()) {
        flying->OnHit.Add(this, &PeriodicDamageBody::OnProjectileHit);
    }
}

void PeriodicDamageBody::OnDestroyed()
{
    if (Projectile* flying = projectile.Get()) {
        flying->OnHit.Remove(this, &PeriodicDamageBody::OnProjectileHit);
    }
}

void PeriodicDamageBody::OnProjectileHit(Projectile*, Engine::SceneObject* target, const Engine::Contact&)
{
    if (target != nullptr) {
        AddPeriodicDamage(*target);
    }
}

void PeriodicDamageBody::AddPeriodicDamage(Engine::SceneObject& victim)
{
    auto* receiver = victim.GetComponent<Characters::ITakeDamage>();
    if (!victim.CompareTag(Tags::Player) || receiver == nullptr) {
        return;
    }
    PeriodicDamage* effect = PeriodicDamage::Of(victim, owner.Get());
    if (effect == nullptr) {
        // The values are copied only here: later hits of the same owner find this effect and
        // merely restart its duration. Another owner's hit makes a separate one.
        effect = &victim.AddComponent<PeriodicDamage>();
        effect->Duration = Duration;
        effect->Delay = Delay;
        effect->SetBaseDamage(BaseDamage);
        effect->SetDamageType(DamageType);
        effect->SetOwner(owner.Get());
    }
    effect->UpdateEffect();
    ShowDamageOverTime(*receiver, *effect);
}

} // namespace Development::Weapons
