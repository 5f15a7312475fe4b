#include "engine/ui/Text.h"

#include "engine/ui/UiLayout.h"

namespace Engine {

void Text::Draw(UiDrawList& list, const UiNode& node)
{
    const Engine::Color tint = ShownColor();
    if (Value.empty() || tint.a <= 0.0f) {
        return;
    }
    list.AddText(node.Area, Value, {FontSize * node.Scale.y, tint, Alignment, Bold, Wrap});
    list.Last().Rotation = node.Rotation;
}

} // namespace Engine
