#pragma once

#include "engine/math/Color.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderFrame.h"

namespace Engine {

// The scene's sun: shines along its object's forward, with a flat ambient
// term. The first enabled light lights the frame.
class Light : public RenderComponent<Light> {
public:
    Engine::Color Color = Engine::Color::White();
    float Intensity = 1.0f;
    Engine::Color Ambient{0.4f, 0.4f, 0.45f, 1.0f};

    template <class F>
    static void Fields(F& f)
    {
        f("Color", &Light::Color);
        f("Intensity", &Light::Intensity);
        f("Ambient", &Light::Ambient);
    }

    RenderLighting Lighting() const;
};

} // namespace Engine
