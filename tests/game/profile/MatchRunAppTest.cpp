// A whole headless Battle Royale through the executable: what it pays is in
// the store and what it reports is in the analytics file, as a played match.
#include "engine/platform/JsonFile.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Runs the real executable in a child process and then reads what it left behind: its log, its
// analytics lines and its store.
class MatchRunAppTest : public ::testing::Test {
public:
    // Blocks until the match is over and returns the exit code, 127 when the executable could not
    // be started, or -1 when the process did not exit normally.
    int RunMatch()
    {
        const pid_t child = fork();
        if (child == 0) {
            const int output = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            // Both streams go to one file, so a failed check can print everything the game wrote.
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
            const std::string dataDir = data.Path().string();
            // The fixed seed is meant to give the same match on each run. The argument list is
            // variadic, so its end must be a null of pointer type.
            execl(THICKET_EXECUTABLE, THICKET_EXECUTABLE, "--headless", "--mode", "battle-royale", "--seed", "7",
                  "--offline", "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
            // Reached when execl fails. Ending the child here keeps it from carrying on as a
            // second copy of the test run.
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const
    {
        std::stringstream text;
        text << std::ifstream(logFile).rdbuf();
        return text.str();
    }
    // Parses one JSON value per line; a file that does not exist gives an empty list.
    std::vector<nlohmann::json> AnalyticsLines() const
    {
        std::vector<nlohmann::json> lines;
        std::ifstream file(data.Path() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            lines.push_back(Engine::JsonFile::Parse(line, "analytics.jsonl"));
        }
        return lines;
    }
    const std::filesystem::path& Data() const { return data.Path(); }

private:
    Engine::TemporaryFolder data;
    Engine::TemporaryFolder logs;
    // Built from logs.Path(), so it must stay declared after logs: members are initialised in the
    // order of declaration.
    std::filesystem::path logFile = logs.Path() / "thicket.log";
};

} // namespace

TEST_F(MatchRunAppTest, AHeadlessMatchIsPaidAndReportedAsAPlayedOne)
{
    ASSERT_EQ(RunMatch(), 0) << Output();
    std::vector<std::string> names;
    nlohmann::json finish;
    for (const nlohmann::json& line : AnalyticsLines()) {
        names.push_back(line.at("name").get<std::string>());
        if (names.back() == "player_battle_finish") {
            finish = line.at("parameters");
        }
    }
    // Comparing the whole list fixes the order of the events and also rules out extra or repeated
    // ones.
    ASSERT_EQ(names, (std::vector<std::string>{"mode_selected", "player_battle_start", "player_battle_finish",
                                               "soft_currency"}))
        << Output();
    EXPECT_EQ(finish.at("game_mode"), "BattleRoyale");
    EXPECT_EQ(finish.at("result"), "normal");
    EXPECT_TRUE(finish.contains("place"));
    // Analytics values are stored as text, so the amount is converted before it is compared with
    // the store.
    const int reward = std::stoi(finish.at("reward_soft").get<std::string>());
    EXPECT_GT(reward, 0);
    const Engine::SqliteKeyValueStore store(Data() / "prefs.sqlite");
    EXPECT_EQ(store.GetInt("SoftCoins"), 500 + reward);
    EXPECT_EQ(store.GetInt("CountOfGames"), 1);
    EXPECT_NE(Output().find("Match reward: " + std::to_string(reward) + " coins"), std::string::npos) << Output();
    // The comma closes the number, so place 1 does not match a line that says place 12.
    EXPECT_NE(Output().find("place " + finish.at("place").get<std::string>() + ","), std::string::npos) << Output();
    // The result line carries the payment, so a batch of matches measures the economy too.
    EXPECT_NE(Output().find(", coins " + std::to_string(reward) + ", experience 0"), std::string::npos) << Output();
    EXPECT_TRUE(std::filesystem::exists(Data() / "CurrentDailyQuests.xml"));
}
