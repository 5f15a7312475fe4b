/*
 * Builds a caption object under the given canvas and returns its text, so the caller can fill in
 * the words.
 */
#include "engine/ui/CaptionLine.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

Text& AddCaptionLine(Runtime& runtime, Transform& canvas, float opacity, CaptionEdge edge)
{
    const bool top = edge == CaptionEdge::Top;
    SceneObject& line = runtime.CreateObject("Caption", &canvas);
    auto& rect = line.AddComponent<RectTransform>();
    rect.SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
    rect.Pivot = {0.5f, top ? 1.0f : 0.0f};
    // The anchors span the canvas's width, so the width here is a difference from it: -32 leaves
    // 16 units free at each side of the centred pivot. The height is 40.
    rect.SizeDelta = {-32, 40};
    rect.AnchoredPosition = {0, top ? -12.0f : 4.0f};
    auto& text = line.AddComponent<Text>();
    text.FontSize = 20;
    text.Alignment = top ? TextAnchor::UpperLeft : TextAnchor::LowerCenter;
    text.Color = {1, 1, 1, opacity};
    text.ShadowColor = {0, 0, 0, 0.6f};
    return text;
}

} // namespace Engine
