// The heads-up display of a ten-character Battle Royale (see RunningMatch)
// with damage numbers in flight: the player hits a bot every fourth frame and
// a bot hits the player every sixth, so a dozen numbers rise at once beside
// ten overhead bars with their trailing red, the level bar, the sticks, the
// top three and the counters. Each frame the display is laid out into the
// overlay list and painted into ImGui's draw list, as the window does; the
// match's own frame runs between them and is not counted here (MatchFrame
// counts it). No window: what the GPU does is not counted.
#include "bench/common/AllocationCounter.h"
#include "bench/match/RunningMatch.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiFrameBuilder.h"
#include "frontend/UiFonts.h"
#include "frontend/UiPainter.h"
#include "game/characters/ShootController.h"
#include "game/ui/FloatingLabel.h"
#include "game/weapons/Weapon.h"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <chrono>
#include <vector>

namespace {

using Development::Characters::Character;
using Engine::Bench::RunningMatch;

constexpr int Width = 1280;
constexpr int Height = 720;

class Painting {
public:
    Painting()
    {
        ImGui::CreateContext();
        fonts.Load();
        ImGuiIO& io = ImGui::GetIO();
        io.Fonts->Build();
        io.DisplaySize = {static_cast<float>(Width), static_cast<float>(Height)};
        io.DeltaTime = RunningMatch::FrameDelta;
        io.IniFilename = nullptr;
    }
    ~Painting() { ImGui::DestroyContext(); }
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

    void Paint(const Engine::UiDrawList& list)
    {
        ImGui::NewFrame();
        painter.Paint(list, *ImGui::GetForegroundDrawList(), static_cast<float>(Height));
        ImGui::Render();
    }

private:
    Frontend::UiFonts fonts;
    Frontend::UiPainter painter{fonts, [](Engine::TextureId) -> void* { return nullptr; }};
};

// Blows traded every few frames, so that numbers are always in the air.
class Exchange {
public:
    explicit Exchange(RunningMatch& match)
    {
        for (const auto& character : match.Room().Players()) {
            if (character->IsPlayer) {
                player = character.Get();
            } else {
                bots.push_back(character.Get());
            }
        }
    }

    void Frame(int frame)
    {
        if (frame % 4 == 0) {
            Hit(Bot(frame / 4), WeaponOf(*player));
        }
        if (frame % 6 == 0) {
            Hit(*player, WeaponOf(Bot(frame / 6)));
        }
    }

private:
    // Nobody dies: a death would end the steady state (and the player's, the display).
    static void Hit(Character& target, Development::Weapons::Weapon& weapon)
    {
        target.TakeDamage(weapon);
        if (target.GetHealth() < target.GetMaxHealth() / 2) {
            target.SetHealth(target.GetMaxHealth());
        }
    }
    static Development::Weapons::Weapon& WeaponOf(const Character& character)
    {
        return *character.GetComponent<Development::Characters::ShootController>()->CurrentWeapon;
    }
    Character& Bot(int index) const { return *bots[static_cast<size_t>(index) % bots.size()]; }

    Character* player = nullptr;
    std::vector<Character*> bots;
};

int NumbersInFlight(const Engine::Runtime& runtime)
{
    int flying = 0;
    for (const auto* label : runtime.FindObjectsOfType<Development::Ui::FloatingLabel>()) {
        flying += label->GetSceneObject()->IsActiveInHierarchy() ? 1 : 0;
    }
    return flying;
}

void HudBuildAndPaint(benchmark::State& state)
{
    RunningMatch& match = Engine::Bench::Match();
    Painting painting;
    Exchange exchange(match);
    Engine::UiDrawList list;
    int frame = 0;
    auto play = [&] {
        exchange.Frame(frame);
        match.Frame();
        if (++frame % 30 == 0) {
            match.HealEveryone();
        }
    };
    // The pools of numbers and the draw lists grow to what the fight needs:
    // the busiest frame (most numbers, longest texts) takes minutes to come.
    static int warmFrames = 20000;
    for (int warm = 0; warm < warmFrames; ++warm) {
        play();
        Engine::UiFrameBuilder::Build(match.GetRuntime(), Width, Height, list);
        painting.Paint(list);
    }
    warmFrames = 600; // the match stays warm for the runs that follow
    uint64_t buildAllocations = 0;
    uint64_t paintAllocations = 0;
    double flying = 0.0;
    for (auto _ : state) {
        play();
        flying += NumbersInFlight(match.GetRuntime());
        Engine::Bench::AllocationScope counted;
        const auto start = std::chrono::steady_clock::now();
        Engine::UiFrameBuilder::Build(match.GetRuntime(), Width, Height, list);
        buildAllocations += counted.Elapsed().Allocations;
        counted.Restart();
        painting.Paint(list);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        paintAllocations += counted.Elapsed().Allocations;
        state.SetIterationTime(spent.count());
    }
    state.counters["build allocs/frame"] =
        benchmark::Counter(static_cast<double>(buildAllocations), benchmark::Counter::kAvgIterations);
    state.counters["paint allocs/frame"] =
        benchmark::Counter(static_cast<double>(paintAllocations), benchmark::Counter::kAvgIterations);
    state.counters["numbers in flight"] = benchmark::Counter(flying, benchmark::Counter::kAvgIterations);
    state.counters["ui commands"] = static_cast<double>(list.Commands().size());
    state.counters["counting"] = Engine::Bench::AllocationCounter::IsActive() ? 1 : 0;
}
BENCHMARK(HudBuildAndPaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
