#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// A rectangle in screen pixels: origin at the bottom-left corner of the
// window, y up, like touch positions.
struct ScreenRect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {X + Width, Y + Height}; }
    constexpr Vector2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    constexpr bool Contains(const Vector2& point) const
    {
        return point.x >= X && point.x <= X + Width && point.y >= Y && point.y <= Y + Height;
    }
    static constexpr ScreenRect FromCenter(const Vector2& center, const Vector2& size)
    {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }
    constexpr bool operator==(const ScreenRect& o) const = default;
};

} // namespace Engine
