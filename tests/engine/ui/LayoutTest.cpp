/*
 * Checks how anchors, pivots, sizes and scales turn into screen rectangles, for several window
 * sizes and for canvases on the screen as well as in the world. The rectangle tests build
 * elements, run a frame so that the tree is laid out for the current window, and then read
 * GetScreenRect() or ask UiEvents about a point. After moving an object they run another frame
 * before asking again. Rectangles are given by their lower left corner, with y growing upwards.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiLayout.h"

namespace {

using Engine::ScreenRect;
using Engine::Vector2;

struct Screen {
    int Width;
    int Height;
};

class AnchorTest : public Testing::UiFixture, public ::testing::WithParamInterface<Screen> {
protected:
    // Resize() changes the script, and the frame then feeds the new size and steps the runtime, so
    // it has to come before a rectangle is read.
    void ShowOn(const Screen& screen)
    {
        Script().Resize(screen.Width, screen.Height);
        Frame();
    }
};

// With the canvas following the screen's height, one canvas unit is
// height / 720 pixels, and corners stay at their distance from the edges.
TEST_P(AnchorTest, ACornerElementKeepsItsCornerAndScalesWithTheScreensHeight)
{
    Engine::Canvas& canvas = MakeCanvas();
    Engine::RectTransform& coins = MakeElement("Coins", *canvas.GetSceneObject(), {1, 1}, {200, 60});
    // Pivot and anchor share a corner, so AnchoredPosition is the gap between the element's corner
    // and the screen's. At 1920 x 1080 the unit is 1.5: the right edge is 1920 - 30 = 1890 and the
    // top edge 1080 - 15 = 1065.
    coins.Pivot = {1, 1};
    coins.AnchoredPosition = {-20, -10};
    Engine::RectTransform& stick = MakeElement("Stick", *canvas.GetSceneObject(), {0, 0}, {240, 240});
    stick.Pivot = {0, 0};
    stick.AnchoredPosition = {40, 40};
    const Screen screen = GetParam();
    ShowOn(screen);

    const float unit = static_cast<float>(screen.Height) / 720.0f;
    const ScreenRect top = coins.GetScreenRect();
    EXPECT_NEAR(top.X + top.Width, screen.Width - 20 * unit, 1e-3f);
    EXPECT_NEAR(top.Y + top.Height, screen.Height - 10 * unit, 1e-3f);
    EXPECT_NEAR(top.Width, 200 * unit, 1e-3f);
    const ScreenRect bottom = stick.GetScreenRect();
    EXPECT_NEAR(bottom.X, 40 * unit, 1e-3f);
    EXPECT_NEAR(bottom.Y, 40 * unit, 1e-3f);
    EXPECT_NEAR(bottom.Height, 240 * unit, 1e-3f);
}

TEST_P(AnchorTest, AStretchedElementSpansItsParentMinusItsInsets)
{
    Engine::Canvas& canvas = MakeCanvas();
    Engine::RectTransform& bar = MakeElement("Bar", *canvas.GetSceneObject(), {0, 1}, {-40, 80});
    // Between separate anchors the width of -40 is added to the parent's width, and the centred
    // pivot splits it into 20 on either side. At 1280 x 720 the bar runs from x = 20 to 1260.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.Pivot = {0.5f, 1};
    const Screen screen = GetParam();
    ShowOn(screen);

    const float unit = static_cast<float>(screen.Height) / 720.0f;
    EXPECT_NEAR(bar.GetScreenRect().X, 20 * unit, 1e-3f);
    EXPECT_NEAR(bar.GetScreenRect().Width, screen.Width - 40 * unit, 1e-2f);
    EXPECT_NEAR(bar.GetScreenRect().Y, screen.Height - 80 * unit, 1e-2f);
}

// The sizes mix aspect ratios. In the portrait window the unit is 1280 / 720 = 1.78, which leaves
// the canvas just 405 units wide.
INSTANTIATE_TEST_SUITE_P(WindowSizes, AnchorTest,
                         ::testing::Values(Screen{1280, 720}, Screen{1920, 1080}, Screen{2340, 1080}, Screen{800, 600},
                                           Screen{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
                         });

class LayoutTest : public Testing::UiFixture {};

TEST_F(LayoutTest, TheCanvasScaleBlendsWidthAndHeightInLogSpace)
{
    Engine::Canvas& canvas = MakeCanvas();
    canvas.MatchWidthOrHeight = 0.0f;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(2560, 720), 2.0f);
    canvas.MatchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(2560, 720), 1.0f);
    // The width ratio is 2 and the height ratio 0.5. Their logarithms cancel out to a scale of 1,
    // where a plain average would give 1.25.
    canvas.MatchWidthOrHeight = 0.5f;
    EXPECT_NEAR(canvas.ScaleFactor(2560, 360), 1.0f, 1e-6f);
}

TEST_F(LayoutTest, ScaleAndPositionOfAParentCarryToItsChildren)
{
    Engine::Canvas& canvas = MakeCanvas();
    Engine::RectTransform& panel = MakeElement("Panel", *canvas.GetSceneObject(), {0.5f, 0.5f}, {400, 200}, {100, 0});
    // The panel shrinks to 200 x 100 around (740, 360), which puts its upper right corner at (840,
    // 410). The child is centred on that corner, and its 40 units become 20 pixels.
    panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    Engine::RectTransform& child = MakeElement("Child", *panel.GetSceneObject(), {1, 1}, {40, 40});
    Frame();
    EXPECT_EQ(panel.GetScreenRect(), (ScreenRect{640 + 100 - 100, 360 - 50, 200, 100}));
    EXPECT_EQ(child.GetScreenRect(), (ScreenRect{840 - 10, 410 - 10, 20, 20}));
}

TEST_F(LayoutTest, InactiveElementsAndTheirChildrenAreLeftOut)
{
    Engine::Canvas& canvas = MakeCanvas();
    Engine::RectTransform& panel = MakeElement("Panel", *canvas.GetSceneObject(), {0.5f, 0.5f}, {400, 200});
    MakeImage("Inside", *panel.GetSceneObject(), {0.5f, 0.5f}, {40, 40});
    panel.GetSceneObject()->SetActive(false);
    Frame();
    // The one node left is the canvas itself.
    EXPECT_EQ(Engine::UiEvents::Layout().Nodes().size(), 1u);
    EXPECT_FALSE(Engine::UiEvents::IsPointOverUi(ScreenCentre()));
}

TEST_F(LayoutTest, AWorldCanvasSitsWhereTheCameraSeesItsObject)
{
    Engine::SceneObject& eye = GetRuntime().CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0, 10, -10});
    eye.GetTransform().LookAt({0, 0, 0});
    const Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
    Engine::Canvas& overhead = MakeCanvas();
    overhead.RenderMode = Engine::CanvasRenderMode::WorldSpace;
    overhead.GetSceneObject()->GetComponent<Engine::RectTransform>()->SizeDelta = {120, 20};
    overhead.GetTransform().SetPosition({3, 2, 1});
    Engine::Image& bar = MakeImage("Bar", *overhead.GetSceneObject(), {0.5f, 0.5f}, {120, 20});
    Frame();

    const Engine::Vector3 seen = camera.WorldToScreenPoint({3, 2, 1}, 1280, 720);
    const ScreenRect area = bar.GetComponent<Engine::RectTransform>()->GetScreenRect();
    EXPECT_NEAR(area.Center().x, seen.x, 1e-3f);
    EXPECT_NEAR(area.Center().y, seen.y, 1e-3f);
    // Perspective does not shrink the canvas: its 120 units stay 120 pixels.
    EXPECT_FLOAT_EQ(area.Width, 120);

    overhead.GetTransform().SetPosition({0, 20, -30}); // behind the camera
    Frame();
    // `area` was read before the move, so this asks about the place where the bar used to be.
    EXPECT_FALSE(Engine::UiEvents::IsPointOverUi(area.Center()));
}

} // namespace
