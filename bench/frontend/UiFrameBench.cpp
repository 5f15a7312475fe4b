// CPU cost of a match frame's presentation data: an arena of a hundred mesh
// renderers and a full match HUD (two sticks, level bar, ability buttons with
// cooldown rings, counters, top three, kill feed, call-out, ten overhead bars
// on world canvases), from fed input through the runtime frame to the filled
// RenderFrame and overlay list. No window: what the GPU does is not counted.
#include "bench/common/AllocationCounter.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderFrameBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrameBuilder.h"
#include "engine/ui/UiLayout.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Engine;

// The full-screen tint and the touch points of the stick benchmark are literals that fit this size
// and must be changed along with it.
constexpr int Width = 1280;
constexpr int Height = 720;
constexpr float Delta = 1.0f / 60.0f;

// Builds widget trees out of runtime objects. The widget helpers all go through Element, directly
// or by way of Picture, so the count covers each of them; canvas roots are made separately and are
// not counted. The objects are created in the runtime, so the builder itself can be dropped once
// the tree stands.
class HudBuilder {
public:
    explicit HudBuilder(Runtime& owner) : runtime(owner) {}

    // Both anchors sit on one point of the parent, so `size` is the element's own size and
    // `offset` its distance from that point. Callers that want stretching set the anchors again
    // afterwards.
    RectTransform& Element(SceneObject& parent, const Vector2& anchor, const Vector2& size, const Vector2& offset)
    {
        SceneObject& object = runtime.CreateObject("Element", &parent.GetTransform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors(anchor);
        rect.SizeDelta = size;
        rect.AnchoredPosition = offset;
        ++count;
        return rect;
    }
    Image& Picture(SceneObject& parent, const Vector2& anchor, const Vector2& size, const Vector2& offset = {})
    {
        return Element(parent, anchor, size, offset).GetSceneObject()->AddComponent<Image>();
    }
    Text& Label(SceneObject& parent, const Vector2& anchor, const Vector2& size, const std::string& value,
                const Vector2& offset = {})
    {
        Text& text = Element(parent, anchor, size, offset).GetSceneObject()->AddComponent<Text>();
        text.Value = value;
        return text;
    }
    // Makes two elements: the back, which also carries the slider, and the fill as its child. It
    // is not interactable, as it only displays a value.
    Slider& Bar(SceneObject& parent, const Vector2& anchor, const Vector2& size, const Vector2& offset = {})
    {
        Image& back = Picture(parent, anchor, size, offset);
        auto& slider = back.GetSceneObject()->AddComponent<Slider>();
        slider.Interactable = false;
        RectTransform& fill = Element(*back.GetSceneObject(), {0, 0}, {}, {});
        // Anchored to the parent's opposite corners with no size of its own, the fill spans the
        // whole back.
        fill.SetAnchors({0, 0}, {1, 1});
        fill.GetSceneObject()->AddComponent<Image>().Color = Color::Green();
        // Set before the value, so that SetValue already has a fill to work on.
        slider.FillRect = &fill;
        slider.SetValue(0.7f);
        return slider;
    }
    // Makes three nested elements: the touch zone with the joystick on it, the base inside the
    // zone and the knob centred on the base, so that the knob moves along with its base. `at` is
    // measured from the zone's {0, 0} corner, not the canvas's.
    Joystick& Stick(SceneObject& canvas, const Vector2& zoneMin, const Vector2& zoneMax, const Vector2& at)
    {
        RectTransform& zone = Element(canvas, {0, 0}, {}, {});
        zone.SetAnchors(zoneMin, zoneMax);
        auto& stick = zone.GetSceneObject()->AddComponent<Joystick>();
        Image& base = Picture(*zone.GetSceneObject(), {0, 0}, {220, 220}, at);
        base.Shape = ImageShape::Circle;
        Image& knob = Picture(*base.GetSceneObject(), {0.5f, 0.5f}, {90, 90});
        knob.Shape = ImageShape::Circle;
        stick.Background = base.GetComponent<RectTransform>();
        stick.Handle = knob.GetComponent<RectTransform>();
        return stick;
    }
    SceneObject& Canvas(CanvasRenderMode mode = CanvasRenderMode::ScreenSpaceOverlay)
    {
        SceneObject& object = runtime.CreateObject("Canvas");
        object.AddComponent<RectTransform>().SizeDelta = {120, 30};
        // The qualifier is needed: inside this class the plain name means the method.
        object.AddComponent<Engine::Canvas>().RenderMode = mode;
        return object;
    }

    int Count() const { return count; }

private:
    Runtime& runtime;
    int count = 0;
};

void BuildPlayerCanvas(HudBuilder& hud)
{
    SceneObject& canvas = hud.Canvas();
    hud.Stick(canvas, {0, 0}, {0.5f, 1}, {200, 200});
    // The zone starts at half the width, so the base lies at 640 + 440 = 1080, which is where
    // BM_ArenaAndHudFrame puts the second thumb.
    hud.Stick(canvas, {0.5f, 0}, {1, 1}, {440, 200});
    hud.Bar(canvas, {0.5f, 1}, {500, 24}, {0, -30});
    hud.Label(canvas, {0.5f, 1}, {80, 40}, "LVL 4", {-300, -30});
    for (int i = 0; i < 3; ++i) {
        // The offsets from the right edge are -380, -250 and -120, which is x = 900, 1030 and 1160
        // on a 1280 wide canvas. BM_TapOnAButton aims at the first, so move both together.
        Image& button = hud.Picture(canvas, {1, 0}, {110, 110}, {-380.0f + 130.0f * i, 320});
        button.GetSceneObject()->AddComponent<Button>();
        Image& ring = hud.Picture(*button.GetSceneObject(), {0.5f, 0.5f}, {110, 110});
        ring.FillMethod = UiFillMethod::Radial360;
        // The rings stand at 0.3, 0.6 and 0.9.
        ring.FillAmount = 0.3f * (i + 1);
        hud.Picture(*button.GetSceneObject(), {0.5f, 0.5f}, {60, 60}).SetIcon("bolt");
    }
    for (int i = 0; i < 2; ++i) {
        hud.Picture(canvas, {0, 1}, {40, 40}, {40, -40.0f - 50.0f * i}).SetIcon(i == 0 ? "crosshairs" : "usd");
        hud.Label(canvas, {0, 1}, {120, 40}, i == 0 ? "12" : "340", {130, -40.0f - 50.0f * i});
    }
    for (int place = 0; place < 3; ++place) {
        // Rows step down by 46: -40, -86 and -132. The three labels hang on the row's left edge,
        // middle and right edge, so they follow the row if it moves.
        Image& row = hud.Picture(canvas, {1, 1}, {260, 40}, {-150, -40.0f - 46.0f * place});
        hud.Label(*row.GetSceneObject(), {0, 0.5f}, {40, 40}, "#" + std::to_string(place + 1), {20, 0});
        hud.Label(*row.GetSceneObject(), {0.5f, 0.5f}, {140, 40}, "Nickname");
        hud.Label(*row.GetSceneObject(), {1, 0.5f}, {60, 40}, "120", {-30, 0});
    }
    for (int line = 0; line < 5; ++line) {
        hud.Label(canvas, {0, 1}, {160, 30}, "Killer", {100, -150.0f - 32.0f * line});
        hud.Label(canvas, {0, 1}, {160, 30}, "Victim", {280, -150.0f - 32.0f * line});
    }
    hud.Label(canvas, {0.5f, 0.5f}, {600, 80}, "DOUBLE KILL!", {0, 180}).FontSize = 48;
    Image& tint = hud.Picture(canvas, {0.5f, 0.5f}, {1280, 720});
    tint.Color = {1, 0, 0, 0.2f};
    // The tint covers the whole screen and is created after the sticks and buttons; as a raycast
    // target it could take the touches meant for them.
    tint.RaycastTarget = false;
    hud.Picture(canvas, {1, 1}, {60, 60}, {-40, -200}).GetSceneObject()->AddComponent<Button>();
}

// Each character gets a world canvas of its own, so layout has eleven canvases to handle with the
// player's. One holds two bars of two elements and two labels, six in all; the ten add 60 to the
// player canvas's 47, for 107 widgets.
void BuildOverheadBars(HudBuilder& hud, Runtime& runtime)
{
    for (int i = 0; i < 10; ++i) {
        SceneObject& canvas = hud.Canvas(CanvasRenderMode::WorldSpace);
        // Two rows of five: i = 7 is column 2, row 1, which gives x = 0 and z = 2.
        canvas.GetTransform().SetPosition({static_cast<float>(i % 5) * 4.0f - 8.0f, 2.5f, (i / 5) * 4.0f - 2.0f});
        hud.Bar(canvas, {0.5f, 0.5f}, {120, 14});
        hud.Bar(canvas, {0.5f, 0.5f}, {120, 6}, {0, -12});
        hud.Label(canvas, {0.5f, 0.5f}, {120, 20}, "100", {0, 0});
        hud.Label(canvas, {0.5f, 0.5f}, {160, 24}, "Bot " + std::to_string(i), {0, 24});
    }
    (void)runtime;
}

void BuildArena(Runtime& runtime)
{
    SceneObject& eye = runtime.CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPositionAndRotation({0, 16, -12}, Quaternion::Euler(55, 0, 0));
    eye.AddComponent<Camera>();
    runtime.CreateObject("Sun").AddComponent<Light>();
    for (int i = 0; i < 100; ++i) {
        SceneObject& object = runtime.CreateObject("Prop");
        // Ten props to a row by integer division: i = 37 lands at x = 6.5, z = -0.5.
        object.GetTransform().SetPosition({static_cast<float>(i % 10) * 2.5f - 11.0f, 0.5f, (i / 10) * 2.5f - 8.0f});
        object.AddComponent<MeshRenderer>().Shape = i % 2 == 0 ? PrimitiveShape::Box : PrimitiveShape::Capsule;
    }
}

// One complete match: the runtime with arena and HUD, the scripted touches and the frame they end
// up in. The draw hook holds a pointer to this object, so it must stay where it was constructed
// and not be copied or moved.
struct Match {
    Runtime Engine;
    InputScript Script{Width, Height};
    RenderFrame Frame;
    int Widgets = 0;

    Match()
    {
        BuildArena(Engine);
        HudBuilder hud(Engine);
        BuildPlayerCanvas(hud);
        BuildOverheadBars(hud, Engine);
        Widgets = hud.Count();
        // Drawing fills the frame in two steps. The scene builder is handed the whole frame,
        // overlay list included, so the overlay is built after it.
        Engine.SetDrawHook([this] {
            RenderFrameBuilder::Build(Engine, Frame);
            UiFrameBuilder::Build(Engine, Width, Height, Frame.Ui);
        });
    }

    void Step()
    {
        // Fed before the frame runs, so that touches scripted since the last step are there for
        // this one.
        Script.Feed();
        Engine.Frame(Delta);
    }
};

void Report(benchmark::State& state, const Engine::Bench::AllocationScope& allocations, const Match& match)
{
    // The flag makes the library divide by the iterations, so the raw total is passed. Call this
    // right after the loop, as the scope goes on counting until it is read.
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations.Elapsed().Allocations), benchmark::Counter::kAvgIterations);
    state.counters["widgets"] = match.Widgets;
    state.counters["ui commands"] = static_cast<double>(match.Frame.Ui.Commands().size());
}

// Both thumbs on the sticks, moving every frame: touch delivery runs each frame.
void BM_ArenaAndHudFrame(benchmark::State& state)
{
    Match match;
    match.Script.Press(0, {200, 200});
    match.Script.Press(1, {1080, 200});
    // The first step delivers both presses; the others let buffers settle while the touches are
    // held.
    for (int i = 0; i < 5; ++i) {
        match.Step();
    }
    const Engine::Bench::AllocationScope allocations;
    int tick = 0;
    for (auto _ : state) {
        // Swings from -30 to 29 and then jumps back: ticks 0, 59 and 60 give -30, 29 and -30. The
        // first thumb moves sideways and the second up and down.
        const float swing = static_cast<float>(tick++ % 60) - 30.0f;
        match.Script.MoveTo(0, {200 + swing, 200});
        match.Script.MoveTo(1, {1080, 200 + swing});
        match.Step();
    }
    Report(state, allocations, match);
}
BENCHMARK(BM_ArenaAndHudFrame);

// The overlay alone: layout of every canvas and painting into the list.
void BM_HudLayoutAndPaint(benchmark::State& state)
{
    Match match;
    // One full step fills the list first. The loop then calls the overlay builder directly,
    // leaving out the runtime frame, the input and the scene walk.
    match.Step();
    const Engine::Bench::AllocationScope allocations;
    for (auto _ : state) {
        UiFrameBuilder::Build(match.Engine, Width, Height, match.Frame.Ui);
        benchmark::DoNotOptimize(match.Frame.Ui.Commands().data());
    }
    Report(state, allocations, match);
}
BENCHMARK(BM_HudLayoutAndPaint);

// A tap on a HUD button: the press and the release each hit-test the tree.
void BM_TapOnAButton(benchmark::State& state)
{
    Match match;
    match.Step();
    const Engine::Bench::AllocationScope allocations;
    for (auto _ : state) {
        // The first ability button: 380 in from the right edge, 320 up. Press and release each get
        // their own step, so an iteration is two frames, and the time and the allocation counter
        // are per tap.
        match.Script.Press(0, {Width - 380.0f + 0, 320});
        match.Step();
        match.Script.Release(0);
        match.Step();
    }
    Report(state, allocations, match);
}
BENCHMARK(BM_TapOnAButton);

} // namespace
