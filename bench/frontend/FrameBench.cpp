// Frame cost of the front end with a match-sized frame: 100 meshes, 20 decals,
// aim and trajectory lines, 200 particles and a HUD of about 100 overlay
// commands. "allocs/frame" counts every malloc of the process in the steady
// state, ImGui's included. The submit rows also count the GL driver's own
// mallocs (Mesa's software driver makes a few hundred a frame); the rows that
// stay on our side of the driver show the game's code allocates nothing.
#include "bench/common/AllocationCounter.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderFrameBuilder.h"
#include "frontend/Renderer.h"
#include "frontend/UiFonts.h"
#include "frontend/UiPainter.h"
#include "frontend/Window.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace Engine;

// Only the clip rectangle in AddHud follows these; its other coordinates are literals laid out for
// 1280 by 720, so a new size needs them moved by hand.
constexpr int Width = 1280;
constexpr int Height = 720;

// Appends without clearing, so it relies on BuildFrame emptying the frame first. The tick only
// turns the meshes: the number of draws is the same for every tick, which keeps frames comparable
// and lets the lists settle at one size.
void AddScene(RenderFrame& frame, int tick)
{
    const PrimitiveShape kinds[] = {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Capsule,
                                    PrimitiveShape::Cylinder};
    frame.Camera.Position = {0.0f, 16.0f, -12.0f};
    frame.Camera.Rotation = Quaternion::Euler(55.0f, 0.0f, 0.0f);
    // The ground is the hundredth mesh, next to the 99 props below.
    frame.Meshes.push_back(
        {PrimitiveShape::Plane, Matrix4x4::TRS({}, Quaternion::Identity(), {4, 1, 4}), Color(0.4f, 0.6f, 0.3f)});
    for (int i = 0; i < 99; ++i) {
        // Ten props to a row, the row taken by integer division: i = 37 is column 7, row 3, so x =
        // 7 * 2.5 - 11 = 6.5 and z = 3 * 2.5 - 8 = -0.5.
        const Vector3 position{static_cast<float>(i % 10) * 2.5f - 11.0f, 1.0f,
                               static_cast<float>(i / 10) * 2.5f - 8.0f};
        // One degree further each tick, so that every prop's matrix is really computed anew in
        // each frame.
        const Quaternion turn = Quaternion::Euler(0.0f, static_cast<float>((tick + i) % 360), 0.0f);
        // One in ten fades, as characters in bushes do.
        frame.Meshes.push_back({kinds[i % 4], Matrix4x4::TRS(position, turn, Vector3::One()), Color(0.8f, 0.4f, 0.2f),
                                i % 10 == 0 ? 0.5f : 1.0f});
    }
    for (int i = 0; i < 20; ++i) {
        DecalDraw decal;
        // Five columns by four rows: i = 13 is column 3, row 2, which gives x = 4 and z = 2.
        decal.Position = {static_cast<float>(i % 5) * 4.0f - 8.0f, 6.24f, static_cast<float>(i / 5) * 4.0f - 6.0f};
        decal.Shape = i % 2 == 0 ? DecalShape::Ring : DecalShape::Line;
        decal.Size = 1.5f;
        frame.Decals.push_back(decal);
    }
    // Refilled for each strip and gone when the function returns, so the frame must not keep a
    // pointer into it.
    Vector3 arc[40];
    for (int strip = 0; strip < 3; ++strip) {
        for (int i = 0; i < 40; ++i) {
            // The points follow a parabola over t = 0 to 1.95. At i = 12, t is 0.6 and the height
            // 0.3 + 3.6 - 1.764 = 2.136, close to the top; the last point has dropped to about
            // -6.6.
            const float t = static_cast<float>(i) * 0.05f;
            arc[i] = {static_cast<float>(strip) * 3.0f + t * 4.0f, 0.3f + 6.0f * t - 4.9f * t * t, t * 2.0f};
        }
        frame.AddLineStrip(arc, 40, 0.15f, Color::White());
    }
    for (int i = 0; i < 200; ++i) {
        frame.Particles.push_back({{static_cast<float>(i % 20) * 0.5f - 5.0f, 1.5f, static_cast<float>(i / 20) * 0.5f},
                                   0.3f,
                                   Color(1, 0.6f, 0.1f, 0.8f)});
    }
}

// Appends a fixed set of commands; only the fill of the level bar depends on the tick.
void AddHud(UiDrawList& ui, int tick)
{
    // Ten overhead bars, two sticks, the level bar, the counters, ability and fire buttons, damage numbers.
    for (int i = 0; i < 10; ++i) {
        const float x = 100.0f + static_cast<float>(i) * 110.0f;
        ui.AddRect({x, 400, 90, 12}, Color(0, 0, 0, 0.6f), 3);
        ui.AddImage({x, 400, 90, 12}, NoTexture, Color::Red(), {UiFillMethod::Horizontal, 0.6f, 0});
        ui.AddText({x, 414, 90, 18}, "Player", {.FontSize = 16.0f});
        ui.AddText({x, 388, 90, 12}, "1250", {.FontSize = 14.0f, .Bold = true});
        ui.AddText({x + 20, 450, 50, 30}, "-35", {.FontSize = 28.0f, .Tint = Color(1, 0.9f, 0.2f), .Bold = true});
    }
    for (const float x : {200.0f, 1080.0f}) {
        ui.AddCircle({x, 170}, 110, Color(1, 1, 1, 0.25f));
        ui.AddCircle({x, 170}, 110, Color(1, 1, 1, 0.6f), 4);
        ui.AddCircle({x + 20, 190}, 45, Color(1, 1, 1, 0.8f));
    }
    ui.AddRect({440, 670, 400, 30}, Color(0, 0, 0, 0.5f), 8);
    // The fill runs from 0 to 0.99 and starts over every hundred ticks: tick 137 gives 0.37.
    ui.AddImage({440, 670, 400, 30}, NoTexture, Color::Green(),
                {UiFillMethod::Horizontal, static_cast<float>(tick % 100) / 100.0f, 0});
    ui.AddText({440, 670, 400, 30}, "Level 3", {.FontSize = 24.0f, .Bold = true});
    ui.AddText({1000, 660, 260, 40}, "Kills 12", {.FontSize = 24.0f, .Anchor = TextAnchor::MiddleRight});
    ui.AddText({1000, 620, 260, 40}, "Coins 340", {.FontSize = 24.0f, .Anchor = TextAnchor::MiddleRight});
    for (int i = 0; i < 3; ++i) {
        const ScreenRect button{900.0f + static_cast<float>(i) * 110.0f, 300, 96, 96};
        ui.AddRect(button, Color(0, 0, 0, 0.4f), 48);
        ui.AddIcon(button, 0xF1E2 + static_cast<std::uint32_t>(i), Color::White());
        // The cover's fill differs by button: 0, 0.3 and 0.6.
        ui.AddImage(button, NoTexture, Color(0, 0, 0, 0.6f),
                    {UiFillMethod::Radial360, 0.3f * static_cast<float>(i), 2, true});
    }
    // The clip is the whole screen, so it costs a push and a pop without cutting the call-out. The
    // two calls must stay paired.
    ui.PushClip({0, 0, Width, Height});
    ui.AddText({340, 500, 600, 80}, "DOUBLE KILL", {.FontSize = 64.0f, .Tint = Color(1, 0.3f, 0.2f), .Bold = true});
    ui.PopClip();
}

// Clear has to come first, or each iteration would add another whole scene to the lists and the
// frame would grow without end. A steady count of zero allocations also depends on the lists
// keeping their room across it.
void BuildFrame(RenderFrame& frame, int tick)
{
    frame.Clear();
    AddScene(frame, tick);
    AddHud(frame.Ui, tick);
}

// Call it after the timing loop, when the iteration count is final, with a `before` taken after
// the warm-up. The division is done here, so the counter needs no averaging flag: 500 allocations
// in 1000 iterations show as 0.5.
void ReportAllocations(benchmark::State& state, uint64_t before)
{
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(Engine::Bench::AllocationCounter::Now().Allocations - before) /
                           static_cast<double>(state.iterations()));
}

void BM_BuildFrame(benchmark::State& state)
{
    RenderFrame frame;
    // Built once before counting starts, so the first growth of the lists is not charged to the
    // loop.
    BuildFrame(frame, 0);
    const uint64_t before = Engine::Bench::AllocationCounter::Now().Allocations;
    int tick = 0;
    for (auto _ : state) {
        BuildFrame(frame, ++tick);
        benchmark::DoNotOptimize(frame.Meshes.data());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_BuildFrame);

void AddSceneObjects(Runtime& runtime)
{
    runtime.CreateObject("Camera").AddComponent<Camera>();
    runtime.CreateObject("Sun").AddComponent<Light>();
    for (int i = 0; i < 100; ++i) {
        SceneObject& object = runtime.CreateObject("Prop");
        // Integer division again: prop 37 stands at x = 7, z = 3.
        object.GetTransform().SetPosition({static_cast<float>(i % 10), 0.0f, static_cast<float>(i / 10)});
        object.AddComponent<MeshRenderer>().Shape = i % 2 == 0 ? PrimitiveShape::Box : PrimitiveShape::Capsule;
    }
    for (int i = 0; i < 20; ++i) {
        runtime.CreateObject("Marker").AddComponent<Decal>();
    }
    for (int i = 0; i < 3; ++i) {
        runtime.CreateObject("Trajectory").AddComponent<LineRenderer>().SetPositionCount(40);
    }
    for (int i = 0; i < 5; ++i) {
        ParticleEffect& sparks = runtime.CreateObject("Sparks").AddComponent<ParticleEffect>();
        // Stopped before the burst is changed, so that Play starts the effect with the new size.
        // Five bursts of 40 make the same 200 particles that AddScene writes directly.
        sparks.Stop(false, true);
        sparks.Burst = 40;
        sparks.Play();
    }
}

// The walk from live scenes to a frame: 100 mesh renderers, 20 decals, 3
// lines of 40 points, 5 effects of 40 particles, a camera and a light.
void BM_WalkScene(benchmark::State& state)
{
    // The runtime is never stepped, so every pass walks an unchanged scene and only the walk is
    // timed.
    Runtime runtime;
    AddSceneObjects(runtime);
    RenderFrame frame;
    RenderFrameBuilder::Build(runtime, frame);
    const uint64_t before = Engine::Bench::AllocationCounter::Now().Allocations;
    for (auto _ : state) {
        // The same frame goes in each time without a Clear here, so Build itself must start it
        // afresh; the mesh and particle counters below would show leftovers piling up.
        RenderFrameBuilder::Build(runtime, frame);
        benchmark::DoNotOptimize(frame.Meshes.data());
    }
    ReportAllocations(state, before);
    state.counters["meshes"] = static_cast<double>(frame.Meshes.size());
    state.counters["particles"] = static_cast<double>(frame.Particles.size());
}
BENCHMARK(BM_WalkScene);

// The overlay alone, into ImGui's draw lists, without a GL context.
void BM_PaintHud(benchmark::State& state)
{
    ImGui::CreateContext();
    // Without a file name ImGui neither reads nor writes its settings file, so no earlier run can
    // influence this one.
    ImGui::GetIO().IniFilename = nullptr;
    Frontend::UiFonts fonts;
    fonts.Load();
    unsigned char* pixels = nullptr;
    int atlasWidth = 0;
    int atlasHeight = 0;
    // Asking for the pixels makes ImGui build the font atlas, a job otherwise left to a render
    // backend, which this benchmark does not have. The fonts must be loaded by then.
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &atlasWidth, &atlasHeight);
    state.counters["atlas pixels"] = static_cast<double>(atlasWidth) * atlasHeight;
    // Every texture resolves to null, which is enough because the draw lists are filled but never
    // submitted.
    Frontend::UiPainter painter(fonts, [](TextureId) { return static_cast<void*>(nullptr); });
    RenderFrame frame;
    BuildFrame(frame, 0);
    // Does by hand what a platform backend would: display size and time step are set before
    // NewFrame, and each NewFrame is closed by Render. The foreground list lets the HUD be painted
    // without opening an ImGui window. The overlay itself is built once, outside, so only its
    // painting is measured.
    const auto paint = [&] {
        ImGui::GetIO().DisplaySize = ImVec2(Width, Height);
        ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        painter.Paint(frame.Ui, *ImGui::GetForegroundDrawList(), Height);
        ImGui::Render();
    };
    // Two unmeasured frames let the draw lists grow to size before counting begins.
    paint();
    paint();
    const uint64_t before = Engine::Bench::AllocationCounter::Now().Allocations;
    for (auto _ : state) {
        paint();
        benchmark::DoNotOptimize(ImGui::GetDrawData());
    }
    ReportAllocations(state, before);
    // Read before the context is destroyed, since the draw data belongs to it.
    state.counters["ui vertices"] = ImGui::GetDrawData()->TotalVtxCount;
    ImGui::DestroyContext();
}
BENCHMARK(BM_PaintHud);

// Building and submitting a whole frame. Render() only queues GL work; the
// software rasteriser's time shows in the Finish variant, which waits for it.
void RenderBench(benchmark::State& state, bool finish)
{
    std::string error;
    auto window = Frontend::Window::Open({.Width = Width, .Height = Height, .Hidden = true}, error);
    // With no window there is no GL context to draw with, so the benchmark is reported as skipped
    // with the reason instead of ending the whole run.
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Needs the window's GL context, so it is created after the window; being declared later, it
    // is also destroyed first, while the context still exists.
    auto renderer = Frontend::Renderer::Create();
    RenderFrame frame;
    // Three complete frames, presenting included, keep first-use work out of the measurement.
    for (int warm = 0; warm < 3; ++warm) {
        BuildFrame(frame, warm);
        renderer->Render(frame, Width, Height);
        window->Present();
    }
    const uint64_t before = Engine::Bench::AllocationCounter::Now().Allocations;
    int tick = 0;
    for (auto _ : state) {
        BuildFrame(frame, ++tick);
        renderer->Render(frame, Width, Height);
        if (finish) {
            glFinish();
        }
        // Presenting is left out of the time, and the glFinish drains the queue so that one
        // iteration's GL work cannot slow the next. Only the clock is paused: allocations made
        // here still enter allocs/frame.
        state.PauseTiming();
        window->Present();
        glFinish();
        state.ResumeTiming();
    }
    ReportAllocations(state, before);
    state.counters["gl errors"] = renderer->Stats().GlErrors;
}

void BM_BuildAndSubmitFrame(benchmark::State& state)
{
    RenderBench(state, false);
}
BENCHMARK(BM_BuildAndSubmitFrame)->Unit(benchmark::kMicrosecond);

void BM_BuildSubmitAndFinishFrame(benchmark::State& state)
{
    RenderBench(state, true);
}
BENCHMARK(BM_BuildSubmitAndFinishFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// Defines main for the program, which runs every benchmark registered in it. A second one linked
// into the same program would clash.
BENCHMARK_MAIN();
