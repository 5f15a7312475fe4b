/*
 * Builds small canvas trees and checks the draw commands that painting them yields: kind, order,
 * tint, texture, text, rotation and clip area. The tests go straight from building to Paint(),
 * which turns the runtime's canvases into a command list, so no frame has to run in between.
 * Expected positions rely on the fixture's 1280 x 720 screen, where one canvas unit is one pixel.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"

namespace {

using Engine::Color;
using Engine::UiCommandKind;
using Engine::Vector2;

class FrameBuilderTest : public Testing::UiFixture {
protected:
    // The catalog is static, so a sprite registered in one test would still resolve in the next.
    ~FrameBuilderTest() override { Engine::SpriteCatalog::Clear(); }

    // Reduces a list to its kinds in paint order, so one comparison checks both the order and the
    // number of commands.
    std::vector<UiCommandKind> Kinds(const Engine::UiDrawList& list) const
    {
        std::vector<UiCommandKind> kinds;
        for (const Engine::UiCommand& command : list.Commands()) {
            kinds.push_back(command.Kind);
        }
        return kinds;
    }
};

TEST_F(FrameBuilderTest, CanvasesPaintBySortOrderAndElementsBeforeTheirChildren)
{
    // The canvas with the higher order is created first, so painting in creation order would put
    // red at the front and fail.
    Engine::Canvas& top = MakeCanvas(10);
    Engine::Canvas& bottom = MakeCanvas(0);
    MakeImage("Curtain", *top.GetSceneObject(), {0.5f, 0.5f}, {10, 10}).Color = Color::Red();
    Engine::Image& panel = MakeImage("Panel", *bottom.GetSceneObject(), {0.5f, 0.5f}, {10, 10});
    panel.Color = Color::Green();
    MakeImage("Inside", *panel.GetSceneObject(), {0.5f, 0.5f}, {10, 10}).Color = Color::Blue();
    const Engine::UiDrawList list = Paint();
    ASSERT_EQ(list.Commands().size(), 3u);
    EXPECT_EQ(list.Commands()[0].Tint, Color::Green());
    EXPECT_EQ(list.Commands()[1].Tint, Color::Blue());
    EXPECT_EQ(list.Commands()[2].Tint, Color::Red());
}

TEST_F(FrameBuilderTest, AnImageDrawsItsSpriteIconOrShape)
{
    Engine::Canvas& canvas = MakeCanvas();
    Engine::SpriteCatalog::Register("Icons/Coin", 7);
    MakeImage("Sprite", *canvas.GetSceneObject(), {0.5f, 0.5f}, {10, 10}).SetSprite("Icons/Coin");
    MakeImage("Icon", *canvas.GetSceneObject(), {0.5f, 0.5f}, {10, 10}).SetIcon("heart");
    Engine::Image& ring = MakeImage("Ring", *canvas.GetSceneObject(), {0.5f, 0.5f}, {10, 10});
    ring.Shape = Engine::ImageShape::Circle;
    ring.Thickness = 2;
    Engine::Image& cooldown = MakeImage("Cooldown", *canvas.GetSceneObject(), {0.5f, 0.5f}, {10, 10});
    // No sprite is set here, yet a radial fill is expected as an Image command and not a Rect. The
    // amount of 1.5 has to come back as 1.
    cooldown.FillMethod = Engine::UiFillMethod::Radial360;
    cooldown.FillAmount = 1.5f;
    // An unregistered sprite name falls back to the image's shape, here the default rectangle.
    MakeImage("Missing", *canvas.GetSceneObject(), {0.5f, 0.5f}, {10, 10}).SetSprite("Icons/None");
    const Engine::UiDrawList list = Paint();

    EXPECT_EQ(Kinds(list), (std::vector<UiCommandKind>{UiCommandKind::Image, UiCommandKind::Icon, UiCommandKind::Circle,
                                                       UiCommandKind::Image, UiCommandKind::Rect}));
    EXPECT_EQ(list.Commands()[0].Texture, 7u);
    EXPECT_EQ(list.Commands()[1].Icon, 0xf004u);
    EXPECT_FLOAT_EQ(list.Commands()[2].Thickness, 2.0f);
    EXPECT_FLOAT_EQ(list.Commands()[3].Fill.Amount, 1.0f);
}

TEST_F(FrameBuilderTest, AnUnknownIconIsReportedOnceAndDrawsTheShape)
{
    Engine::Canvas& canvas = MakeCanvas();
    Engine::Image& image = MakeImage("Icon", *canvas.GetSceneObject(), {0.5f, 0.5f}, {10, 10});
    image.SetIcon("teleporter");
    // The first paint raises the warning; the second has to draw the rectangle without adding
    // another.
    Paint();
    EXPECT_EQ(Kinds(Paint()), std::vector<UiCommandKind>{UiCommandKind::Rect});
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 1);
}

TEST_F(FrameBuilderTest, TextSizesScaleWithTheCanvas)
{
    Engine::Canvas& canvas = MakeCanvas();
    Engine::RectTransform& rect = MakeElement("Kills", *canvas.GetSceneObject(), {0.5f, 0.5f}, {200, 40});
    auto& text = rect.GetSceneObject()->AddComponent<Engine::Text>();
    text.Value = "Kills 3";
    text.FontSize = 30;
    text.Alignment = Engine::TextAnchor::UpperRight;
    // 2560 x 1440 is twice the reference size, so font size 30 becomes 60. Paint() reads the
    // window size from the script, so the resize counts without a frame.
    Script().Resize(2560, 1440);
    const Engine::UiDrawList list = Paint();
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.TextOf(list.Commands()[0]), "Kills 3");
    EXPECT_FLOAT_EQ(list.Commands()[0].FontSize, 60.0f);
    EXPECT_EQ(list.Commands()[0].Anchor, Engine::TextAnchor::UpperRight);
}

TEST_F(FrameBuilderTest, ATurnedElementCarriesItsTurnIntoTheCommand)
{
    Engine::Canvas& canvas = MakeCanvas();
    Engine::Image& spinner = MakeImage("Spinner", *canvas.GetSceneObject(), {0.5f, 0.5f}, {48, 48});
    spinner.GetTransform().Rotate({0, 0, -30}); // clockwise, as the loading indicator turns
    const Engine::UiDrawList list = Paint();
    EXPECT_NEAR(list.Commands()[0].Rotation, -30.0f, 1e-3f);
}

TEST_F(FrameBuilderTest, AScrollViewClipsItsContentAndSkipsWhatLiesOutside)
{
    Engine::Canvas& canvas = MakeCanvas();
    Engine::RectTransform& view = MakeElement("List", *canvas.GetSceneObject(), {0.5f, 0.5f}, {400, 300});
    auto& scroll = view.GetSceneObject()->AddComponent<Engine::ScrollView>();
    Engine::RectTransform& content = MakeElement("Content", *view.GetSceneObject(), {0, 1}, {400, 1000});
    // With its pivot at the top left, the content hangs from the view's top edge at y = 360 + 150
    // = 510 and reaches far below the view's lower edge at 210.
    content.Pivot = {0, 1};
    scroll.Content = &content;
    MakeImage("Visible", *content.GetSceneObject(), {0.5f, 1}, {400, 100}, {0, -50});
    // Centred at 510 - 900 = -390, it spans -440 to -340, wholly below the clip area, so it gets
    // no command. "Visible" spans 410 to 510.
    MakeImage("Hidden", *content.GetSceneObject(), {0.5f, 1}, {400, 100}, {0, -900});
    // Belongs to the canvas and not to the view, so it has to come after PopClip.
    MakeImage("After", *canvas.GetSceneObject(), {0.5f, 0.5f}, {10, 10});
    const Engine::UiDrawList list = Paint();
    EXPECT_EQ(Kinds(list), (std::vector<UiCommandKind>{UiCommandKind::PushClip, UiCommandKind::Rect,
                                                       UiCommandKind::PopClip, UiCommandKind::Rect}));
    EXPECT_EQ(list.Commands()[0].Rect, (Engine::ScreenRect{440, 210, 400, 300}));
}

TEST_F(FrameBuilderTest, HiddenAndClearGraphicsDrawNothing)
{
    Engine::Canvas& canvas = MakeCanvas();
    MakeImage("Clear", *canvas.GetSceneObject(), {0.5f, 0.5f}, {10, 10}).Color = Color::Clear();
    MakeImage("Disabled", *canvas.GetSceneObject(), {0.5f, 0.5f}, {10, 10}).SetEnabled(false);
    Engine::RectTransform& rect = MakeElement("Empty", *canvas.GetSceneObject(), {0.5f, 0.5f}, {10, 10});
    rect.GetSceneObject()->AddComponent<Engine::Text>();
    canvas.GetSceneObject()->AddComponent<Engine::Image>().SetEnabled(false);
    EXPECT_TRUE(Paint().Commands().empty());
    canvas.SetEnabled(false);
    // This image would draw on an enabled canvas, so an empty list shows that disabling the canvas
    // silences its elements too.
    MakeImage("Shown", *canvas.GetSceneObject(), {0.5f, 0.5f}, {10, 10});
    EXPECT_TRUE(Paint().Commands().empty());
}

} // namespace
