// Costs of the platform calls the game makes on its main thread.

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Culture.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/TestClock.h"
#include "engine/platform/XmlDateTime.h"

#include <benchmark/benchmark.h>

namespace {

// The profile's pattern: one write, then a save.
void WriteAndSave(benchmark::State& state)
{
    Engine::TemporaryFolder folder;
    Engine::SqliteKeyValueStore store(folder.Path() / "prefs.sqlite");
    // Counts up so that each round writes a value different from the last.
    int value = 0;
    for (auto _ : state) {
        store.SetInt("SoftCoins", ++value);
        store.Save();
    }
}
BENCHMARK(WriteAndSave);

void WriteWithoutSave(benchmark::State& state)
{
    Engine::TemporaryFolder folder;
    Engine::SqliteKeyValueStore store(folder.Path() / "prefs.sqlite");
    int value = 0;
    for (auto _ : state) {
        // Nothing in the loop calls Save, so the gap to WriteAndSave shows what saving adds.
        store.SetInt("SoftCoins", ++value);
    }
}
BENCHMARK(WriteWithoutSave);

void ReadInt(benchmark::State& state)
{
    Engine::TemporaryFolder folder;
    Engine::SqliteKeyValueStore store(folder.Path() / "prefs.sqlite");
    // Filled outside the timed loop; the key read below is one of 200, not a lone entry.
    for (int i = 0; i < 200; ++i) {
        store.SetInt("key" + std::to_string(i), i);
    }
    store.Save();
    for (auto _ : state) {
        // Keeps the compiler from dropping a read whose result nobody uses.
        benchmark::DoNotOptimize(store.GetInt("key100"));
    }
}
BENCHMARK(ReadInt);

void OpenStore(benchmark::State& state)
{
    Engine::TemporaryFolder folder;
    {
        // The inner scope destroys this store before the timed loop opens the same file again.
        Engine::SqliteKeyValueStore store(folder.Path() / "prefs.sqlite");
        for (int i = 0; i < 200; ++i) {
            store.SetString("key" + std::to_string(i), "value");
        }
    }
    for (auto _ : state) {
        // Built and destroyed in every round, so the figure covers opening, one read and closing.
        Engine::SqliteKeyValueStore store(folder.Path() / "prefs.sqlite");
        benchmark::DoNotOptimize(store.GetString("key1"));
    }
}
BENCHMARK(OpenStore);

void AtomicWrite4KB(benchmark::State& state)
{
    Engine::TemporaryFolder folder;
    const std::string content(4096, 'x');
    for (auto _ : state) {
        // The name stays the same, so from the second round on the target file already exists.
        // Building the path is timed too.
        Engine::AtomicFile::Write(folder.Path() / "DailyKills.xml", content);
    }
}
BENCHMARK(AtomicWrite4KB);

void XmlDateTimeRoundTrip(benchmark::State& state)
{
    const Engine::TestClock zone(Engine::DateTime::FromParts(2026, 1, 1, 0, 0, 0, 60));
    const auto value = Engine::DateTime::FromParts(2026, 12, 23, 17, 16, 40, 60, 1234567);
    for (auto _ : state) {
        // Formatting feeds parsing, so the result is the cost of both together.
        benchmark::DoNotOptimize(Engine::XmlDateTime::Parse(Engine::XmlDateTime::Format(value), zone));
    }
}
BENCHMARK(XmlDateTimeRoundTrip);

void CultureRoundTrip(benchmark::State& state)
{
    const Engine::TestClock zone;
    const Engine::Culture culture = Engine::Culture::FromName("en-US");
    const auto value = Engine::DateTime::FromParts(2026, 12, 23, 17, 16, 40);
    for (auto _ : state) {
        // The culture is looked up once before the loop; only its formatting and parsing are
        // timed.
        benchmark::DoNotOptimize(culture.ParseDateTime(culture.FormatDateTime(value), zone));
    }
}
BENCHMARK(CultureRoundTrip);

} // namespace
