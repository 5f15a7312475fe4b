// Canvases built from widgets, laid out and painted into the overlay, drawn
// by the real renderer into a hidden window under Xvfb.
#include "tests/support/RuntimeFixture.h"

#include "engine/render/RenderFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrameBuilder.h"
#include "frontend/Renderer.h"
#include "frontend/Window.h"

namespace {

using Engine::Color;
using Engine::Vector2;

constexpr int Width = 400;
constexpr int Height = 300;

// Owns a window, a renderer and one canvas in the fixture's runtime; tests hang elements under the
// canvas and look at the drawn picture.
class WidgetDrawingTest : public Testing::RuntimeFixture {
protected:
    void SetUp() override
    {
        std::string error;
        window = Frontend::Window::Open({.Width = Width, .Height = Height, .Hidden = true}, error);
        ASSERT_NE(window, nullptr) << error;
        renderer = Frontend::Renderer::Create();
        ASSERT_NE(renderer, nullptr);
        frame.Camera.ClearColor = Color::Black();
        Engine::SceneObject& object = GetRuntime().CreateObject("Canvas");
        object.AddComponent<Engine::RectTransform>();
        canvas = &object;
        // A reference height equal to the window's keeps one canvas unit at one pixel, so the
        // tests can use sizes as pixel counts.
        canvas->AddComponent<Engine::Canvas>().ReferenceHeight = Height;
    }

    void TearDown() override
    {
        if (renderer) {
            EXPECT_EQ(renderer->Stats().GlErrors, 0);
        }
        // The base teardown comes last, after the check on the renderer.
        RuntimeFixture::TearDown();
    }

    // The offset runs from the canvas centre with y up: (-100, 50) puts the element's centre at
    // (100, 200) from the bottom-left. The runtime holds the object; the caller gets a reference
    // for adding widgets.
    Engine::RectTransform& Element(const Vector2& size, const Vector2& offset)
    {
        Engine::SceneObject& object = GetRuntime().CreateObject("Element", &canvas->GetTransform());
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SizeDelta = size;
        rect.AnchoredPosition = offset;
        return rect;
    }

    // (x, y) from the picture's top-left corner.
    Color At(const Frontend::Image& image, float x, float y) const
    {
        return image.ColorAt(static_cast<int>(x), static_cast<int>(y));
    }

    // The order matters: the runtime steps first, then the canvases are painted into the overlay,
    // and only then is the frame rendered and read back.
    Frontend::Image Draw()
    {
        Step();
        Engine::UiFrameBuilder::Build(GetRuntime(), Width, Height, frame.Ui);
        renderer->Render(frame, Width, Height);
        return renderer->ReadPixels(Width, Height);
    }

    // Declared before the renderer so that it is destroyed after it.
    std::unique_ptr<Frontend::Window> window;
    std::unique_ptr<Frontend::Renderer> renderer;
    Engine::RenderFrame frame;
    Engine::SceneObject* canvas = nullptr;
};

TEST_F(WidgetDrawingTest, AnImageFillsItsBoxInItsColour)
{
    Element({100, 60}, {-100, 50}).GetSceneObject()->AddComponent<Engine::Image>().Color = Color::Green();
    const Frontend::Image image = Draw();
    // Centre at (100, 200) from the bottom-left: (100, 100) in the picture.
    EXPECT_GT(At(image, 100, 100).g, 0.9f);
    EXPECT_LT(At(image, 100, 100).r, 0.1f);
    // The box is 100 wide around x = 100 and ends at 150, so 160 must stay black.
    EXPECT_LT(At(image, 160, 100).g, 0.1f); // just right of its box
}

TEST_F(WidgetDrawingTest, ATurnedBarIsDrawnTurned)
{
    Engine::RectTransform& bar = Element({200, 10}, {});
    bar.GetSceneObject()->AddComponent<Engine::Image>().Color = Color::Red();
    bar.GetTransform().Rotate({0, 0, 90});
    const Frontend::Image image = Draw();
    // Turned by 90 degrees, the bar covers x 195 to 205 and rows 50 to 250. Row 70 is inside it,
    // while (280, 150) is covered only by an unturned bar.
    EXPECT_GT(At(image, 200, 150 - 80).r, 0.9f); // along the turned bar
    EXPECT_LT(At(image, 200 + 80, 150).r, 0.1f); // where it would lie unturned
}

TEST_F(WidgetDrawingTest, TextShowsInsideItsBox)
{
    const Frontend::Image plain = Draw();
    auto& text = Element({300, 60}, {0, 0}).GetSceneObject()->AddComponent<Engine::Text>();
    text.Value = "THICKET";
    text.FontSize = 40;
    text.Bold = true;
    const Frontend::Image withText = Draw();
    int changed = 0;
    int outside = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // The 300 by 60 box around (200, 150) covers x 50 to 350 and rows 120 to 180.
            const bool inBox = x >= 50 && x < 350 && y >= 120 && y < 180;
            const bool differs = plain.PixelAt(x, y) != withText.PixelAt(x, y);
            changed += inBox && differs ? 1 : 0;
            outside += !inBox && differs ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 500);
    // Exact equality: not one pixel outside the box may change, so glyphs must neither spill over
    // nor shift anything else.
    EXPECT_EQ(outside, 0);
}

} // namespace
