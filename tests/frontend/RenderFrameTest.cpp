/*
 * Checks the plain data passed between the engine and a frontend: camera matrices, the UI draw
 * list, the reuse of a render frame's storage, key names and the lookup of touches. These tests
 * need no runtime or scene; each fills the structures by hand and reads them back.
 */
#include "engine/render/RenderFrame.h"
#include "engine/input/InputFrame.h"
#include "engine/input/Key.h"

#include <gtest/gtest.h>

namespace {

using Engine::Quaternion;
using Engine::Vector3;

TEST(RenderCamera, ViewSpaceLooksDownNegativeZWithRightAndUpKept)
{
    Engine::RenderCamera camera;
    camera.Position = {1.0f, 8.0f, -6.0f};
    camera.Rotation = Quaternion::Euler(50.0f, 30.0f, 0.0f);
    const Engine::Matrix4x4 view = camera.ViewMatrix();
    // The engine looks along +z but view space along -z, so a point 4 units ahead must come out at
    // z = -4, while right and up keep their signs. The tilted camera makes sure the rotation is
    // undone as well as the position.
    const Vector3 ahead = view.MultiplyPoint(camera.Position + camera.Rotation * Vector3::Forward() * 4.0f);
    const Vector3 right = view.MultiplyPoint(camera.Position + camera.Rotation * Vector3::Right());
    const Vector3 up = view.MultiplyPoint(camera.Position + camera.Rotation * Vector3::Up());
    EXPECT_NEAR(ahead.z, -4.0f, 1e-4f);
    EXPECT_NEAR(ahead.x, 0.0f, 1e-4f);
    EXPECT_NEAR(right.x, 1.0f, 1e-4f);
    EXPECT_NEAR(up.y, 1.0f, 1e-4f);
}

TEST(RenderCamera, OrthographicProjectionMapsItsSizeToTheScreenEdge)
{
    Engine::RenderCamera camera;
    camera.Orthographic = true;
    camera.OrthographicSize = 5.0f;
    camera.Position = Vector3::Zero();
    camera.Rotation = Quaternion::Identity();
    const Engine::Matrix4x4 viewProjection = camera.ProjectionMatrix(2.0f) * camera.ViewMatrix();
    // OrthographicSize is half the height, so 5 reaches the top edge, and with an aspect of 2 the
    // half width is 10. The point (10, 5) is therefore the corner (1, 1).
    const Vector3 corner = viewProjection.MultiplyPoint({10.0f, 5.0f, 3.0f});
    EXPECT_NEAR(corner.x, 1.0f, 1e-4f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-4f);
}

TEST(UiDrawList, KeepsEachTextAndItsStyle)
{
    Engine::UiDrawList list;
    list.AddRect({0, 0, 10, 10}, Engine::Color::Red(), 3.0f);
    list.AddText({0, 0, 100, 20}, "Kills", {.FontSize = 30.0f, .Anchor = Engine::TextAnchor::LowerRight, .Bold = true});
    list.AddText({0, 0, 100, 20}, "12", {});
    ASSERT_EQ(list.Commands().size(), 3u);
    EXPECT_EQ(list.TextOf(list.Commands()[1]), "Kills");
    EXPECT_EQ(list.TextOf(list.Commands()[2]), "12");
    // A rectangle has no text, and asking for it gives an empty string.
    EXPECT_EQ(list.TextOf(list.Commands()[0]), "");
    EXPECT_TRUE(list.Commands()[1].Bold);
    EXPECT_EQ(list.Commands()[1].Anchor, Engine::TextAnchor::LowerRight);
    EXPECT_FLOAT_EQ(list.Commands()[0].CornerRadius, 3.0f);
}

TEST(RenderFrame, RefillingAfterClearReusesItsStorage)
{
    Engine::RenderFrame frame;
    // The same content goes in both times, so the second round needs no more room than the first.
    const auto fill = [&frame] {
        frame.Clear();
        for (int i = 0; i < 50; ++i) {
            frame.Meshes.push_back({});
            frame.Ui.AddText({}, "a text long enough to leave the small-string buffer", {});
        }
        const Vector3 points[3] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
        frame.AddLineStrip(points, 3, 0.2f, Engine::Color::Green());
    };
    fill();
    const auto* meshes = frame.Meshes.data();
    const auto* commands = frame.Ui.Commands().data();
    fill();
    // An unchanged address means that clearing kept the allocation, so a steady scene need not
    // allocate these arrays again each frame.
    EXPECT_EQ(frame.Meshes.data(), meshes);
    EXPECT_EQ(frame.Ui.Commands().data(), commands);
    ASSERT_EQ(frame.LineStrips.size(), 1u);
    // Starting at 0 shows that the points of the first round were cleared too; had they stayed,
    // this strip would begin at 3.
    EXPECT_EQ(frame.LineStrips[0].First, 0u);
    EXPECT_EQ(frame.LineStrips[0].Count, 3u);
}

TEST(Key, NamesRoundTripAndUnknownNamesAreNoKey)
{
    // Each key from 1 up needs a name of its own: if two shared one, the name would lead back to
    // only one of them and the other would fail.
    for (size_t i = 1; i < Engine::KeyCount; ++i) {
        const auto key = static_cast<Engine::Key>(i);
        EXPECT_EQ(Engine::KeyFromName(Engine::KeyName(key)), key) << Engine::KeyName(key);
    }
    EXPECT_EQ(Engine::KeyFromName("F"), Engine::Key::F);
    EXPECT_EQ(Engine::KeyFromName("NotAKey"), Engine::Key::Unknown);
    EXPECT_EQ(Engine::KeyFromName(""), Engine::Key::Unknown);
}

TEST(InputFrame, FindsTouchesById)
{
    Engine::InputFrame frame;
    // Id 3 sits at index 0, so a lookup by position instead of by id would fail. An id that is not
    // in the list gives null.
    frame.Touches.push_back({.Id = 3, .Position = {5, 6}});
    frame.Touches.push_back({.Id = Engine::MouseLeftTouchId, .Source = Engine::TouchSource::MouseLeft});
    ASSERT_NE(frame.FindTouch(3), nullptr);
    EXPECT_EQ(frame.FindTouch(3)->Position, Engine::Vector2(5, 6));
    EXPECT_EQ(frame.FindTouch(Engine::MouseLeftTouchId)->Source, Engine::TouchSource::MouseLeft);
    EXPECT_EQ(frame.FindTouch(0), nullptr);
}

} // namespace
