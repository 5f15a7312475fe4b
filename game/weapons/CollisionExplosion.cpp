/*
 * Turns a projectile's hit into a blast of sound, effect and area damage. The hit event leads
 * through OnProjectileHit to Explode, which the exploded flag lets through once until OnEnabled
 * clears it. The damage arrives by another path: FollowDamageOf subscribes to a weapon and keeps
 * baseDamage at a share of that weapon's damage. The multiplier and weapon name are looked up
 * through the owner whenever they are asked for.
 */
#include "game/weapons/CollisionExplosion.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Contact.h"
#include "game/characters/Character.h"
#include "game/characters/ShootController.h"
#include "game/tuning/Rounding.h"
#include "game/weapons/BlastRing.h"
#include "game/weapons/EffectReplay.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/Weapon.h"

namespace Development::Weapons {

using Characters::Character;

namespace {

constexpr const char* PoolSuffix = "ExplosionPool";

struct ExplosionPools : NamedPools<Engine::SceneObject> {};

} // namespace

NamedPools<Engine::SceneObject>& CollisionExplosion::ExplosionsPools(Engine::Runtime& runtime)
{
    return runtime.State<ExplosionPools>();
}

void CollisionExplosion::OnCreated()
{
    projectile = GetComponent<Projectile>();
    if (Projectile* flying = projectile.Get()) {
        flying->OnHit.Add(this, &CollisionExplosion::OnProjectileHit);
    }
    // A pooled clone carries the template but not the pool.
    SetEffect(EffectTemplate.Get());
    // Room for 16 candidates up front, so an ordinary blast need not allocate; a longer list still
    // fits by growing.
    victims.reserve(16);
}

void CollisionExplosion::OnDestroyed()
{
    // Either object may be gone before this one, so both references are checked before the
    // handlers are removed.
    if (Projectile* flying = projectile.Get()) {
        flying->OnHit.Remove(this, &CollisionExplosion::OnProjectileHit);
    }
    if (Weapon* weapon = damageSource.Get()) {
        weapon->DamageChanged.Remove(this, &CollisionExplosion::OnWeaponDamageChanged);
    }
}

// Re-armed at every launch: a pooled projectile explodes once per flight.
void CollisionExplosion::OnEnabled()
{
    exploded = false;
}

void CollisionExplosion::SetEffect(Engine::SceneObject* effect)
{
    EffectTemplate = effect;
    // Pools are keyed by the template's name, so two templates of the same name share the pool
    // made from the first. The pool is null without a template and in the menu scene.
    pool =
        effect != nullptr ? ExplosionsPools(GetRuntime()).FindOrMake(effect->GetName() + PoolSuffix, *effect) : nullptr;
}

void CollisionExplosion::FollowDamageOf(Weapon& weapon, float share)
{
    // The earlier subscription goes first, so calling this again, even with the same weapon,
    // leaves a single one.
    if (Weapon* previous = damageSource.Get()) {
        previous->DamageChanged.Remove(this, &CollisionExplosion::OnWeaponDamageChanged);
    }
    damageSource = &weapon;
    damageShare = share;
    weapon.DamageChanged.Add(this, &CollisionExplosion::OnWeaponDamageChanged);
    // The event only reports later changes, so the present damage is applied by hand, after the
    // share it is multiplied by has been set.
    OnWeaponDamageChanged(&weapon, weapon.BaseDamage());
}

void CollisionExplosion::OnWeaponDamageChanged(Weapon*, int damage)
{
    // A share of 0.5 of 25 damage is 12.5 and gives 12; of 27 it is 13.5 and gives 14.
    baseDamage = Tuning::RoundHalfToEven(damageShare * static_cast<float>(damage));
}

void CollisionExplosion::OnProjectileHit(Projectile*, Engine::SceneObject*, const Engine::Contact&)
{
    // The centre is this object's own position, not the point of contact.
    Explode(GetTransform().GetPosition());
}

void CollisionExplosion::Explode(const Engine::Vector3& position)
{
    if (exploded) {
        return;
    }
    // Set before anything else happens, so a further hit raised while damage is being dealt cannot
    // start a second blast.
    exploded = true;
    PlaySound(position);
    PlaceEffect(position);
    HurtAround(position);
}

void CollisionExplosion::PlaySound(const Engine::Vector3& position) const
{
    Engine::AudioSource* source = AudioSource.Get();
    if (source == nullptr || !ExplosionSound.IsSet()) {
        return;
    }
    // The projectile's own source goes where the blast is; a weapon's stays in hand.
    if (source->GetSceneObject()->GetTransform().IsChildOf(GetTransform())) {
        source->GetTransform().SetPosition(position);
    }
    source->PlayOneShot(ExplosionSound);
}

// The effect lies at the blast's place on the ground: the offset's height is
// the whole height.
void CollisionExplosion::PlaceEffect(const Engine::Vector3& position) const
{
    const Engine::SceneObject* original = EffectTemplate.Get();
    // Without a usable pool or template the blast shows nothing, but Explode still goes on to deal
    // its damage.
    if (pool == nullptr || pool->Parent.Get() == nullptr || original == nullptr) {
        return;
    }
    Engine::SceneObject* effect = pool->GetObject();
    if (effect == nullptr) {
        return;
    }
    // A blast at (3, 1.2, 5) with offset (0, 0.1, 0) puts the effect at (3, 0.1, 5).
    const Engine::Vector3 at{position.x + EffectOffset.x, EffectOffset.y, position.z + EffectOffset.z};
    effect->GetTransform().SetPositionAndRotation(at, original->GetTransform().GetRotation());
    effect->GetTransform().SetLocalScale(EffectScale);
    ReplayParticles(*effect);
    if (BlastRing* ring = effect->GetComponentInChildren<BlastRing>()) {
        ring->Spread(Radius);
    }
}

// Works on its own list: the enemies named by the owner's ShootController, or a copy of everyone
// when there is no owner or no controller. Because of the copy, a change to the shared list during
// TakeDamage does not disturb the loop.
void CollisionExplosion::HurtAround(const Engine::Vector3& position)
{
    const Engine::SceneObject* shooter = ownerObject.Get();
    const auto* shooting = shooter != nullptr ? shooter->GetComponent<Characters::ShootController>() : nullptr;
    if (shooting != nullptr) {
        shooting->Enemies(victims);
    } else {
        const std::vector<Character*>& everyone = Character::Everyone(GetRuntime());
        victims.assign(everyone.begin(), everyone.end());
    }
    for (Character* victim : victims) {
        if (victim->IsDead || victim->GetSceneObject() == shooter || !victim->GetSceneObject()->IsActiveInHierarchy()) {
            continue;
        }
        // The rim counts: with Radius 3, a victim exactly 3 away is hurt. The distance is to the
        // victim's position, not its collider, and no falloff is applied here.
        if (Engine::Vector3::Distance(victim->GetTransform().GetPosition(), position) <= Radius) {
            victim->TakeDamage(*this);
        }
    }
}

// Looked up afresh at each call, so an owner who changes weapon during the flight changes the
// multiplier and name, while baseDamage still follows the weapon given to FollowDamageOf.
const Weapon* CollisionExplosion::OwnerWeapon() const
{
    const Engine::SceneObject* shooter = ownerObject.Get();
    const auto* shooting = shooter != nullptr ? shooter->GetComponent<Characters::ShootController>() : nullptr;
    return shooting != nullptr ? shooting->CurrentWeapon.Get() : nullptr;
}

float CollisionExplosion::GetDamageMultiplier() const
{
    const Weapon* weapon = OwnerWeapon();
    return weapon != nullptr ? weapon->GetDamageMultiplier() : 1.0f;
}

std::string_view CollisionExplosion::GetDamageWeaponName() const
{
    const Weapon* weapon = OwnerWeapon();
    // The view borrows the weapon's Name, so it must not be kept longer than that; it is empty
    // when no weapon is found.
    return weapon != nullptr ? std::string_view(weapon->Name) : std::string_view();
}

} // namespace Development::Weapons
