#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/weapons/Pool.h"

#include <map>
#include <memory>
#include <string>

namespace Development::Weapons {

// Puts a pooled impact effect where its projectile touches something, facing
// out along the contact normal. Impacts of one effect template share one pool
// per scene ("<template>ImpactPool"); pools never cross into the next scene.
// Each projectile made with the effect tops its pool up (to one impact per
// such projectile, and at least MinimumImpacts), so the pool grows when
// projectiles are made, not while a match is in full swing.
class ProjectileImpact : public Engine::ComponentOf<ProjectileImpact> {
public:
    // Enough for the busiest single shooter the sandbox shows (a Tesla's one
    // projectile keeps four sparks alive at once).
    static constexpr int MinimumImpacts = 8;

    Engine::Ref<Engine::SceneObject> EffectTemplate;

    template <class F>
    static void Fields(F& f)
    {
        f("EffectTemplate", &ProjectileImpact::EffectTemplate);
    }

    // The shared pool of that name in this scene, or null.
    static Pool<Engine::SceneObject>* FindPool(const std::string& name);
    static void ClearPools() { Pools().clear(); }
    Pool<Engine::SceneObject>* GetPool() const { return pool; }

protected:
    void OnCreated() override;
    void OnContact(const Engine::Contact& contact) override;

private:
    struct SharedPool {
        std::unique_ptr<Pool<Engine::SceneObject>> Impacts;
        int Projectiles = 0; // made with this effect in this scene
    };
    using PoolMap = std::map<std::string, SharedPool, std::less<>>;
    static PoolMap& Pools();
    static void TopUp(SharedPool& shared);

    Pool<Engine::SceneObject>* pool = nullptr;
};

} // namespace Development::Weapons
