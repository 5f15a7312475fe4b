// Bots at work, headless as `thicket --headless --mode battle-royale
// --autoplay` plays: a whole seeded Battle Royale of ten from the menu to its
// result (match seconds played per wall second), and frames of the largest
// arena crowded with a hundred fighting characters. Both count the heap
// allocations of their frames; the crowded frames must allocate nothing once
// warmed up (paths, perception and state switches included).
#include "bench/common/AllocationCounter.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/platform/TestServices.h"
#include "game/GameSetup.h"
#include "game/bots/Autoplay.h"
#include "game/characters/Character.h"
#include "game/match/BattleRoyaleRoom.h"
#include "game/match/Room.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/SceneLoader.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Development::Match::Room;

constexpr float FrameDelta = 1.0f / 30.0f;
constexpr uint64_t Seed = 7;

// A runtime with the game in it, the player's character playing itself at Hard.
class SelfPlayingGame {
public:
    explicit SelfPlayingGame(int characters)
    {
        Development::LoadingScreen::Showed = false;
        Development::GameManager::GameCount = 0;
        Engine::Random::Shared().Seed(Seed);
        setup = std::make_unique<Development::GameSetup>(runtime);
        autoplay = std::make_unique<Development::Bots::Autoplay>(runtime, Development::BotDifficulty::Hard);
        auto& room = runtime.Templates().Get("Match/BattleRoyaleRoom");
        room.GetComponent<Development::Match::BattleRoyaleRoom>()->MaxPlayersAmount = characters;
        runtime.LoadScene("MenuScene");
        for (int frame = 0; frame < 3 * 30; ++frame) {
            Frame();
        }
        Development::GameManager::Instance()->SelectRoomMode(Development::RoomMode::BattleRoyale);
        Development::SceneLoader::Instance()->LoadScene("BR_Tropical");
    }
    ~SelfPlayingGame()
    {
        autoplay.reset();
        runtime.Quit();
        setup.reset();
    }
    SelfPlayingGame(const SelfPlayingGame&) = delete;
    SelfPlayingGame& operator=(const SelfPlayingGame&) = delete;

    void Frame() { runtime.Frame(FrameDelta); }
    template <class Done>
    int StepUntil(Done done, int most)
    {
        int frame = 0;
        for (; !done(); ++frame) {
            if (frame > most) {
                throw std::runtime_error("the match did not get there");
            }
            Frame();
        }
        return frame;
    }
    static bool Started() { return Room::Current() != nullptr && Room::Current()->MatchStarted(); }
    static bool Finished() { return Room::Current() != nullptr && Room::Current()->IsMatchFinished(); }
    static int Characters()
    {
        return Room::Current() != nullptr ? static_cast<int>(Room::Current()->Players().size()) : 0;
    }
    // Nobody dies: the crowd stays a hundred strong.
    static void HealEveryone()
    {
        for (const auto& character : Room::Current()->Players()) {
            character->SetHealth(character->GetMaxHealth());
        }
    }

private:
    Engine::TestServices services;
    Engine::Runtime runtime;
    std::unique_ptr<Development::GameSetup> setup;
    std::unique_ptr<Development::Bots::Autoplay> autoplay;
};

// From the menu to the result: loading the arena, the room filling, the
// countdown and the fight until one is left.
void WholeSelfPlayedRoyale(benchmark::State& state)
{
    double matchSeconds = 0.0;
    double fightSeconds = 0.0;
    double fightWall = 0.0;
    uint64_t allocations = 0;
    uint64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<SelfPlayingGame>(10);
        state.ResumeTiming();
        const int before = game->StepUntil(&SelfPlayingGame::Started, 60 * 30);
        const Engine::Bench::AllocationScope scope;
        const auto fightStart = std::chrono::steady_clock::now();
        const int during = game->StepUntil(&SelfPlayingGame::Finished, 30 * 60 * 30);
        fightWall += std::chrono::duration<double>(std::chrono::steady_clock::now() - fightStart).count();
        allocations += scope.Elapsed().Allocations;
        fightSeconds += static_cast<double>(during) * FrameDelta;
        frames += static_cast<uint64_t>(during);
        matchSeconds += static_cast<double>(before + during) * FrameDelta;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["match_s/wall_s"] = benchmark::Counter(matchSeconds, benchmark::Counter::kIsRate);
    // The fight alone: from the start to the winner, without the load, filling and countdown.
    state.counters["fight_s/wall_s"] = fightWall > 0.0 ? fightSeconds / fightWall : 0.0;
    state.counters["allocs/frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["counting"] = Engine::Bench::AllocationCounter::IsActive() ? 1 : 0;
}
BENCHMARK(WholeSelfPlayedRoyale)->Unit(benchmark::kMillisecond);

// A hundred characters (the largest arena's every spawn point and more)
// fighting on, healed each second so that the crowd stays; warmed up for
// half a minute of match time first.
void HundredCharactersFrame(benchmark::State& state)
{
    static SelfPlayingGame game(100);
    static const bool warm = [] {
        game.StepUntil(&SelfPlayingGame::Started, 120 * 30);
        for (int frame = 0; frame < 30 * 30; ++frame) {
            game.Frame();
            if (frame % 30 == 0) {
                SelfPlayingGame::HealEveryone();
            }
        }
        return true;
    }();
    (void)warm;
    const Engine::Bench::AllocationScope allocations;
    int frame = 0;
    for (auto _ : state) {
        game.Frame();
        if (++frame % 30 == 0) {
            SelfPlayingGame::HealEveryone();
        }
    }
    // Read before the counters' own map allocates.
    const auto counted = static_cast<double>(allocations.Elapsed().Allocations);
    state.counters["match_s/wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * FrameDelta, benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] = benchmark::Counter(counted, benchmark::Counter::kAvgIterations);
    state.counters["characters"] = SelfPlayingGame::Characters();
    state.counters["counting"] = Engine::Bench::AllocationCounter::IsActive() ? 1 : 0;
}
BENCHMARK(HundredCharactersFrame)->Unit(benchmark::kMicrosecond);

} // namespace
