#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/weapons/DamageDealer.h"
#include "game/weapons/IExplosionSource.h"
#include "game/weapons/NamedPools.h"
#include "game/weapons/WeaponEvents.h"

#include <string>
#include <vector>

namespace Engine {
class AudioSource;
}

namespace Development::Characters {
class Character;
}

namespace Development::Weapons {

class Weapon;

// The blast of an explosive projectile: at the first thing it touches after
// each launch it plays its sound and its effect and hurts every living
// combatant but its owner within Radius (measured in three dimensions).
// Immunities do not spare anyone. Effects of one template share a pool per
// scene ("<template>ExplosionPool").
class CollisionExplosion : public Engine::ComponentOf<CollisionExplosion>,
                           public DamageDealer,
                           public IExplosionSource {
public:
    Engine::AudioClip ExplosionSound;
    Engine::Vector3 EffectOffset;
    Engine::Vector3 EffectScale = Engine::Vector3::One();
    float Radius = 0.0f;
    Engine::Ref<Engine::SceneObject> EffectTemplate;
    Engine::Ref<Engine::AudioSource> AudioSource;

    template <class F>
    static void Fields(F& f)
    {
        f("BaseDamage", &CollisionExplosion::baseDamage);
        f("DamageType", &CollisionExplosion::damageType);
        f("ExplosionSound", &CollisionExplosion::ExplosionSound);
        f("EffectOffset", &CollisionExplosion::EffectOffset);
        f("EffectScale", &CollisionExplosion::EffectScale);
        f("Radius", &CollisionExplosion::Radius);
        f("EffectTemplate", &CollisionExplosion::EffectTemplate);
    }

    // The owner's weapon in hand: its shot-boost factor (1 without one) and name.
    float GetDamageMultiplier() const override;
    std::string_view GetDamageWeaponName() const override;

    // The effect template, and with it the shared pool of its effects.
    void SetEffect(Engine::SceneObject* effect);
    // Follows the weapon's base damage: the blast deals `share` of it.
    void FollowDamageOf(Weapon& weapon, float share);
    void OnWeaponDamageChanged(Weapon* weapon, int damage);
    void OnProjectileHit(Projectile* projectile, Engine::SceneObject* target, const Engine::Contact& contact);
    // The blast at `position`, once per launch.
    void Explode(const Engine::Vector3& position);
    bool HasExploded() const { return exploded; }
    Pool<Engine::SceneObject>* GetPool() const { return pool; }

    // The explosion effects' pools of a runtime, by name.
    static NamedPools<Engine::SceneObject>& ExplosionsPools(Engine::Runtime& runtime);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void PlaySound(const Engine::Vector3& position) const;
    void PlaceEffect(const Engine::Vector3& position) const;
    void HurtAround(const Engine::Vector3& position);
    const Weapon* OwnerWeapon() const;

    Pool<Engine::SceneObject>* pool = nullptr;
    Engine::Ref<Projectile> projectile;
    Engine::Ref<Weapon> damageSource;
    float damageShare = 0.0f;
    std::vector<Characters::Character*> victims;
    bool exploded = false;
};

} // namespace Development::Weapons
