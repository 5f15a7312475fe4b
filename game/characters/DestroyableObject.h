#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/weapons/IDestroyable.h"

namespace Development::Environment {

// A prop with health (tagged "DestroyableObject"): each hit shakes it, and at
// 0 health it bursts into its effect, leaves its remains on the ground (when
// it has any) and is gone.
class DestroyableObject : public Engine::ComponentOf<DestroyableObject>, public Weapons::IDestroyable {
public:
    int Health = 60;
    Engine::Ref<Engine::SceneObject> ObjectAfterDestroy;
    Engine::Ref<Engine::SceneObject> EffectsOnDestroy;
    Engine::Vector3 EffectsOnDestroyOffset;
    Engine::Vector3 EffectsOnDestroyScale = Engine::Vector3::One();
    float EffectsDestroyTime = 1.5f;
    float AnimationSpeed = 1.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("Health", &DestroyableObject::Health);
        f("ObjectAfterDestroy", &DestroyableObject::ObjectAfterDestroy);
        f("EffectsOnDestroy", &DestroyableObject::EffectsOnDestroy);
        f("EffectsOnDestroyOffset", &DestroyableObject::EffectsOnDestroyOffset);
        f("EffectsOnDestroyScale", &DestroyableObject::EffectsOnDestroyScale);
        f("EffectsDestroyTime", &DestroyableObject::EffectsDestroyTime);
        f("AnimationSpeed", &DestroyableObject::AnimationSpeed);
    }

    // Hits after the one that broke it (in the same frame) do nothing.
    void ApplyDamage(int damage) override;
    bool IsDestroyed() const { return destroyed; }

private:
    void Break();

    bool destroyed = false;
};

} // namespace Development::Environment
