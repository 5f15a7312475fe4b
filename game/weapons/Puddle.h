#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/weapons/IOwnedBy.h"
#include "game/weapons/NamedPools.h"
#include "game/weapons/WeaponEvents.h"

#include <string>

namespace Development::Weapons {

class PeriodicDamageZone;
class Projectile;

// Leaves a damage zone (a puddle, a patch of fire) on the ground where its
// projectile touches something. The zones of one shooter share a pool
// ("PuddlePool<owner's id>"); without an owner nothing is dropped.
class Puddle : public Engine::ComponentOf<Puddle>, public IOwnedBy {
public:
    // The zone's root lies this high above the ground; the zone's template
    // paints and reaches down from there.
    static constexpr float ZoneHeight = 4.68f;

    Engine::Ref<Engine::SceneObject> PuddleTemplate;

    template <class F>
    static void Fields(F& f)
    {
        f("PuddleTemplate", &Puddle::PuddleTemplate);
    }

    Engine::SceneObject* GetOwner() const override { return owner.Get(); }
    void SetOwner(Engine::SceneObject* value) override { owner = value; }

    // Drops a zone at the contact point.
    void Impact(Engine::SceneObject* target, const Engine::Contact& contact);
    void OnProjectileHit(Projectile* projectile, Engine::SceneObject* target, const Engine::Contact& contact);
    Pool<PeriodicDamageZone>* GetPool() const { return pool; }

    // The zones' pools of a runtime, one per shooter.
    static NamedPools<PeriodicDamageZone>& PuddlePools(Engine::Runtime& runtime);
    static std::string PoolNameFor(const Engine::SceneObject& owner);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    Engine::Routine FindPoolOnceOwned();

    Engine::Ref<Engine::SceneObject> owner;
    Engine::Ref<Projectile> projectile;
    Pool<PeriodicDamageZone>* pool = nullptr;
};

} // namespace Development::Weapons
