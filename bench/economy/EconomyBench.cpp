// What leaving a match costs the economy: the reward paid into the store (one
// saved step), the quests counting the match and their file written, and the
// quest manager's per-frame watch for midnight.

#include "bench/common/AllocationCounter.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Services.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/TestServices.h"
#include "game/daily/DailyQuestManager.h"
#include "game/daily/UpdateCaller.h"
#include "game/profile/MatchReading.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/RewardManager.h"
#include "game/shell/EventManager.h"

#include <benchmark/benchmark.h>

#include <deque>

namespace {

using Development::Profile::PlayerMatchResult;

// The game of the menu on the SQLite store: profile, rewards, quests (all seven types drawn).
class Economy {
public:
    Economy()
    {
        Engine::Services::SetStore(std::make_unique<Engine::SqliteKeyValueStore>(services.DataPath() / "prefs.sqlite"));
        Development::Profile::MatchReading::Installed().PlayerResultOf =
            [](const Development::Match::Room& room) -> std::optional<PlayerMatchResult> {
            return *reinterpret_cast<const PlayerMatchResult*>(&room);
        };
        runtime.CreateObject("PlayerProfile").AddComponent<Development::Profile::PlayerProfile>();
        rewards = &runtime.CreateObject("RewardManager").AddComponent<Development::Profile::RewardManager>();
        runtime.CreateObject("UpdateCaller").AddComponent<Development::DailyQuests::UpdateCaller>();
        quests = &runtime.CreateObject("DailyQuestManager").AddComponent<Development::DailyQuests::DailyQuestManager>();
        quests->DailyQuestsAmount = 10;
        Frame();
    }
    ~Economy() { runtime.Quit(); }

    // A started match of 5 kills at level 8 and 140 seconds alive, in its own room.
    Development::Match::Room* NextRoom()
    {
        PlayerMatchResult result;
        result.MatchStarted = true;
        result.Mode = Development::RoomMode::Deathmatch;
        result.Kills = 5;
        result.Level = 8;
        result.Lifetime = 140.0f;
        result.Room = {static_cast<uint32_t>(rooms.size() + 1), 1};
        if (rooms.size() > 1000) {
            rooms.clear();
        }
        rooms.push_back(result);
        return reinterpret_cast<Development::Match::Room*>(&rooms.back());
    }
    void Frame() { runtime.Frame(1.0f / 60.0f); }

    Engine::TestServices services;
    Engine::Runtime runtime;
    Development::Profile::RewardManager* rewards = nullptr;
    Development::DailyQuests::DailyQuestManager* quests = nullptr;
    std::deque<PlayerMatchResult> rooms;
};

// The reward alone: coins and experience in one saved step.
void PayMatch(benchmark::State& state)
{
    Economy economy;
    for (auto _ : state) {
        economy.rewards->RewardCharacter(*reinterpret_cast<PlayerMatchResult*>(economy.NextRoom()));
    }
}
BENCHMARK(PayMatch)->Unit(benchmark::kMicrosecond);

// The same two changes saved one by one, as before they were grouped.
void PayMatchInTwoSaves(benchmark::State& state)
{
    Economy economy;
    Development::Profile::PlayerProfile& profile = *Development::Profile::PlayerProfile::Instance();
    for (auto _ : state) {
        profile.IncreaseCoins(Development::CoinType::Soft, 440);
        profile.IncreaseExp(100);
    }
}
BENCHMARK(PayMatchInTwoSaves)->Unit(benchmark::kMicrosecond);

void WriteQuestFile(benchmark::State& state)
{
    Economy economy;
    for (auto _ : state) {
        benchmark::DoNotOptimize(economy.quests->SaveDailyQuests());
    }
    state.counters["quests"] = static_cast<double>(economy.quests->CurrentDailyQuests().size());
}
BENCHMARK(WriteQuestFile)->Unit(benchmark::kMicrosecond);

// A whole leave: the hub's OnMatchLeft (reward, quests counting the match) and
// the next frame, which writes the quest file.
void LeaveMatch(benchmark::State& state)
{
    Economy economy;
    for (auto _ : state) {
        Development::Events::EventManager::OnMatchLeft.Raise(economy.NextRoom(), "normal");
        economy.Frame();
    }
}
BENCHMARK(LeaveMatch)->Unit(benchmark::kMicrosecond);

// A frame of the quest manager and the per-frame caller with a current set:
// the midnight check and the running quest's measurement.
void QuestFrame(benchmark::State& state)
{
    Economy economy;
    economy.Frame();
    const Engine::Bench::AllocationScope allocations;
    for (auto _ : state) {
        economy.Frame();
    }
    state.counters["allocations/frame"] =
        static_cast<double>(allocations.Elapsed().Allocations) / static_cast<double>(state.iterations());
    state.counters["counting"] = Engine::Bench::AllocationCounter::IsActive() ? 1 : 0;
}
BENCHMARK(QuestFrame);

} // namespace
