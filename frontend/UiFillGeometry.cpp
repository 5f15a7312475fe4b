/*
 * Computes which part of an image a fill shows, as positions with matching texture coordinates, in
 * a space where y runs up. LinearFill cuts the rectangle down, RadialFill sweeps a fan along its
 * edges and PieFill sweeps one along the inscribed ellipse. The amount is clamped to 0 .. 1, and
 * partial shapes take their texture coordinates from UvAt against the full rectangle, so the
 * picture is uncovered, not squeezed.
 */
#include "frontend/UiFillGeometry.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Frontend {

using Engine::ScreenRect;
using Engine::Vector2;

namespace {

constexpr float TwoPi = 2.0f * Engine::Mathf::Pi;

// A side of zero length gives the first texture corner, which avoids a division by zero.
Vector2 UvAt(const ScreenRect& rect, const Vector2& uv0, const Vector2& uv1, const Vector2& position)
{
    const float s = rect.Width > 0.0f ? (position.x - rect.X) / rect.Width : 0.0f;
    const float t = rect.Height > 0.0f ? (position.y - rect.Y) / rect.Height : 0.0f;
    return {uv0.x + (uv1.x - uv0.x) * s, uv0.y + (uv1.y - uv0.y) * t};
}

// Where a ray from the centre at `angle` leaves the rectangle.
Vector2 EdgePoint(const ScreenRect& rect, float angle)
{
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    const float halfWidth = rect.Width * 0.5f;
    const float halfHeight = rect.Height * 0.5f;
    // A direction almost parallel to a side gets a huge distance, so the other one wins. At 45
    // degrees with half sizes 100 and 50 the distances are 141 and 71, so the ray leaves through
    // the top, at (50, 50) from the centre.
    const float toSide = std::fabs(direction.x) > 1e-6f ? halfWidth / std::fabs(direction.x) : 1e30f;
    const float toTop = std::fabs(direction.y) > 1e-6f ? halfHeight / std::fabs(direction.y) : 1e30f;
    return rect.Center() + direction * std::min(toSide, toTop);
}

float OriginAngle(int origin)
{
    // Bottom, right, top, left.
    constexpr float Angles[4] = {-0.5f * Engine::Mathf::Pi, 0.0f, 0.5f * Engine::Mathf::Pi, Engine::Mathf::Pi};
    return Angles[std::clamp(origin, 0, 3)];
}

// Maps an angle to 0 .. 2 pi; fmod keeps the sign, so -pi / 2 needs a turn added to become 3 pi /
// 2.
float WrapAngle(float angle)
{
    const float wrapped = std::fmod(angle, TwoPi);
    return wrapped < 0.0f ? wrapped + TwoPi : wrapped;
}

} // namespace

FilledRect LinearFill(const ScreenRect& rect, const Vector2& uv0, const Vector2& uv1, const Engine::UiFill& fill)
{
    FilledRect result{rect, uv0, uv1};
    const float amount = Engine::Mathf::Clamp01(fill.Amount);
    const bool fromFarSide = fill.Origin == 1;
    if (fill.Method == Engine::UiFillMethod::Horizontal) {
        result.Rect.Width = rect.Width * amount;
        // With X 100, Width 200 and Amount 0.25 the far side shows 50 units from X 250, and u runs
        // from 0.75 to 1 for a whole picture.
        result.Rect.X = fromFarSide ? rect.X + rect.Width - result.Rect.Width : rect.X;
    } else if (fill.Method == Engine::UiFillMethod::Vertical) {
        result.Rect.Height = rect.Height * amount;
        result.Rect.Y = fromFarSide ? rect.Y + rect.Height - result.Rect.Height : rect.Y;
    } else {
        return result;
    }
    result.Uv0 = UvAt(rect, uv0, uv1, result.Rect.Min());
    result.Uv1 = UvAt(rect, uv0, uv1, result.Rect.Max());
    return result;
}

int RadialFill(const ScreenRect& rect, const Vector2& uv0, const Vector2& uv1, const Engine::UiFill& fill,
               RadialFan& fan)
{
    const float sweep = Engine::Mathf::Clamp01(fill.Amount) * TwoPi;
    if (sweep <= 0.0f || rect.Width <= 0.0f || rect.Height <= 0.0f) {
        return 0;
    }
    // Clockwise on a y-up screen runs toward smaller angles.
    const float direction = fill.Clockwise ? -1.0f : 1.0f;
    const float start = OriginAngle(fill.Origin);
    // Offsets along the sweep of the corners it passes; the rest stay past its end.
    std::array<float, 4> cornerOffsets;
    cornerOffsets.fill(TwoPi);
    const float halfWidth = rect.Width * 0.5f;
    const float halfHeight = rect.Height * 0.5f;
    size_t corner = 0;
    for (const Vector2 point : {Vector2{halfWidth, halfHeight}, Vector2{-halfWidth, halfHeight},
                                Vector2{-halfWidth, -halfHeight}, Vector2{halfWidth, -halfHeight}}) {
        // On a square, half a clockwise turn from the top gives the right-hand corners offsets of
        // pi / 4 and 3 pi / 4, which are kept; the left-hand ones, at 5 pi / 4 and 7 pi / 4, lie
        // past the end. That fan has 5 vertices; with all four corners it has 7.
        const float offset = WrapAngle((std::atan2(point.y, point.x) - start) * direction);
        cornerOffsets[corner++] = offset > 0.0f && offset < sweep ? offset : TwoPi;
    }
    // The fan's vertices must follow the sweep, while the corner order above is fixed whatever the
    // start.
    std::sort(cornerOffsets.begin(), cornerOffsets.end());
    int count = 0;
    const auto add = [&](const Vector2& position) {
        fan[static_cast<size_t>(count++)] = {position, UvAt(rect, uv0, uv1, position)};
    };
    add(rect.Center());
    add(EdgePoint(rect, start));
    for (const float offset : cornerOffsets) {
        if (offset < sweep) {
            add(EdgePoint(rect, start + direction * offset));
        }
    }
    add(EdgePoint(rect, start + direction * sweep));
    return count;
}

int PieFill(const ScreenRect& rect, const Vector2& uv0, const Vector2& uv1, const Engine::UiFill& fill, PieFan& fan)
{
    const float share = Engine::Mathf::Clamp01(fill.Amount);
    if (share <= 0.0f || rect.Width <= 0.0f || rect.Height <= 0.0f) {
        return 0;
    }
    const float direction = fill.Clockwise ? -1.0f : 1.0f;
    const float start = OriginAngle(fill.Origin);
    // Rounding up keeps each step within 1/64 of a turn: a quarter takes 16 segments and 18
    // vertices, a full turn 64 and 66, which exactly fills PieFan.
    const int segments = std::max(1, static_cast<int>(std::ceil(share * PieSegments)));
    const Vector2 centre = rect.Center();
    const Vector2 radius{rect.Width * 0.5f, rect.Height * 0.5f};
    fan[0] = {centre, UvAt(rect, uv0, uv1, centre)};
    for (int i = 0; i <= segments; ++i) {
        const float angle = start + direction * share * TwoPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vector2 point{centre.x + radius.x * std::cos(angle), centre.y + radius.y * std::sin(angle)};
        fan[static_cast<size_t>(i + 1)] = {point, UvAt(rect, uv0, uv1, point)};
    }
    return segments + 2;
}

} // namespace Frontend
