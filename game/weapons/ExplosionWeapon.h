#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/weapons/IExplosionWeapon.h"

#include <string>

namespace Development::Weapons {

class Projectile;
class ProjectileWeapon;

// Makes a projectile weapon explosive: its damage is split between the direct
// hit and a blast of Radius around the first thing each projectile touches.
// Radius and share come from the explosion table under Name ("Destroyer",
// "Quadzooka", "Dynamite") at the first frame; every projectile the weapon's
// pool holds or makes later carries the blast.
class ExplosionWeapon : public Engine::ComponentOf<ExplosionWeapon>, public IExplosionWeapon {
public:
    // The dynamite's effect grows with its reach: this much of the radius.
    static constexpr float DynamiteEffectScale = 0.25f;

    float Radius = 0.0f;
    std::string Name;
    Engine::Ref<Engine::SceneObject> EffectTemplate;
    Engine::AudioClip ExplosionSound;
    Engine::Vector3 EffectOffset;

    template <class F>
    static void Fields(F& f)
    {
        f("Radius", &ExplosionWeapon::Radius);
        f("damagePercentage", &ExplosionWeapon::damagePercentage);
        f("Name", &ExplosionWeapon::Name);
        f("EffectTemplate", &ExplosionWeapon::EffectTemplate);
        f("ExplosionSound", &ExplosionWeapon::ExplosionSound);
        f("EffectOffset", &ExplosionWeapon::EffectOffset);
    }

    // In [0, 1].
    float GetDamagePercentage() const override { return damagePercentage; }
    void OnProjectileAdded(Projectile* projectile);
    void Equip(Projectile& projectile);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void ReadTable();
    Engine::Vector3 EffectScale() const;

    float damagePercentage = 0.0f;
    Engine::Ref<ProjectileWeapon> weapon;
    bool listening = false;
};

} // namespace Development::Weapons
