/*
 * Gives each projectile of a weapon's pool a CollisionExplosion and fills it in. The first frame
 * settles the radius and damage share, equips the projectiles already pooled, then subscribes to
 * the pool for those added later. Equip copies the blast's settings, so later changes to them here
 * do not reach projectiles already equipped; only the damage stays linked to the weapon.
 */
#include "game/weapons/ExplosionWeapon.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/CollisionExplosion.h"
#include "game/weapons/ProjectileWeapon.h"
#include "game/weapons/repositories/ExplosionRepository.h"

#include <algorithm>
#include <cmath>

namespace Development::Weapons {

void ExplosionWeapon::OnCreated()
{
    weapon = GetComponent<ProjectileWeapon>();
}

void ExplosionWeapon::OnDestroyed()
{
    ProjectileWeapon* owner = weapon.Get();
    // The flag is set only once the first frame has subscribed, so an object destroyed earlier has
    // nothing to remove.
    if (listening && owner != nullptr && owner->GetPool() != nullptr) {
        owner->GetPool()->OnObjectAdded.Remove(this, &ExplosionWeapon::OnProjectileAdded);
    }
}

void ExplosionWeapon::OnFirstFrame()
{
    // Must come before any Equip, which copies Radius and the damage share.
    ReadTable();
    ProjectileWeapon* owner = weapon.Get();
    Pool<Projectile>* pool = owner != nullptr ? owner->GetPool() : nullptr;
    if (pool == nullptr) {
        return;
    }
    for (const auto& pooled : pool->GetPool()) {
        if (Projectile* projectile = pooled.Get()) {
            Equip(*projectile);
        }
    }
    pool->OnObjectAdded.Add(this, &ExplosionWeapon::OnProjectileAdded);
    listening = true;
}

// An unknown name throws the table's std::out_of_range, as a weapon set up
// wrong must not fight on quietly.
void ExplosionWeapon::ReadTable()
{
    const auto* table = Repositories::ExplosionRepository::Instance();
    if (table == nullptr) {
        Engine::Log::Warning(Engine::Format("No ExplosionRepository is live: \"{}\" keeps its editor blast", Name));
    } else {
        const Repositories::ExplosionParams blast = table->GetExplosion(Name);
        Radius = blast.Radius;
        damagePercentage = blast.DamagePercentage;
    }
    // Applies to the table's value and the editor's alike: 1.7 becomes 1 and -0.2 becomes 0. NaN
    // would pass through the clamp, so anything not finite becomes 0.
    damagePercentage = std::isfinite(damagePercentage) ? std::clamp(damagePercentage, 0.0f, 1.0f) : 0.0f;
}

void ExplosionWeapon::OnProjectileAdded(Projectile* projectile)
{
    if (projectile != nullptr) {
        Equip(*projectile);
    }
}

void ExplosionWeapon::Equip(Projectile& projectile)
{
    ProjectileWeapon* owner = weapon.Get();
    auto* blast = projectile.GetComponent<CollisionExplosion>();
    // A blast already on the projectile is reused, so equipping twice does not add a second one.
    if (blast == nullptr) {
        blast = &projectile.GetSceneObject()->AddComponent<CollisionExplosion>();
    }
    blast->SetEffect(EffectTemplate.Get());
    blast->Radius = Radius;
    blast->ExplosionSound = ExplosionSound;
    blast->EffectOffset = EffectOffset;
    blast->EffectScale = EffectScale();
    // The projectile's own audio source is preferred; otherwise the one on this weapon object is
    // used.
    blast->AudioSource =
        projectile.AudioSource.Get() != nullptr ? projectile.AudioSource.Get() : GetComponent<Engine::AudioSource>();
    if (owner != nullptr) {
        // Owner and damage type are copied as they are now, whereas the damage follows the
        // weapon's later changes.
        blast->SetOwner(owner->GetOwner());
        blast->SetDamageType(owner->GetDamageType());
        blast->FollowDamageOf(*owner, damagePercentage);
    }
}

Engine::Vector3 ExplosionWeapon::EffectScale() const
{
    if (Name == WeaponNames::Dynamite) {
        // A radius of 4 gives a scale of 1 on each axis. Other weapons keep their template's own
        // scale.
        return Engine::Vector3::One() * (Radius * DynamiteEffectScale);
    }
    const Engine::SceneObject* effect = EffectTemplate.Get();
    return effect != nullptr ? effect->GetTransform().GetLocalScale() : Engine::Vector3::One();
}

} // namespace Development::Weapons
