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
class ProjectileImpact : public Engine::ComponentOf<ProjectileImpact> {
public:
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
    using PoolMap = std::map<std::string, std::unique_ptr<Pool<Engine::SceneObject>>, std::less<>>;
    static PoolMap& Pools();

    Pool<Engine::SceneObject>* pool = nullptr;
};

} // namespace Development::Weapons
