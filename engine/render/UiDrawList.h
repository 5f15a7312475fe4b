#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/ScreenRect.h"
#include "engine/render/TextureId.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class UiCommandKind : std::uint8_t { Rect, Circle, Image, Text, Icon, PushClip, PopClip };

// How much of an image shows: a share from one side (Horizontal: origin 0 is
// the left edge, 1 the right; Vertical: 0 bottom, 1 top) or a sweep around the
// centre (Radial360: origin 0 bottom, 1 right, 2 top, 3 left).
enum class UiFillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };

enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct UiFill {
    UiFillMethod Method = UiFillMethod::None;
    float Amount = 1.0f;
    int Origin = 0;
    bool Clockwise = true;
};

// One drawing step of the overlay. Only the fields of its kind matter.
struct UiCommand {
    UiCommandKind Kind = UiCommandKind::Rect;
    ScreenRect Rect; // the shape's box; a circle fills the largest one inside
    Color Tint = Color::White();
    float CornerRadius = 0.0f;
    float Thickness = 0.0f; // 0 fills, more draws an outline that wide
    TextureId Texture = NoTexture;
    Vector2 Uv0{0.0f, 0.0f}; // texture corner at the rectangle's bottom-left
    Vector2 Uv1{1.0f, 1.0f};
    UiFill Fill;
    std::uint32_t TextFirst = 0;
    std::uint32_t TextLength = 0;
    float FontSize = 24.0f;
    TextAnchor Anchor = TextAnchor::MiddleCenter;
    bool Bold = false;
    bool Wrap = false;
    std::uint32_t Icon = 0; // a Font Awesome code point
    float Rotation = 0.0f;  // degrees, counter-clockwise about the box's centre
};

struct UiTextStyle {
    float FontSize = 24.0f;
    Color Tint = Color::White();
    TextAnchor Anchor = TextAnchor::MiddleCenter;
    bool Bold = false;
    bool Wrap = false;
};

// The 2D overlay of one frame, in painting order, in screen pixels (origin at
// the bottom-left, y up). Texts are kept in one shared buffer so a frame that
// has drawn once before needs no new memory.
class UiDrawList {
public:
    void Clear();

    void AddRect(const ScreenRect& rect, const Color& tint, float cornerRadius = 0.0f);
    void AddRectOutline(const ScreenRect& rect, const Color& tint, float thickness, float cornerRadius = 0.0f);
    void AddCircle(const Vector2& center, float radius, const Color& tint, float thickness = 0.0f);
    void AddImage(const ScreenRect& rect, TextureId texture, const Color& tint, const UiFill& fill = {});
    void AddText(const ScreenRect& rect, std::string_view text, const UiTextStyle& style);
    void AddIcon(const ScreenRect& rect, std::uint32_t codePoint, const Color& tint);
    // Later commands draw only inside `rect` (and inside any outer clip).
    void PushClip(const ScreenRect& rect);
    void PopClip();

    const std::vector<UiCommand>& Commands() const { return commands; }
    std::string_view TextOf(const UiCommand& command) const;
    // The last command added, for setting fields the helpers do not take.
    UiCommand& Last() { return commands.back(); }

private:
    UiCommand& Add(UiCommandKind kind, const ScreenRect& rect, const Color& tint);

    std::vector<UiCommand> commands;
    std::string text;
};

} // namespace Engine
