/*
 * Drops a pooled damage zone where the projectile beside it hits. The hit arrives through the
 * projectile's OnHit, subscribed at creation and dropped at destruction. The pool is named after
 * the owner, who is set from outside, so a routine started on enabling waits for one; a hit before
 * that leaves nothing.
 */
#include "game/weapons/Puddle.h"

#include "engine/physics/Contact.h"
#include "game/weapons/EffectReplay.h"
#include "game/weapons/PeriodicDamageZone.h"
#include "game/weapons/Projectile.h"

namespace Development::Weapons {

namespace {

struct ZonePools : NamedPools<PeriodicDamageZone> {};

} // namespace

NamedPools<PeriodicDamageZone>& Puddle::PuddlePools(Engine::Runtime& runtime)
{
    return runtime.State<ZonePools>();
}

std::string Puddle::PoolNameFor(const Engine::SceneObject& shooter)
{
    const Engine::Handle id = shooter.GetHandle();
    // The generation fills the upper 32 bits and the index the lower: generation 1 and index 5
    // give 4294967301. An index used again under a new generation thus gets another pool.
    return "PuddlePool" + std::to_string((static_cast<uint64_t>(id.Generation) << 32) | id.Index);
}

void Puddle::OnCreated()
{
    projectile = GetComponent<Projectile>();
    if (Projectile* flying = projectile.Get()) {
        flying->OnHit.Add(this, &Puddle::OnProjectileHit);
    }
}

void Puddle::OnDestroyed()
{
    if (Projectile* flying = projectile.Get()) {
        flying->OnHit.Remove(this, &Puddle::OnProjectileHit);
    }
}

void Puddle::OnEnabled()
{
    if (pool == nullptr) {
        StartRoutine(FindPoolOnceOwned());
    }
}

Engine::Routine Puddle::FindPoolOnceOwned()
{
    while (owner.Get() == nullptr) {
        co_await Engine::WaitFrame{};
    }
    PeriodicDamageZone* zone =
        PuddleTemplate.Get() != nullptr ? PuddleTemplate->GetComponent<PeriodicDamageZone>() : nullptr;
    if (pool == nullptr && zone != nullptr) {
        pool = PuddlePools(GetRuntime()).FindOrMake(PoolNameFor(*owner.Get()), *zone);
    }
}

void Puddle::OnProjectileHit(Projectile*, Engine::SceneObject* target, const Engine::Contact& contact)
{
    Impact(target, contact);
}

void Puddle::Impact(Engine::SceneObject*, const Engine::Contact& contact)
{
    if (pool == nullptr || pool->Parent.Get() == nullptr) {
        return;
    }
    PeriodicDamageZone* zone = pool->GetObject();
    if (zone == nullptr) {
        return;
    }
    // A contact without points has no position to give, so the projectile's own is used.
    const Engine::Vector3 point = contact.PointCount > 0 ? contact.FirstPoint().Position : GetTransform().GetPosition();
    // Ground is taken to be at y = 0: a hit at y = 3 puts the zone at 4.68, not 7.68. Below that
    // the zone follows the hit, so y = -2 gives 2.68.
    const float height = point.y >= 0.0f ? ZoneHeight : point.y + ZoneHeight;
    zone->GetTransform().SetPosition({point.x, height, point.z});
    ReplayParticles(*zone->GetSceneObject());
    zone->SetOwner(owner.Get());
}

} // namespace Development::Weapons
