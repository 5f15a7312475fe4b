#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/shell/Vocabulary.h"
#include "game/weapons/IOwnedBy.h"
#include "game/weapons/WeaponEvents.h"

namespace Development::Weapons {

class Projectile;

// What a projectile leaves on the combatant it touches: its shooter's burning
// or poison (a PeriodicDamage on the victim, made on the first hit and
// refreshed by the later ones).
class PeriodicDamageBody : public Engine::ComponentOf<PeriodicDamageBody>, public IOwnedBy {
public:
    float Delay = 0.5f;
    float Duration = 2.0f;
    int BaseDamage = 1;
    Development::DamageType DamageType = Development::DamageType::Poison;

    template <class F>
    static void Fields(F& f)
    {
        f("Delay", &PeriodicDamageBody::Delay);
        f("Duration", &PeriodicDamageBody::Duration);
        f("BaseDamage", &PeriodicDamageBody::BaseDamage);
        f("DamageType", &PeriodicDamageBody::DamageType);
    }

    Engine::SceneObject* GetOwner() const override { return owner.Get(); }
    void SetOwner(Engine::SceneObject* value) override { owner = value; }

    // Inflicts or refreshes the effect on `victim` (a combatant: tagged "Player", with a damage receiver).
    void AddPeriodicDamage(Engine::SceneObject& victim);
    void OnProjectileHit(Projectile* projectile, Engine::SceneObject* target, const Engine::Contact& contact);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Engine::SceneObject> owner;
    Engine::Ref<Projectile> projectile;
};

} // namespace Development::Weapons
