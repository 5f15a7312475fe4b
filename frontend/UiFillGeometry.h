#pragma once

#include "engine/render/ScreenRect.h"
#include "engine/render/UiDrawList.h"

#include <array>

namespace Frontend {

struct FillVertex {
    Engine::Vector2 Position;
    Engine::Vector2 Uv;
};

struct FilledRect {
    Engine::ScreenRect Rect;
    Engine::Vector2 Uv0;
    Engine::Vector2 Uv1;
};

// The part of an image a horizontal or vertical fill shows, with its texture
// corners; other methods give the whole image back.
FilledRect LinearFill(const Engine::ScreenRect& rect, const Engine::Vector2& uv0, const Engine::Vector2& uv1,
                      const Engine::UiFill& fill);

// A radial fill as a fan around the rectangle's centre: vertex 0 is the
// centre, the rest run along the rectangle's edge from the fill's origin.
// The edge between two of them is straight, so the fan is exact. Returns the
// number of vertices written, 0 when nothing shows.
using RadialFan = std::array<FillVertex, 8>;
int RadialFill(const Engine::ScreenRect& rect, const Engine::Vector2& uv0, const Engine::Vector2& uv1,
               const Engine::UiFill& fill, RadialFan& fan);

// A radial fill of the ellipse inside the rectangle (a round cooldown ring):
// vertex 0 is the centre, the rest run along the ellipse from the fill's
// origin, at most PieSegments of them for a whole turn. Returns the number written.
inline constexpr int PieSegments = 64;
using PieFan = std::array<FillVertex, PieSegments + 2>;
int PieFill(const Engine::ScreenRect& rect, const Engine::Vector2& uv0, const Engine::Vector2& uv1,
            const Engine::UiFill& fill, PieFan& fan);

} // namespace Frontend
