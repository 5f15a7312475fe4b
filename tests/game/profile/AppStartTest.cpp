/*
 * Runs the built game executable in a child process and checks what it leaves behind: its exit
 * code, its printed output and the store in its data folder. A test may fill the store first, then
 * calls RunGame, and only afterwards opens the store again to read the result. The data folder and
 * the log file are the only things that the test and the game share.
 */
#include "engine/platform/Culture.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/TestClock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The game executable run for one frame on an empty data folder, as a player
// starting it for the first time would, with the device set to German.
class AppStartTest : public ::testing::Test {
public:
    // The exit code; the output is in Output().
    int RunGame()
    {
        const pid_t child = fork();
        if (child == 0) {
            // The locale is set after the fork, so the test process keeps its own.
            setenv("LC_ALL", "de_DE.UTF-8", 1);
            const int output = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
            const std::string dataDir = data.Path().string();
            execl(THICKET_EXECUTABLE, THICKET_EXECUTABLE, "--headless", "--frames", "1", "--offline", "--data-dir",
                  dataDir.c_str(), static_cast<char*>(nullptr));
            // execl returns only when it fails. _exit then keeps the child from going on as a
            // second test run, and 127 fails the check for 0.
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A game ended by a signal has no exit code; -1 keeps that from passing as success.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Output() const
    {
        std::ifstream in(logFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path StoreFile() const { return data.Path() / Engine::SqliteKeyValueStore::FileName; }

private:
    Engine::TemporaryFolder data;
    Engine::TemporaryFolder logs;
    // This initialiser uses logs, so it must stay declared after it. The log has its own folder to
    // keep the data folder empty.
    std::filesystem::path logFile = logs.Path() / "thicket.log";
};

} // namespace

TEST_F(AppStartTest, AFirstStartCreatesTheStoreAndTheProfile)
{
    ASSERT_EQ(RunGame(), 0) << Output();
    ASSERT_TRUE(std::filesystem::exists(StoreFile())) << Output();
    EXPECT_NE(Output().find("Profile \"Player\": level 1 (0 experience), 500 soft, 10 hard and 0 quest coins"),
              std::string::npos)
        << Output();
    const Engine::SqliteKeyValueStore store(StoreFile());
    EXPECT_TRUE(store.HasKey("Exp"));
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("Exp", -1), 0);
    const std::string firstLaunch = store.GetString("FirstLaunch");
    const Engine::TestClock zone;
    EXPECT_TRUE(Engine::Culture::FromName("de-DE").ParseDateTime(firstLaunch, zone).has_value()) << firstLaunch;
}

TEST_F(AppStartTest, ALaterStartKeepsTheSavedValuesAndReportsTheBadOnes)
{
    {
        // The inner block closes this store before the game opens the same file.
        Engine::SqliteKeyValueStore store(StoreFile());
        store.SetString("FirstLaunch", "gestern");
        store.SetString("PlayerNickname", "Rückkehrer");
        store.SetInt("SoftCoins", 1234);
        store.SetString("HardCoins", "viele");
        store.SetInt("Exp", 350);
        store.Save();
    }
    ASSERT_EQ(RunGame(), 0) << Output();
    const std::string output = Output();
    EXPECT_NE(output.find("\"FirstLaunch\" = \"gestern\" is not a date"), std::string::npos) << output;
    EXPECT_NE(output.find("Stored key \"HardCoins\" holds"), std::string::npos) << output;
    EXPECT_NE(output.find("Profile \"Rückkehrer\": level 3 (350 experience), 1234 soft, 10 hard"), std::string::npos)
        << output;
    const Engine::SqliteKeyValueStore store(StoreFile());
    // The unreadable date is reported but not overwritten.
    EXPECT_EQ(store.GetString("FirstLaunch"), "gestern");
    EXPECT_EQ(store.GetString("PlayerNickname"), "Rückkehrer");
    EXPECT_EQ(store.GetInt("SoftCoins"), 1234);
    EXPECT_EQ(store.GetInt("Exp"), 350);
}
