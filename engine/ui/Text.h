#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/math/Color.h"

#include <string>

namespace Engine {

// A line or block of user-interface text on a canvas.
class Text : public ComponentOf<Text> {
public:
    std::string Value;
    Engine::Color Color = Engine::Color::White();
    float FontSize = 24.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("Value", &Text::Value);
        f("Color", &Text::Color);
        f("FontSize", &Text::FontSize);
    }
};

} // namespace Engine
