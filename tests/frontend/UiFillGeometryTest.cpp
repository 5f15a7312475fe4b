/*
 * Checks the geometry of partly filled overlay images: straight fills cut a rectangle and its
 * texture coordinates, while radial and pie fills produce a triangle fan around the centre. The
 * fan functions write into an array supplied by the caller and return how many points are valid,
 * with 0 for nothing to draw. Areas are compared for the amount shown, and single points for the
 * starting side and direction. Coordinates are y-up.
 */
#include "frontend/UiFillGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::ScreenRect;
using Engine::UiFill;
using Engine::UiFillMethod;
using Engine::Vector2;

// Spans x 100 to 300 and y 50 to 150, with its centre at (200, 100). The unequal sides would
// expose swapped axes.
constexpr ScreenRect Box{100, 50, 200, 100};

TEST(LinearFill, ShowsTheShareFromTheOriginSideWithMatchingTextureCorners)
{
    struct Case {
        UiFill Fill;
        ScreenRect Shown;
        Vector2 Uv0;
        Vector2 Uv1;
    };
    // Origin 0 fills from the left or bottom, 1 from the right or top. A quarter from the right is
    // 50 wide and starts at 100 + 200 * 0.75 = 250, with its texture starting at 0.75. An amount
    // of 1.7 is held to 1, and a fill method of None ignores the amount.
    const Case cases[] = {
        {{UiFillMethod::Horizontal, 0.25f, 0}, {100, 50, 50, 100}, {0, 0}, {0.25f, 1}},
        {{UiFillMethod::Horizontal, 0.25f, 1}, {250, 50, 50, 100}, {0.75f, 0}, {1, 1}},
        {{UiFillMethod::Vertical, 0.5f, 0}, {100, 50, 200, 50}, {0, 0}, {1, 0.5f}},
        {{UiFillMethod::Vertical, 0.5f, 1}, {100, 100, 200, 50}, {0, 0.5f}, {1, 1}},
        {{UiFillMethod::Horizontal, 1.7f, 0}, {100, 50, 200, 100}, {0, 0}, {1, 1}},
        {{UiFillMethod::None, 0.1f, 0}, {100, 50, 200, 100}, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        const Frontend::FilledRect shown = Frontend::LinearFill(Box, {0, 0}, {1, 1}, c.Fill);
        EXPECT_EQ(shown.Rect, c.Shown);
        EXPECT_NEAR(shown.Uv0.x, c.Uv0.x, 1e-5f);
        EXPECT_NEAR(shown.Uv0.y, c.Uv0.y, 1e-5f);
        EXPECT_NEAR(shown.Uv1.x, c.Uv1.x, 1e-5f);
        EXPECT_NEAR(shown.Uv1.y, c.Uv1.y, 1e-5f);
    }
}

// Adds up the triangles formed by point 0 and each neighbouring pair, half the cross product each.
// The absolute value makes it work for both directions, and fewer than three points give 0.
template <class Fan>
float FanArea(const Fan& fan, int count)
{
    float area = 0.0f;
    for (int i = 1; i + 1 < count; ++i) {
        const Vector2 a = fan[static_cast<size_t>(i)].Position - fan[0].Position;
        const Vector2 b = fan[static_cast<size_t>(i + 1)].Position - fan[0].Position;
        area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

TEST(RadialFill, CoversTheRightShareOfASquare)
{
    const ScreenRect square{0, 0, 100, 100};
    // On a square, each eighth of a turn by angle covers exactly an eighth of the area, so these
    // amounts can be compared directly: 0.125 gives 1250 of 10000. Other angles would not match so
    // simply.
    for (const float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        for (const bool clockwise : {true, false}) {
            Frontend::RadialFan fan;
            const int count =
                Frontend::RadialFill(square, {0, 0}, {1, 1}, {UiFillMethod::Radial360, amount, 2, clockwise}, fan);
            EXPECT_NEAR(FanArea(fan, count), amount * 10000.0f, 1.0f) << amount;
        }
    }
}

TEST(RadialFill, SweepsFromTheOriginInItsDirection)
{
    Frontend::RadialFan fan;
    // A quarter clockwise from the bottom on a y-up screen ends at the left edge.
    int count = Frontend::RadialFill(Box, {0, 0}, {1, 1}, {UiFillMethod::Radial360, 0.25f, 0, true}, fan);
    // The centre, the start at the bottom middle, the corner passed on the way, and the end.
    ASSERT_EQ(count, 4);
    EXPECT_EQ(fan[0].Position, Box.Center());
    EXPECT_NEAR(fan[1].Position.x, 200.0f, 1e-3f);
    EXPECT_NEAR(fan[1].Position.y, 50.0f, 1e-3f);
    EXPECT_NEAR(fan[2].Position.x, 100.0f, 1e-3f); // the bottom-left corner
    EXPECT_NEAR(fan[2].Position.y, 50.0f, 1e-3f);
    EXPECT_NEAR(fan[3].Position.x, 100.0f, 1e-3f);
    EXPECT_NEAR(fan[3].Position.y, 100.0f, 1e-3f);
    EXPECT_NEAR(fan[2].Uv.x, 0.0f, 1e-5f);
    EXPECT_NEAR(fan[3].Uv.y, 0.5f, 1e-5f);

    count = Frontend::RadialFill(Box, {0, 0}, {1, 1}, {UiFillMethod::Radial360, 0.25f, 0, false}, fan);
    ASSERT_EQ(count, 4);
    // The other direction ends on the right edge instead, at 100 + 200.
    EXPECT_NEAR(fan[3].Position.x, 300.0f, 1e-3f);
}

TEST(RadialFill, ShowsNothingWhenEmptyAndTheWholeRectangleWhenFull)
{
    Frontend::RadialFan fan;
    EXPECT_EQ(Frontend::RadialFill(Box, {0, 0}, {1, 1}, {UiFillMethod::Radial360, 0.0f, 0, true}, fan), 0);
    // A rectangle without width has nothing to show, even when full.
    EXPECT_EQ(Frontend::RadialFill({0, 0, 0, 10}, {0, 0}, {1, 1}, {UiFillMethod::Radial360, 1.0f, 0, true}, fan), 0);
    const int count = Frontend::RadialFill(Box, {0, 0}, {1, 1}, {UiFillMethod::Radial360, 1.0f, 3, true}, fan);
    // The centre, the start, four corners, and the end, which meets the start again.
    EXPECT_EQ(count, 7);
    EXPECT_NEAR(FanArea(fan, count), Box.Width * Box.Height, 1.0f);
}

TEST(PieFill, CoversTheRightShareOfTheCircleAndEndsWhereTheSquareSweepEnds)
{
    const ScreenRect square{0, 0, 100, 100};
    for (const float amount : {0.1f, 0.25f, 0.5f, 1.0f}) {
        Frontend::PieFan pie;
        const int count = Frontend::PieFill(square, {0, 0}, {1, 1}, {UiFillMethod::Radial360, amount, 2, true}, pie);
        // 64 chords to the whole turn lose under a third of a percent of the circle.
        EXPECT_NEAR(FanArea(pie, count), amount * Engine::Mathf::Pi * 2500.0f, 0.004f * 7854.0f) << amount;
    }
    Frontend::PieFan pie;
    // A quarter clockwise from the bottom ends at the left, as the square sweep does.
    const int count = Frontend::PieFill(square, {0, 0}, {1, 1}, {UiFillMethod::Radial360, 0.25f, 0, true}, pie);
    EXPECT_NEAR(pie[1].Position.y, 0.0f, 1e-3f);
    EXPECT_NEAR(pie[static_cast<size_t>(count - 1)].Position.x, 0.0f, 1e-3f);
    // The last valid point is at count - 1; entries after it are not part of the result.
    EXPECT_NEAR(pie[static_cast<size_t>(count - 1)].Uv.y, 0.5f, 1e-3f);
    EXPECT_EQ(Frontend::PieFill(square, {0, 0}, {1, 1}, {UiFillMethod::Radial360, 0.0f, 0, true}, pie), 0);
}

} // namespace
