#pragma once

#include "engine/render/UiDrawList.h"

#include <functional>

struct ImDrawList;
struct ImVec2;

namespace Frontend {

class UiFonts;
struct FillVertex;

// Paints the engine's overlay commands into an ImGui draw list, turning the
// engine's y-up screen into ImGui's y-down one. It needs no graphics context:
// the draw list is drawn later by ImGui's OpenGL backend.
class UiPainter {
public:
    // Maps a TextureId to what ImGui draws with (a GL texture name).
    using TextureLookup = std::function<void*(Engine::TextureId)>;

    UiPainter(const UiFonts& fonts, TextureLookup textures);

    void Paint(const Engine::UiDrawList& list, ImDrawList& target, float screenHeight);

private:
    ImVec2 ToScreen(const Engine::Vector2& point) const;
    ImVec2 TopLeft(const Engine::ScreenRect& rect) const;
    ImVec2 BottomRight(const Engine::ScreenRect& rect) const;
    void PaintRect(const Engine::UiCommand& command, ImDrawList& target) const;
    void PaintCircle(const Engine::UiCommand& command, ImDrawList& target) const;
    void PaintImage(const Engine::UiCommand& command, ImDrawList& target) const;
    void PaintRadialImage(const Engine::UiCommand& command, ImDrawList& target) const;
    void PaintFan(const Engine::UiCommand& command, const FillVertex* fan, int count, ImDrawList& target) const;
    void PaintText(const Engine::UiDrawList& list, const Engine::UiCommand& command, ImDrawList& target) const;
    void PaintIcon(const Engine::UiCommand& command, ImDrawList& target) const;

    const UiFonts& fonts;
    TextureLookup textures;
    float height = 0.0f;
};

} // namespace Frontend
