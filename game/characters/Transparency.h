#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Development::Environment {

// Fades the renderers of its object and its children through their
// "_Transparency" (1 = as drawn, 0 = gone). Each renderer keeps its own
// authored value as the full one, so a bush drawn at 0.8 fades to 0.4 at half.
// A weapon or a projectile under the object fades on its own and is skipped.
class Transparency : public Engine::ComponentOf<Transparency> {
public:
    static constexpr std::string_view PropertyName = "_Transparency";

    // 1 when there is nothing to fade.
    float CurrentTransparency() const { return renderers.empty() ? 1.0f : current; }
    // Nothing without a renderer; a running fade gives way to the new one.
    void SmoothChangeTransparency(float to, float time);
    // At once, without a fade.
    void SetTransparency(float value);
    int RendererCount() const { return static_cast<int>(renderers.size()); }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    struct Faded {
        Engine::Ref<Engine::MeshRenderer> Renderer;
        float Full = 1.0f;
    };

    void Collect(const Engine::SceneObject& object);
    void Apply(float value);
    Engine::Routine Fade(float from, float to, float time);

    std::vector<Faded> renderers;
    Engine::RoutineHandle transparencyRoutine;
    float current = 1.0f;
};

} // namespace Development::Environment
