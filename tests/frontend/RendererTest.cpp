/*
 * Renders small hand-made frames into a hidden 400 by 300 window and checks colours, pixel
 * differences and draw statistics in the picture read back. A test adds meshes, decals, sprites or
 * overlay commands to the shared frame, calls Draw, and uses Project to find the pixel where a
 * world point should appear. The fixture opens the window before it creates the renderer, and its
 * teardown also demands that no GL errors were counted. Overlay rectangles count y from the bottom
 * while pictures count rows from the top, so some checks flip y. The last test needs no fixture
 * and opens a window without a display.
 */
#include "frontend/Renderer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrameBuilder.h"
#include "frontend/Window.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

using Engine::Color;
using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;

constexpr int Width = 400;
constexpr int Height = 300;

struct Pixel {
    int X;
    int Y; // from the top, as in the picture
};

// Draws frames into a hidden window under Xvfb and looks at the pictures.
class RendererTest : public ::testing::Test {
protected:
    // The window has to come first: GL calls need a current context, and Create is handed none. A
    // failed ASSERT leaves SetUp early; gtest then skips the test body but still runs TearDown.
    void SetUp() override
    {
        std::string error;
        window = Frontend::Window::Open({.Width = Width, .Height = Height, .Hidden = true}, error);
        ASSERT_NE(window, nullptr) << error;
        renderer = Frontend::Renderer::Create();
        ASSERT_NE(renderer, nullptr);
        frame.Camera.Position = {0.0f, 6.0f, -6.0f};
        // The negated position is the vector from the camera to the origin, (0, -6, 6), so the
        // origin lands in the middle of the picture.
        frame.Camera.Rotation = Quaternion::LookRotation(-frame.Camera.Position);
        frame.Camera.ClearColor = {0.1f, 0.1f, 0.1f, 1.0f};
        frame.Lighting.Direction = Vector3{0.2f, -1.0f, 0.4f};
    }

    void TearDown() override
    {
        // The renderer is null when SetUp failed before creating it.
        if (renderer) {
            EXPECT_EQ(renderer->Stats().GlErrors, 0);
        }
    }

    // Does not clear the frame: a second Draw shows the earlier contents plus whatever was added
    // since, which is what the before-and-after comparisons rely on.
    Frontend::Image Draw()
    {
        renderer->Render(frame, Width, Height);
        return renderer->ReadPixels(Width, Height);
    }

    // Maps normalised device coordinates, -1 to 1 with y up, to a pixel with y down. The origin
    // gives (0, 0) and so pixel (200, 150); a y of 1 gives row 0. Nothing is clamped, so the point
    // must be in view, and the camera must be the one the picture was drawn with.
    Pixel Project(const Vector3& world) const
    {
        const Matrix4x4 viewProjection =
            frame.Camera.ProjectionMatrix(static_cast<float>(Width) / Height) * frame.Camera.ViewMatrix();
        const Vector3 ndc = viewProjection.MultiplyPoint(world);
        return {static_cast<int>((ndc.x * 0.5f + 0.5f) * Width), static_cast<int>((0.5f - ndc.y * 0.5f) * Height)};
    }

    // A transparency of 1 means opaque and 0 means invisible, so the default draws a solid mesh.
    void AddMesh(Engine::PrimitiveShape mesh, const Vector3& position, const Vector3& scale, const Color& tint,
                 float transparency = 1.0f)
    {
        frame.Meshes.push_back({mesh, Matrix4x4::TRS(position, Quaternion::Identity(), scale), tint, transparency});
    }

    // Counts pixels that are not exactly equal in the half-open area from (x0, y0) up to but not
    // including (x1, y1). The area must lie inside both pictures.
    static int CountDifferent(const Frontend::Image& a, const Frontend::Image& b, int x0, int y0, int x1, int y1)
    {
        int different = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                different += a.PixelAt(x, y) != b.PixelAt(x, y) ? 1 : 0;
            }
        }
        return different;
    }

    // Members are destroyed in reverse order, so the renderer goes while its window still exists.
    // Keep the window declared first.
    std::unique_ptr<Frontend::Window> window;
    std::unique_ptr<Frontend::Renderer> renderer;
    Engine::RenderFrame frame;
};

TEST_F(RendererTest, ARedCubeShowsRedWhereItStandsOverTheClearColour)
{
    AddMesh(Engine::PrimitiveShape::Box, Vector3::Zero(), {2, 2, 2}, Color::Red());
    const Frontend::Image image = Draw();
    ASSERT_EQ(image.Width, Width);

    // Every seventh pixel each way is enough to find the large areas. The background and two
    // differently lit faces already make three colours.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < Height; y += 7) {
        for (int x = 0; x < Width; x += 7) {
            colours.insert(image.PixelAt(x, y));
        }
    }
    EXPECT_GT(colours.size(), 2u) << "the picture is one flat colour";

    const Pixel center = Project(Vector3::Zero());
    const Color cube = image.ColorAt(center.X, center.Y);
    EXPECT_GT(cube.r, 0.4f);
    EXPECT_LT(cube.g, 0.1f);
    EXPECT_LT(cube.b, 0.1f);
    // Far from the cube, so the clear colour shows. The tolerance covers rounding to 8 bits: 0.1
    // becomes 25 or 26 of 255.
    const Color corner = image.ColorAt(2, 2);
    EXPECT_NEAR(corner.r, 0.1f, 0.02f);
    EXPECT_NEAR(corner.g, 0.1f, 0.02f);
}

TEST_F(RendererTest, TheLitTopOfTheCubeIsBrighterThanItsShadedSide)
{
    AddMesh(Engine::PrimitiveShape::Box, Vector3::Zero(), {2, 2, 2}, Color::White());
    frame.Lighting.Direction = Vector3::Down();
    const Frontend::Image image = Draw();
    // The first point lies on the top face, y = 1, and the second on the face towards the camera,
    // z = -1. Light straight down runs parallel to that front face and gives it no direct light.
    const Pixel top = Project({0.0f, 1.0f, 0.3f});
    const Pixel front = Project({0.0f, -0.5f, -1.0f});
    EXPECT_GT(image.ColorAt(top.X, top.Y).r, image.ColorAt(front.X, front.Y).r + 0.2f);
}

TEST_F(RendererTest, OverlayTextAndShapesChangeThePixelsTheyCover)
{
    AddMesh(Engine::PrimitiveShape::Box, Vector3::Zero(), {2, 2, 2}, Color::Red());
    const Frontend::Image plain = Draw();
    // The box sits at the bottom-left corner of a y-up screen: the picture's bottom rows.
    frame.Ui.AddText({10, 10, 200, 40}, "Kills 12",
                     {.FontSize = 32.0f, .Anchor = Engine::TextAnchor::LowerLeft, .Bold = true});
    frame.Ui.AddIcon({300, 240, 50, 50}, 0xF004, Color::Green());
    frame.Ui.AddImage({300, 10, 80, 80}, Engine::NoTexture, Color::Blue(),
                      {Engine::UiFillMethod::Radial360, 0.5f, 2, true});
    const Frontend::Image withText = Draw();
    // Text at y 10 to 50 from the bottom covers picture rows 250 to 290, hence the subtraction
    // from Height.
    EXPECT_GT(CountDifferent(plain, withText, 10, Height - 50, 210, Height - 10), 100);
    EXPECT_GT(CountDifferent(plain, withText, 300, 10, 350, 60), 50); // the heart icon, top right
    // Half a radial fill from the top, clockwise: the right half of its box is blue.
    EXPECT_GT(withText.ColorAt(365, Height - 50).b, 0.9f);
    // The fill box spans x 300 to 380 with its centre at 340, so 365 is in the filled half and 315
    // in the empty one, where the pixel must be untouched.
    EXPECT_EQ(withText.PixelAt(315, Height - 50), plain.PixelAt(315, Height - 50));
    EXPECT_EQ(renderer->Stats().UiCommands, 3);
}

TEST_F(RendererTest, ClipRectanglesHideWhatIsOutsideThem)
{
    // The clip keeps only x below 100 of a rectangle that covers the whole screen: x = 50 is
    // green, and x = 200 keeps the clear colour with its green of 0.1.
    frame.Ui.PushClip({0, 0, 100, 300});
    frame.Ui.AddRect({0, 0, 400, 300}, Color::Green());
    frame.Ui.PopClip();
    frame.Ui.PopClip(); // an extra pop is ignored
    const Frontend::Image image = Draw();
    EXPECT_GT(image.ColorAt(50, 150).g, 0.9f);
    EXPECT_LT(image.ColorAt(200, 150).g, 0.2f);
}

TEST_F(RendererTest, DecalsPaintTheGroundButNotWhereTheyAreCutOut)
{
    AddMesh(Engine::PrimitiveShape::Plane, Vector3::Zero(), {1, 1, 1}, Color(0.5f, 0.5f, 0.5f));
    const Frontend::Image ground = Draw();
    Engine::DecalDraw ring;
    // The decal hangs well above the plane, yet the checks below look at points on the ground, so
    // it has to be projected down to pass.
    ring.Position = {0.0f, 6.24f, 0.0f};
    ring.Size = 2.0f;
    ring.Shape = Engine::DecalShape::Ring;
    ring.Thickness = 0.2f;
    ring.Tint = Color::Green();
    frame.Decals.push_back(ring);
    const Frontend::Image decal = Draw();
    EXPECT_EQ(renderer->Stats().Decals, 1);

    // With a size of 2, a point 1.8 from the centre must fall on the ring's band, while the centre
    // is in its hole and must match the bare ground exactly.
    const Pixel rim = Project({1.8f, 0.0f, 0.0f});
    const Pixel hole = Project({0.0f, 0.0f, 0.0f});
    EXPECT_GT(decal.ColorAt(rim.X, rim.Y).g, 0.8f);
    EXPECT_LT(decal.ColorAt(rim.X, rim.Y).r, 0.2f);
    EXPECT_EQ(decal.PixelAt(hole.X, hole.Y), ground.PixelAt(hole.X, hole.Y));
}

TEST_F(RendererTest, SeeThroughMeshesBlendWithWhatIsBehindAndInvisibleOnesVanish)
{
    AddMesh(Engine::PrimitiveShape::Box, Vector3::Zero(), {2, 2, 2}, Color::Red());
    // Between the camera and the red box; listed first so sorting has to reorder nothing but blending shows.
    AddMesh(Engine::PrimitiveShape::Box, {0.0f, 1.5f, -1.5f}, {1, 1, 1}, Color::Blue(), 0.5f);
    // Fully invisible, so it must count neither as opaque nor as transparent in the statistics
    // below.
    AddMesh(Engine::PrimitiveShape::Sphere, {-2.5f, 0.0f, 0.0f}, {1, 1, 1}, Color::Green(), 0.0f);
    const Frontend::Image image = Draw();
    EXPECT_EQ(renderer->Stats().OpaqueMeshes, 1);
    EXPECT_EQ(renderer->Stats().TransparentMeshes, 1);
    // The blue box's centre lies on the line from the camera to the origin, so this pixel looks
    // through the blue box at the red one and must hold some of both colours.
    const Pixel mixed = Project({0.0f, 1.5f, -1.5f});
    const Color blend = image.ColorAt(mixed.X, mixed.Y);
    EXPECT_GT(blend.r, 0.15f);
    EXPECT_GT(blend.b, 0.15f);
    const Pixel hidden = Project({-2.5f, 0.0f, 0.0f});
    EXPECT_LT(image.ColorAt(hidden.X, hidden.Y).g, 0.15f);
}

TEST_F(RendererTest, LineStripsAndParticlesAreDrawn)
{
    const Vector3 points[] = {{-3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}};
    frame.AddLineStrip(points, 3, 0.3f, Color(1, 1, 0));
    frame.Particles.push_back({{0.0f, 0.0f, 2.5f}, 0.8f, Color(1, 0, 1)});
    const Frontend::Image image = Draw();
    const Pixel onLine = Project({-1.5f, 0.0f, 0.0f});
    const Color line = image.ColorAt(onLine.X, onLine.Y);
    EXPECT_GT(line.r, 0.9f);
    EXPECT_GT(line.g, 0.9f);
    const Pixel spark = Project({0.0f, 0.0f, 2.5f});
    EXPECT_GT(image.ColorAt(spark.X, spark.Y).b, 0.8f);
    // Three points make two segments of two triangles each, 12 vertices, and the particle is one
    // more quad of 6: 18 together.
    EXPECT_EQ(renderer->Stats().SpriteVertices, 2 * 6 + 6);
}

TEST_F(RendererTest, AScreenshotSavesAsAPngWithTheSamePixels)
{
    AddMesh(Engine::PrimitiveShape::Capsule, Vector3::Zero(), {1, 1, 1}, Color(0.2f, 0.8f, 0.3f));
    const Frontend::Image image = Draw();
    const std::string path = (std::filesystem::temp_directory_path() / "thicket_renderer_test.png").string();
    std::string error;
    ASSERT_TRUE(Frontend::SavePng(image, path, error)) << error;
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, so the buffer can be
    // compared element by element with the picture. It belongs to stb_image and is released with
    // stbi_image_free.
    stbi_uc* loaded = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(width, Width);
    EXPECT_EQ(height, Height);
    EXPECT_TRUE(std::equal(image.Pixels.begin(), image.Pixels.end(), loaded));
    stbi_image_free(loaded);
    std::filesystem::remove(path);

    // An empty picture is refused, and a failed write must name its path in the error.
    EXPECT_FALSE(Frontend::SavePng({}, path, error));
    EXPECT_FALSE(Frontend::SavePng(image, "/no/such/folder/shot.png", error));
    EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos);
}

TEST_F(RendererTest, TexturesTintImagesAndBadPicturesFallBackToColour)
{
    // Four RGBA texels: red and blue in one row, blue and red in the other.
    const std::uint8_t checker[] = {255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255};
    const Engine::TextureId texture = renderer->CreateTexture(2, 2, checker);
    EXPECT_NE(texture, Engine::NoTexture);
    Engine::LogCapture log;
    EXPECT_EQ(renderer->LoadTexture("/no/such/picture.png"), Engine::NoTexture);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "/no/such/picture.png"));
    frame.Ui.AddImage({0, 0, 200, 300}, texture, Color::White());
    const Frontend::Image image = Draw();
    const Color topLeft = image.ColorAt(20, 20);
    // The sum of red and blue holds whichever texel, or blend of texels, lands here, so the check
    // does not depend on row order or filtering.
    EXPECT_GT(topLeft.r + topLeft.b, 0.9f);
    EXPECT_LT(topLeft.g, 0.1f);
}

TEST_F(RendererTest, ASizeOfZeroDrawsNothingAndDoesNotFail)
{
    // The teardown's check for GL errors applies to this empty draw too.
    renderer->Render(frame, 0, 0);
    EXPECT_TRUE(renderer->ReadPixels(0, 0).Pixels.empty());
}

TEST_F(RendererTest, AScenesComponentsAreWalkedAndDrawn)
{
    Engine::Runtime runtime;
    Engine::SceneObject& rig = runtime.CreateObject("Camera");
    // The rig takes over the fixture's camera pose, so Project still finds the right pixels after
    // Build has filled the frame from the scene.
    rig.GetTransform().SetPosition(frame.Camera.Position);
    rig.GetTransform().SetRotation(frame.Camera.Rotation);
    rig.AddComponent<Engine::Camera>().ClearColor = {0.1f, 0.1f, 0.1f, 1.0f};
    runtime.CreateObject("Sun").AddComponent<Engine::Light>();
    Engine::MeshRenderer& crate = runtime.CreateObject("Crate").AddComponent<Engine::MeshRenderer>();
    crate.Size = {2, 2, 2};
    crate.Material.Color = Color::Red();
    Engine::MeshRenderer& hidden = runtime.CreateObject("Hidden").AddComponent<Engine::MeshRenderer>();
    hidden.GetTransform().SetPosition({-3.0f, 0.0f, 0.0f});
    hidden.Material.Color = Color::Green();
    // A disabled renderer must add nothing, so its place keeps the dark background.
    hidden.SetEnabled(false);
    Engine::RenderFrameBuilder::Build(runtime, frame);
    const Frontend::Image image = Draw();
    const Pixel center = Project(Vector3::Zero());
    EXPECT_GT(image.ColorAt(center.X, center.Y).r, 0.3f); // the top, in ambient light only
    EXPECT_LT(image.ColorAt(center.X, center.Y).g, 0.1f);
    const Pixel left = Project({-3.0f, 0.0f, 0.0f});
    EXPECT_LT(image.ColorAt(left.X, left.Y).g, 0.15f);
}

TEST(Window, WithoutADisplayOpeningFailsWithAMessage)
{
    const char* display = std::getenv("DISPLAY");
    // Copied because unsetenv may invalidate the pointer that getenv returned.
    const std::string saved = display != nullptr ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::string error;
    const auto window = Frontend::Window::Open({}, error);
    // Put back before the checks, since later tests in the same process need the display. If it
    // was unset or empty, there is nothing to restore.
    if (!saved.empty()) {
        setenv("DISPLAY", saved.c_str(), 1);
    }
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

} // namespace
