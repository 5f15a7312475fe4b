#pragma once

#include "engine/core/EnumNames.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/ScreenRect.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Engine {

enum class CanvasRenderMode : std::uint8_t {
    ScreenSpaceOverlay, // covers the screen
    WorldSpace,         // a box of the canvas's size, centred where its object is seen
};

template <>
struct EnumNames<CanvasRenderMode> {
    static constexpr std::array<std::pair<CanvasRenderMode, std::string_view>, 2> Entries{{
        {CanvasRenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
        {CanvasRenderMode::WorldSpace, "WorldSpace"},
    }};
};

// The root of a user-interface tree, drawn over the 3D view. Layouts are made
// for the reference resolution and scaled to the screen: MatchWidthOrHeight 0
// follows the width, 1 the height (the default: on wider phones the corners
// move apart and nothing grows), between them a blend. Canvases draw in
// SortOrder, then in creation order; the one drawn last is on top and gets a
// touch first. A world-space canvas (an overhead bar) is a box of its
// RectTransform's size at the screen point where the main camera sees its
// object, scaled like a screen canvas. A canvas below another canvas is laid
// out and drawn as a plain element of the outer one.
class Canvas : public RenderComponent<Canvas> {
public:
    CanvasRenderMode RenderMode = CanvasRenderMode::ScreenSpaceOverlay;
    float ReferenceWidth = 1280.0f;
    float ReferenceHeight = 720.0f;
    float MatchWidthOrHeight = 1.0f;
    int SortOrder = 0;

    template <class F>
    static void Fields(F& f)
    {
        f("RenderMode", &Canvas::RenderMode);
        f("ReferenceWidth", &Canvas::ReferenceWidth);
        f("ReferenceHeight", &Canvas::ReferenceHeight);
        f("MatchWidthOrHeight", &Canvas::MatchWidthOrHeight);
        f("SortOrder", &Canvas::SortOrder);
    }

    // Pixels per canvas unit on a screen of that size.
    float ScaleFactor(int screenWidth, int screenHeight) const;
    // Whether it draws in front of `other`.
    bool DrawsAfter(const Canvas& other) const;
    // True for the top canvas of its tree (not inside another canvas).
    bool IsRoot() const;

protected:
    void OnCreated() override;
    // Delivers this frame's touches, for controls that do not step themselves.
    void OnFrame() override;

private:
    std::uint64_t sequence = 0;
};

} // namespace Engine
