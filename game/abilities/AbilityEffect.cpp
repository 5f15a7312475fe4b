/*
 * Shows and hides effect children without storing any pointer to them: each call finds the child
 * again by its name under the parent. Show makes the child at most once and Hide only deactivates
 * it, so the same object is reused.
 */
#include "game/abilities/AbilityEffect.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/shell/Extension.h"

namespace Development::Abilities {

std::string AbilityEffect::ChildName(const Engine::SceneObject& effect)
{
    // An effect named "Shield" is looked for as "Shield(Clone)", so an instance that is renamed
    // would be missed and made again.
    return effect.GetName() + "(Clone)";
}

Engine::SceneObject* AbilityEffect::Find(const Engine::SceneObject& parent, const Engine::SceneObject* effect)
{
    if (effect == nullptr) {
        return nullptr;
    }
    const std::string name = ChildName(*effect);
    // Looks at direct children only and takes the first match, active or not.
    for (const Engine::Transform* child : parent.GetTransform().GetChildren()) {
        if (child->GetSceneObject().GetName() == name) {
            return &child->GetSceneObject();
        }
    }
    return nullptr;
}

Engine::SceneObject* AbilityEffect::Show(Engine::SceneObject& parent, const Engine::SceneObject* effect,
                                         const Engine::Vector3& localPosition,
                                         std::optional<Engine::Vector3> globalScale)
{
    if (effect == nullptr) {
        return nullptr;
    }
    Engine::SceneObject* shown = Find(parent, effect);
    if (shown == nullptr) {
        shown = &parent.GetScene()->GetRuntime()->Instantiate(*effect, &parent.GetTransform());
        // Position and scale are set only on creation; later calls with other values just
        // reactivate the child. The world scale comes after parenting because it depends on the
        // parent's scale.
        shown->GetTransform().SetLocalPosition(localPosition);
        if (globalScale) {
            Extension::SetGlobalScale(shown->GetTransform(), *globalScale);
        }
    }
    shown->SetActive(true);
    return shown;
}

void AbilityEffect::Hide(Engine::SceneObject& parent, const Engine::SceneObject* effect)
{
    if (Engine::SceneObject* shown = Find(parent, effect)) {
        shown->SetActive(false);
    }
}

} // namespace Development::Abilities
