#pragma once

#include "engine/math/Vector3.h"

#include <optional>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Development::Abilities {

// The visible sign of an ability on a character or a projectile: a child made
// once from an effect template (named after it with "(Clone)") and then shown
// and hidden with the ability.
class AbilityEffect {
public:
    // Shows the child made from `effect`, making it first when there is none:
    // at `localPosition`, at the world scale `globalScale` or, without one,
    // at the template's scale relative to the parent (it grows with it).
    static Engine::SceneObject* Show(Engine::SceneObject& parent, const Engine::SceneObject* effect,
                                     const Engine::Vector3& localPosition = {},
                                     std::optional<Engine::Vector3> globalScale = std::nullopt);
    static void Hide(Engine::SceneObject& parent, const Engine::SceneObject* effect);
    static Engine::SceneObject* Find(const Engine::SceneObject& parent, const Engine::SceneObject* effect);

private:
    static std::string ChildName(const Engine::SceneObject& effect);
};

} // namespace Development::Abilities
