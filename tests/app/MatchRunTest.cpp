// Whole matches through the real executable, headless: a Battle Royale plays
// to its end by itself, and the same seed gives the same result.
#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The line --result-json printed.
std::string ResultJson(const std::string& output)
{
    // Finds the result by its opening text, so "arena" must stay the first key of the JSON.
    // Without such a line the answer is an empty string.
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("{\"arena\":")) {
            return line;
        }
    }
    return {};
}

std::string PlayOnce(const std::string& arguments)
{
    // Each call makes its own GameRun, so two calls are two separate runs of the executable. The
    // checks are EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    Testing::GameRun run;
    EXPECT_EQ(run.Run(arguments), 0) << run.Output();
    EXPECT_NE(run.Output().find("Scene \"MenuScene\" loaded"), std::string::npos) << "the menu comes back";
    return ResultJson(run.Output());
}

TEST(MatchRunTest, TheSameSeedPlaysTheSameBattleRoyaleToItsEnd)
{
    const std::string first = PlayOnce("--headless --mode battle-royale --seed 11 --result-json");
    const std::string second = PlayOnce("--headless --mode battle-royale --seed 11 --result-json");
    // Two runs that printed no result would both give empty strings and compare as equal, so
    // emptiness is ruled out first.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("\"mode\":\"BattleRoyale\""), std::string::npos) << first;
    EXPECT_NE(first.find("\"winner\":\""), std::string::npos) << "the zone alone leaves one winner: " << first;
}

TEST(MatchRunTest, LeaveAfterEndsADeathmatchAtThatMatchTime)
{
    const std::string result =
        PlayOnce("--headless --mode deathmatch --idle-bots --seed 2 --leave-after 12.5 --result-json");
    EXPECT_NE(result.find("\"mode\":\"Deathmatch\""), std::string::npos) << result;
    EXPECT_NE(result.find("\"duration\":12.5"), std::string::npos) << result;
    EXPECT_NE(result.find("\"deaths\":0"), std::string::npos) << result;
}

} // namespace
