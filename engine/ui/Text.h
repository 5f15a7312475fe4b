#pragma once

#include "engine/render/UiDrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFieldNames.h"

#include <string>

namespace Engine {

// A line or block of user-interface text on a canvas, placed in its element's
// box by Alignment. FontSize is in canvas units, so it scales with the canvas.
// A text does not catch touches unless RaycastTarget is set.
class Text : public ComponentOf<Text, Graphic> {
public:
    Text() { RaycastTarget = false; }

    std::string Value;
    float FontSize = 24.0f;
    TextAnchor Alignment = TextAnchor::MiddleCenter;
    bool Bold = false;
    bool Wrap = false;

    template <class F>
    static void Fields(F& f)
    {
        Graphic::Fields(f);
        f("Value", &Text::Value);
        f("FontSize", &Text::FontSize);
        f("Alignment", &Text::Alignment);
        f("Bold", &Text::Bold);
        f("Wrap", &Text::Wrap);
    }

    void Draw(UiDrawList& list, const UiNode& node) override;
};

} // namespace Engine
