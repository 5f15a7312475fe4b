#include "engine/ui/CaptionLine.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

Text& AddCaptionLine(Runtime& runtime, Transform& canvas, float opacity)
{
    SceneObject& line = runtime.CreateObject("Caption", &canvas);
    auto& rect = line.AddComponent<RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.Pivot = {0.5f, 1};
    rect.SizeDelta = {-32, 40};
    rect.AnchoredPosition = {0, -12};
    auto& text = line.AddComponent<Text>();
    text.FontSize = 20;
    text.Alignment = TextAnchor::UpperLeft;
    text.Color = {1, 1, 1, opacity};
    return text;
}

} // namespace Engine
