#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// A renderer's surface: a colour and named float properties such as "_Transparency"
// (1 opaque .. 0 invisible), which the game fades characters with.
struct Material {
    Engine::Color Color = Engine::Color::White();
    float Transparency = 1.0f;
    float Emission = 0.0f;

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    template <class F>
    static void Fields(F& f)
    {
        f("Color", &Material::Color);
        f("Transparency", &Material::Transparency);
        f("Emission", &Material::Emission);
    }

private:
    std::vector<std::pair<std::string, float>> otherFloats;
};

} // namespace Engine
