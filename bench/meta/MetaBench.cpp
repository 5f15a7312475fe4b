// Start-up of the game after a year of play: twelve full boards, a year of
// match-meter rows, the daily ladder and the advertisement timers on disk
// (SQLite store, XML files), against a first start on an empty folder. It
// measures the time to the menu (the runtime, the game's data, the menu
// scene and the frames until the menu is announced) and the start-up refresh
// of the boards alone, on the same day and on a new day; then what a year of
// meter rows costs to read and to add to.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Services.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/StoredDate.h"
#include "engine/platform/StoredJson.h"
#include "engine/platform/TestServices.h"
#include "engine/platform/XmlDateTime.h"
#include "game/GameSetup.h"
#include "game/leaderboards/LeaderboardKind.h"
#include "game/leaderboards/LeaderboardRepository.h"
#include "game/leaderboards/LeaderboardStatistics.h"
#include "game/qa/MatchMeter.h"
#include "game/shell/EventManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

constexpr float FrameDelta = 1.0f / 60.0f;
constexpr int MatchesPerDay = 20;
constexpr int DaysPlayed = 365;

// A test platform whose store is the real SQLite file in its data folder.
class Device {
public:
    Device()
    {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        memory = Engine::Services::SetStore(
            std::make_unique<Engine::SqliteKeyValueStore>(services.DataPath() / Engine::SqliteKeyValueStore::FileName));
    }
    ~Device() { Engine::Services::SetStore(std::move(memory)); }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    Engine::TestServices& Platform() { return services; }

private:
    Engine::TestServices services;
    std::unique_ptr<Engine::IKeyValueStore> memory;
};

struct Started {
    int Frames = 0;
    size_t MeterRows = 0;
};

// One start of the game, run until the loading panel announces the menu.
Started StartToMenu()
{
    Engine::Runtime runtime;
    Development::GameSetup setup(runtime);
    bool shown = false;
    const auto token = Development::Events::EventManager::OnSceneLoaded.Add(
        [&shown](const std::string& scene) { shown = shown || scene == "MenuScene"; });
    runtime.LoadScene("MenuScene");
    int frames = 0;
    while (!shown && frames < 1000) {
        runtime.Frame(FrameDelta);
        ++frames;
    }
    Development::Events::EventManager::OnSceneLoaded.Remove(token);
    const auto* meter = Development::Qa::MatchMeter::MatchMeter::Instance();
    const Started started{frames, meter != nullptr ? meter->GetMatchRows().size() : 0};
    runtime.Quit();
    return started;
}

// A year of matches in the meter, written at once.
void StoreAYearOfMeterRows()
{
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    Engine::DateTime when = Engine::Services::Clock().Now().AddDays(-DaysPlayed);
    for (int match = 0; match < DaysPlayed * MatchesPerDay; ++match) {
        when = when.AddSeconds(86400.0 / MatchesPerDay);
        rows.push_back({{"MatchTime", Engine::XmlDateTime::Format(when)},
                        {"Kills", match % 9},
                        {"Time", 60.0f + static_cast<float>(match % 200)},
                        {"Weapon", "Big Boy"},
                        {"ActivePerk", match % 3 == 0 ? "Shot Boost" : ""}});
    }
    Engine::StoredJson::Write(Development::Qa::MatchMeter::MatchMeter::MatchMeterRowsKey, rows);
}

// A year of play: a first start makes the boards, timers and ladder; the
// statistics and meter rows of a year go on top, and the all-time boards are
// grown and kept for the next start.
void PlayAYear()
{
    StartToMenu();
    for (int day = 0; day < 30; ++day) {
        Development::Leaderboards::LeaderboardStatistics::Record(9, 1400, 12);
    }
    StoreAYearOfMeterRows();
    StartToMenu();
}

void TimeToMenu(benchmark::State& state)
{
    Device device;
    const bool year = state.range(0) == 1;
    if (year) {
        PlayAYear();
    }
    Started started;
    for (auto _ : state) {
        if (!year) {
            state.PauseTiming();
            std::filesystem::remove_all(device.Platform().DataPath());
            Engine::Services::SetStore(std::make_unique<Engine::SqliteKeyValueStore>(
                device.Platform().DataPath() / Engine::SqliteKeyValueStore::FileName));
            state.ResumeTiming();
        }
        started = StartToMenu();
    }
    state.counters["frames"] = started.Frames;
    state.counters["meter rows"] = static_cast<double>(started.MeterRows);
    state.SetLabel(year ? "a year of play stored" : "first start");
}
BENCHMARK(TimeToMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The boards' own start-up on twelve full boards: the same day (every board
// refreshed, the player placed, the all-time boards read back and the day's
// field merged in) or a new day (four boards made anew as well).
void LeaderboardStartUp(benchmark::State& state)
{
    Device device;
    PlayAYear();
    const bool newDay = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        if (newDay) {
            Engine::StoredDate::WriteDateTime(Development::Leaderboards::LeaderboardStatistics::LastDailyUpdateKey,
                                              Engine::Services::Clock().Now().AddDays(-1));
        }
        Engine::Runtime runtime;
        auto& boards = runtime.CreateObject("LeaderboardRepository")
                           .AddComponent<Development::Leaderboards::LeaderboardRepository>();
        state.ResumeTiming();
        runtime.Frame(FrameDelta); // its first frame is the start-up
        state.PauseTiming();
        benchmark::DoNotOptimize(&boards);
        runtime.Quit();
        state.ResumeTiming();
    }
    state.SetLabel(newDay ? "a new day" : "the same day");
}
BENCHMARK(LeaderboardStartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void MeterLoadsAYear(benchmark::State& state)
{
    Device device;
    StoreAYearOfMeterRows();
    size_t rows = 0;
    for (auto _ : state) {
        rows = Development::Qa::MatchMeter::MatchMeter::Load().size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(MeterLoadsAYear)->Unit(benchmark::kMillisecond);

// What a finished match costs the meter after a year: the whole list is
// written again and saved.
void MeterAddsARowAfterAYear(benchmark::State& state)
{
    Device device;
    StoreAYearOfMeterRows();
    Engine::Runtime runtime;
    auto& meter = runtime.CreateObject("MatchMeter").AddComponent<Development::Qa::MatchMeter::MatchMeter>();
    for (auto _ : state) {
        meter.AddMatchRow(3, 95.5f, "Siege", "");
    }
    runtime.Quit();
}
BENCHMARK(MeterAddsARowAfterAYear)->Unit(benchmark::kMillisecond);

} // namespace
