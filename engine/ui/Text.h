#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFieldNames.h"

#include <string>

namespace Engine {

// A line or block of user-interface text on a canvas, placed in its element's
// box by Alignment. FontSize is in canvas units, so it scales with the canvas.
// A text does not catch touches unless RaycastTarget is set. A shadow colour
// with some alpha draws a copy ShadowOffset canvas units away under it, so the
// text reads over bright and busy ground alike.
class Text : public ComponentOf<Text, Graphic> {
public:
    Text() { RaycastTarget = false; }

    std::string Value;
    float FontSize = 24.0f;
    TextAnchor Alignment = TextAnchor::MiddleCenter;
    bool Bold = false;
    bool Wrap = false;
    Engine::Color ShadowColor = Engine::Color::Clear();
    Vector2 ShadowOffset{2.0f, -2.0f};

    template <class F>
    static void Fields(F& f)
    {
        Graphic::Fields(f);
        f("Value", &Text::Value);
        f("FontSize", &Text::FontSize);
        f("Alignment", &Text::Alignment);
        f("Bold", &Text::Bold);
        f("Wrap", &Text::Wrap);
        f("ShadowColor", &Text::ShadowColor);
        f("ShadowOffset", &Text::ShadowOffset);
    }

    void Draw(UiDrawList& list, const UiNode& node) override;
};

} // namespace Engine
