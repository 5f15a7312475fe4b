/*
 * Checks that analytics events reach a file as one JSON object per line, and that the in-memory
 * recorder counts events and flushes. The file tests report events against a test clock, let a
 * flush, a full buffer or the destructor write them, and read the file back through Lines.
 */
#include "engine/platform/AtomicFile.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "engine/platform/MemoryAnalytics.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/TestClock.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <sstream>

using Engine::AnalyticsParameters;

namespace {

class JsonLinesAnalyticsTest : public testing::Test {
protected:
    // Gives an empty list if the file cannot be read, which is how a test sees that nothing has
    // been written yet. A line that is not valid JSON makes parse throw and so fails the test. The
    // ordered JSON type keeps the parameters in file order.
    std::vector<nlohmann::ordered_json> Lines() const
    {
        std::vector<nlohmann::ordered_json> lines;
        const auto text = Engine::AtomicFile::Read(file);
        if (!text) {
            return lines;
        }
        std::istringstream stream(*text);
        for (std::string line; std::getline(stream, line);) {
            lines.push_back(nlohmann::ordered_json::parse(line));
        }
        return lines;
    }

    // Must be declared before file, whose initialiser asks for its path.
    Engine::TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / Engine::JsonLinesAnalytics::FileName;
    // The last argument is the zone offset in minutes; 60 appears in the file as +01:00.
    Engine::TestClock clock{Engine::DateTime::FromParts(2026, 12, 23, 17, 16, 40, 60)};
};

} // namespace

TEST_F(JsonLinesAnalyticsTest, EventsAreWrittenAtFlushWithParametersInOrder)
{
    Engine::JsonLinesAnalytics analytics(file, clock);
    const AnalyticsParameters parameters = {
        {"account_level", "3"}, {"game_mode", "Deathmatch"}, {"weapon", "Big Boy"}, {"battle_count", "12"}};
    analytics.Report("player_battle_start", parameters);
    EXPECT_TRUE(Lines().empty());
    analytics.Flush();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["time"], "2026-12-23T17:16:40+01:00");
    EXPECT_EQ(lines[0]["name"], "player_battle_start");
    EXPECT_EQ(lines[0]["parameters"].dump(),
              R"({"account_level":"3","game_mode":"Deathmatch","weapon":"Big Boy","battle_count":"12"})");
}

TEST_F(JsonLinesAnalyticsTest, LaterFlushesAppendAndClosingFlushes)
{
    {
        Engine::JsonLinesAnalytics analytics(file, clock);
        analytics.Report("level_up", {{"account_level", "2"}});
        analytics.Flush();
        // Nothing is queued here, so this flush must not add a line or repeat the first event.
        analytics.Flush();
        // Not flushed by hand: the destructor at the end of the block has to write it.
        analytics.Report("rate_us", {{"show_reason", "new_player"}, {"rate_result", "0"}});
    }
    Engine::JsonLinesAnalytics again(file, clock);
    again.Report("level_start", {});
    again.Flush();
    const auto lines = Lines();
    // One line by flush, one by the destructor and one from the second object, which has to append
    // to the file and not replace it.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]["parameters"]["rate_result"], "0");
    EXPECT_TRUE(lines[2]["parameters"].empty());
}

TEST_F(JsonLinesAnalyticsTest, AFullBufferIsWrittenWithoutAFlush)
{
    Engine::JsonLinesAnalytics analytics(file, clock);
    for (size_t i = 0; i < Engine::JsonLinesAnalytics::BufferedEventLimit; ++i) {
        analytics.Report("tutorial", {{"step_name", std::to_string(i)}});
    }
    // The object is still alive and was not flushed, so the lines can only come from reaching the
    // limit.
    EXPECT_EQ(Lines().size(), Engine::JsonLinesAnalytics::BufferedEventLimit);
}

// Queued events are written as they were reported: at their own time, with
// all their parameters however many, and none left over from an earlier,
// longer event written from the same place in the queue.
TEST_F(JsonLinesAnalyticsTest, QueuedEventsKeepTheirTimeAndOnlyTheirOwnParameters)
{
    Engine::JsonLinesAnalytics analytics(file, clock);
    AnalyticsParameters many;
    for (int i = 0; i < 12; ++i) {
        // Twelve values of 100 characters each, from all a to all l, so that a cut or swapped
        // value would show.
        many.emplace_back("parameter_" + std::to_string(i), std::string(100, static_cast<char>('a' + i)));
    }
    analytics.Report("player_battle_finish", many);
    // The clock moves between report and flush. The first event must keep 17:16:40, while the
    // second, reported later, gets 17:17:10.
    clock.AdvanceSeconds(30.0);
    analytics.Flush();
    analytics.Report("skill_upgrade", {{"skill_name", "increase_speed"}});
    analytics.Flush();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["time"], "2026-12-23T17:16:40+01:00");
    ASSERT_EQ(lines[0]["parameters"].size(), many.size());
    EXPECT_EQ(lines[0]["parameters"]["parameter_11"], std::string(100, 'l'));
    EXPECT_EQ(lines[1]["time"], "2026-12-23T17:17:10+01:00");
    EXPECT_EQ(lines[1]["parameters"].dump(), R"({"skill_name":"increase_speed"})");
}

TEST_F(JsonLinesAnalyticsTest, AnUnwritableFileIsAWarningNotAFailure)
{
    // A folder standing where the file should be makes the write fail.
    std::filesystem::create_directory(file);
    Engine::LogCapture log;
    Engine::JsonLinesAnalytics analytics(file, clock);
    analytics.Report("level_up", {});
    analytics.Flush();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Analytics: could not write 1 events"));
}

TEST(MemoryAnalyticsTest, RecordsEventsAndFlushes)
{
    Engine::MemoryAnalytics analytics;
    analytics.Report("mode_selected", {{"account_level", "1"}, {"game_type", "2"}});
    analytics.Flush();
    analytics.Report("level_up", {{"account_level", "2"}});
    ASSERT_EQ(analytics.Events().size(), 2u);
    EXPECT_EQ(analytics.Events()[0].Name, "mode_selected");
    EXPECT_EQ(analytics.Events()[0].Parameters[1], (std::pair<std::string, std::string>{"game_type", "2"}));
    EXPECT_EQ(analytics.FlushCount(), 1);
    // The second event came after the flush, so it is recorded but not counted as flushed.
    EXPECT_EQ(analytics.FlushedEventCount(), 1u);
}
