/*
 * Wears a prop down hit by hit and replaces it with an effect and remains once its health is
 * spent.
 */
#include "game/characters/DestroyableObject.h"

#include "engine/core/Runtime.h"
#include "game/characters/ShakeAnimation.h"

namespace Development::Environment {

void DestroyableObject::ApplyDamage(int damage)
{
    if (destroyed) {
        return;
    }
    if (auto* shake = GetComponent<ShakeAnimation>()) {
        shake->Play(AnimationSpeed);
    }
    Health -= damage;
    // With 60 health and hits of 25 it goes 35, 10, -15, and the third hit breaks it.
    if (Health <= 0) {
        Break();
    }
}

void DestroyableObject::Break()
{
    destroyed = true;
    const Engine::Transform& self = GetTransform();
    if (const Engine::SceneObject* effect = EffectsOnDestroy.Get()) {
        Engine::SceneObject& made =
            Engine::Instantiate(*effect, self.GetPosition() + EffectsOnDestroyOffset, self.GetRotation());
        made.GetTransform().SetLocalScale(EffectsOnDestroyScale);
        // The effect is an object of its own with its own lifetime, so it outlasts the prop.
        Engine::Destroy(made, EffectsDestroyTime);
    }
    if (const Engine::SceneObject* remains = ObjectAfterDestroy.Get()) {
        const Engine::Vector3 at = self.GetPosition();
        // Height is dropped: a prop at (3, 1.2, 4) leaves remains at (3, 0, 4).
        Engine::Instantiate(*remains, {at.x, 0.0f, at.z}, self.GetRotation());
    }
    Engine::Destroy(*GetSceneObject());
}

} // namespace Development::Environment
