// The simulation's table from the lines its matches printed: per-match means
// by character, weapon and difficulty, and the output it refuses.
#include "app/SimulationTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds one combatant line as a match prints it, newline included, so that calls can be joined
// into a whole output. Deaths and damage are fixed at 1 and 100, which is why the expected rows
// below show 1.000 and 100.0 in those columns.
std::string Combatant(const std::string& character, const std::string& weapon, const std::string& difficulty,
                      bool player, bool won, int place, int kills, int coins, int exp, double stuck)
{
    return R"({"combatant":{"character":")" + character + R"(","weapon":")" + weapon + R"(","difficulty":")" +
           difficulty + R"(","player":)" + (player ? "true" : "false") + R"(,"won":)" + (won ? "true" : "false") +
           R"(,"place":)" + std::to_string(place) + R"(,"kills":)" + std::to_string(kills) +
           R"(,"deaths":1,"damage":100,"stuck":)" + std::to_string(stuck) + R"(,"coins":)" + std::to_string(coins) +
           R"(,"exp":)" + std::to_string(exp) + "}}\n";
}

const std::string Result = R"({"arena":"BR_Tropical","duration":90.0,"winner":"x"})"
                           "\n";

// The CSV line of one row, found by its group and name.
std::string CsvRow(const std::string& csv, const std::string& group, const std::string& name)
{
    // The quotes and the comma after the name keep a longer name with the same beginning from
    // matching. A missing row comes back as an empty string, which the test below uses to show
    // that a row is absent.
    const std::string start = group + ",\"" + name + "\",";
    const size_t at = csv.find(start);
    return at == std::string::npos ? std::string() : csv.substr(at, csv.find('\n', at) - at);
}

TEST(SimulationTableTest, AveragesEachGroupOverItsAppearances)
{
    App::SimulationTable table;
    // The log line in front must be passed over without spoiling the match.
    ASSERT_TRUE(table.AddMatch("[info] a log line\n" +
                               Combatant("Bob", "Siege", "Hard", true, true, 1, 3, 150, 30, 0.0) +
                               Combatant("Ray", "Siege", "Easy", false, false, 2, 0, 40, 0, 1.5) + Result));
    ASSERT_TRUE(table.AddMatch(Combatant("Bob", "Rang", "Hard", true, false, 2, 1, 70, 10, 0.0) +
                               Combatant("Ray", "Siege", "Easy", false, true, 1, 2, 100, 20, 0.5) + Result));
    EXPECT_EQ(table.Matches(), 2);
    EXPECT_EQ(table.BotAppearances(), 2) << "the player is no bot";
    // Ray is the one bot, stuck for 1.5 and then 0.5: the mean is 2.0 / 2 = 1.0 and the most is
    // 1.5. Bob's zeros would pull the mean down to 0.5 if the player were counted.
    EXPECT_DOUBLE_EQ(table.MeanStuck(), 1.0);
    EXPECT_DOUBLE_EQ(table.MostStuck(), 1.5);
    const std::string csv = table.Csv();
    // matches, wins, win rate, place, kills, deaths, damage, stuck, coins, exp
    EXPECT_EQ(CsvRow(csv, "character", "Bob"),
              R"(character,"Bob",2,1,0.5000,1.500,2.000,1.000,100.0,0.000,110.00,20.00)");
    // Siege was carried by Bob once and by Ray twice, so its divisor is 3 appearances, not 2
    // matches: kills (3 + 0 + 2) / 3 = 1.667, coins (150 + 40 + 100) / 3 = 96.67, stuck (0 + 1.5 +
    // 0.5) / 3 = 0.667.
    EXPECT_EQ(CsvRow(csv, "weapon", "Siege"), R"(weapon,"Siege",3,2,0.6667,1.333,1.667,1.000,100.0,0.667,96.67,16.67)");
    EXPECT_EQ(CsvRow(csv, "difficulty", "Easy"),
              R"(difficulty,"Easy",2,1,0.5000,1.500,1.000,1.000,100.0,1.000,70.00,10.00)");
    EXPECT_EQ(CsvRow(csv, "difficulty", "Hard"), "") << "the player's difficulty is a row of its own";
    EXPECT_EQ(CsvRow(csv, "player", "Hard"), R"(player,"Hard",2,1,0.5000,1.500,2.000,1.000,100.0,0.000,110.00,20.00)");
    EXPECT_NE(table.Text("Battle Royale").find("Battle Royale: 2 matches, 90.0 s"), std::string::npos);
}

TEST(SimulationTableTest, OutputWithoutAResultOrCombatantsAddsNothing)
{
    // In order: nothing at all, combatants without a result, a result without combatants, and a
    // combatant line cut off before a sound result. A refused match must leave the count at 0 as
    // well.
    const std::string cases[] = {
        "",
        Combatant("Bob", "Siege", "Hard", true, true, 1, 3, 150, 30, 0.0),
        Result,
        "{\"combatant\":{\"character\":\"Bob\"\n" + Result,
    };
    for (const std::string& output : cases) {
        App::SimulationTable table;
        EXPECT_FALSE(table.AddMatch(output)) << output;
        EXPECT_EQ(table.Matches(), 0) << output;
    }
}

} // namespace
