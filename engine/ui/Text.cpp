/*
 * Queues a text's shadow, if it has one, and then the text itself, so the text lies on top.
 */
#include "engine/ui/Text.h"

#include "engine/ui/UiLayout.h"

namespace Engine {

void Text::Draw(UiDrawList& list, const UiNode& node)
{
    const Engine::Color tint = ShownColor();
    if (Value.empty() || tint.a <= 0.0f) {
        return;
    }
    const float size = FontSize * node.Scale.y;
    if (ShadowColor.a > 0.0f) {
        ScreenRect under = node.Area;
        under.X += ShadowOffset.x * node.Scale.x;
        under.Y += ShadowOffset.y * node.Scale.y;
        // The shadow fades with the text: alpha 0.8 under a tint of 0.5 becomes 0.4.
        const Engine::Color shade{ShadowColor.r, ShadowColor.g, ShadowColor.b, ShadowColor.a * tint.a};
        list.AddText(under, Value, {size, shade, Alignment, Bold, Wrap});
        list.Last().Rotation = node.Rotation;
    }
    list.AddText(node.Area, Value, {size, tint, Alignment, Bold, Wrap});
    list.Last().Rotation = node.Rotation;
}

} // namespace Engine
