#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/math/Vector3.h"

namespace App {

// A look-around camera for an arena opened on its own (--scene): the
// movement keys pan over the ground, the mouse wheel zooms. It sits below
// every other camera, so a player's camera takes over the moment one exists,
// and it stays still while it is not the one drawing.
class FreeCamera : public Engine::ComponentOf<FreeCamera> {
public:
    static constexpr float Pitch = 55.0f; // degrees down from the horizon
    static constexpr float MinDistance = 5.0f;
    static constexpr float MaxDistance = 120.0f;

    Engine::Vector3 Focus;
    float Distance = 38.0f;

    // Adds one to the persistent scene when the loaded scene has no camera,
    // with a line at the top of the screen naming the scene and the keys.
    static void AddWhenMissing(Engine::Runtime& runtime);

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    static void AddCaption(Engine::Runtime& runtime, Engine::SceneObject& camera);
    void Place();
};

} // namespace App
