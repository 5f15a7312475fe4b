/*
 * Shows a pooled effect at the first contact point of a touch. OnCreated looks up the pool by the
 * effect's name, makes it if there is none and counts this component into it; OnContact then only
 * draws from the pool through the pointer kept since creation. The pools sit in one static map
 * that outlives a scene, while the objects in them belong to the scene, so a pool whose holder is
 * gone is treated as gone too.
 */
#include "game/weapons/ProjectileImpact.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Contact.h"
#include "game/weapons/EffectReplay.h"

#include <algorithm>

namespace Development::Weapons {

namespace {

constexpr const char* MenuScene = "MenuScene";

} // namespace

ProjectileImpact::PoolMap& ProjectileImpact::Pools()
{
    static PoolMap pools;
    return pools;
}

Pool<Engine::SceneObject>* ProjectileImpact::FindPool(const std::string& name)
{
    PoolMap& pools = Pools();
    const auto found = pools.find(name);
    if (found == pools.end()) {
        return nullptr;
    }
    // Its holder went with the scene it was made in: the map forgets it, as
    // if it had been emptied at the scene load.
    if (found->second.Impacts->Parent.Get() == nullptr) {
        pools.erase(found);
        return nullptr;
    }
    return found->second.Impacts.get();
}

void ProjectileImpact::TopUp(SharedPool& shared)
{
    // Counted before the target is worked out: the first projectile fills the pool to 8, and the
    // ninth raises the target from 8 to 9.
    ++shared.Projectiles;
    const size_t wanted = static_cast<size_t>(std::max(shared.Projectiles, MinimumImpacts));
    // A null result means that the pool could not grow; without this test the loop would never
    // end.
    while (shared.Impacts->GetPool().size() < wanted && shared.Impacts->AddObjectToPool(false) != nullptr) {
    }
}

void ProjectileImpact::OnCreated()
{
    Engine::Runtime& runtime = Engine::Runtime::Current();
    Engine::SceneObject* effect = EffectTemplate.Get();
    if (effect == nullptr || runtime.GetActiveScene().GetName() == MenuScene) {
        return;
    }
    const std::string name = effect->GetName() + "ImpactPool";
    pool = FindPool(name);
    if (pool == nullptr) {
        Engine::SceneObject* holder = runtime.Find(name);
        auto made = std::make_unique<Pool<Engine::SceneObject>>(*effect, 1, name,
                                                                holder != nullptr ? &holder->GetTransform() : nullptr);
        // Taken before the move below, which leaves `made` empty.
        pool = made.get();
        Pools()[name] = {std::move(made), 0};
    }
    TopUp(Pools().find(name)->second);
}

void ProjectileImpact::OnContact(const Engine::Contact& contact)
{
    if (pool == nullptr || pool->Parent.Get() == nullptr || contact.PointCount == 0) {
        return;
    }
    if (Engine::SceneObject* impact = pool->GetObject()) {
        const Engine::Contact::Point& point = contact.FirstPoint();
        impact->GetTransform().SetPositionAndRotation(point.Position, Engine::Quaternion::LookRotation(point.Normal));
        ReplayParticles(*impact);
    }
}

} // namespace Development::Weapons
