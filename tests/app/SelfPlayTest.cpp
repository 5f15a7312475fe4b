// Self-play through the real executable, headless: a Deathmatch the player's
// character plays itself lasts until it is left and ends with kills by bots,
// and a batch of seeded
// matches comes out as a table and a CSV file.
#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// Log lines may be mixed into the output, so a line counts as JSON when its first character is an
// opening brace, and the rest is skipped.
std::vector<Json> JsonLines(const std::string& output)
{
    std::vector<Json> objects;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.front() == '{') {
            // The last argument turns exceptions off: a malformed line becomes a discarded value,
            // for which contains() is false, so the caller's loop passes over it instead of the
            // test aborting.
            objects.push_back(Json::parse(line, nullptr, false));
        }
    }
    return objects;
}

TEST(SelfPlayTest, ADeathmatchOfTwoMinutesEndsWithKillsByBots)
{
    Testing::GameRun run;
    ASSERT_EQ(run.Run("--headless --mode deathmatch --autoplay --leave-after 120 --seed 5 --result-json "
                      "--combatants-json"),
              0)
        << run.Output();
    int botKills = 0;
    int combatants = 0;
    Json result;
    for (const Json& line : JsonLines(run.Output())) {
        if (line.contains("combatant")) {
            ++combatants;
            // The player's own kills are added as 0, so a total above zero can come from bots
            // alone.
            botKills += line["combatant"]["player"].get<bool>() ? 0 : line["combatant"]["kills"].get<int>();
        } else if (line.contains("arena")) {
            result = line;
        }
    }
    // Without an arena line the result is still null. The assertion ends the test here, before
    // reading the duration from it would throw.
    ASSERT_FALSE(result.is_null()) << run.Output();
    EXPECT_EQ(combatants, 10);
    EXPECT_GT(botKills, 0) << run.Output();
    // A self-playing player comes back after a death, as the bots do, so the
    // match lasts its two minutes.
    EXPECT_DOUBLE_EQ(result["duration"].get<double>(), 120.0) << result.dump();
}

TEST(SelfPlayTest, ABatchOfSeededMatchesComesOutAsATable)
{
    Testing::GameRun run;
    const std::string csv = (run.Folder() / "table.csv").string();
    ASSERT_EQ(run.Run("--simulate 2 --jobs 2 --mode deathmatch --leave-after 15 --seed 3 --csv '" + csv + "'"), 0)
        << run.Output();
    EXPECT_NE(run.Output().find("Deathmatch, seeds 3 to 4: 2 matches"), std::string::npos) << run.Output();
    EXPECT_NE(run.Output().find("simulating: 2 of 2 matches played"), std::string::npos) << "the progress line";
    std::ifstream file(csv);
    std::string header;
    std::getline(file, header);
    // Searching backwards from position 0 can match at the very start or nowhere, which makes this
    // a prefix check.
    EXPECT_EQ(header.rfind("group,name,matches,wins,win_rate,mean_place", 0), 0u) << header;
    EXPECT_NE(header.find(",coins_per_match,exp_per_match"), std::string::npos) << header;
    int characterRows = 0;
    int appearances = 0;
    bool weapons = false;
    bool difficulties = false;
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string group;
        std::string name;
        std::string matches;
        // Three reads at commas are enough here, as the columns after the match count are not
        // needed.
        std::getline(fields, group, ',');
        std::getline(fields, name, ',');
        std::getline(fields, matches, ',');
        if (group == "character") {
            ++characterRows;
            appearances += std::stoi(matches);
        }
        weapons = weapons || group == "weapon";
        difficulties = difficulties || group == "difficulty";
    }
    EXPECT_GT(characterRows, 0);
    // Two matches of ten give 20 appearances however the characters are spread. The number of
    // character rows depends on how often a character repeats, so above it is merely required to
    // be positive.
    EXPECT_EQ(appearances, 20) << "ten combatants in each of the two matches";
    EXPECT_TRUE(weapons);
    EXPECT_TRUE(difficulties);
}

} // namespace
