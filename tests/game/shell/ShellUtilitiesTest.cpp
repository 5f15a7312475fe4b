/*
 * Tests the shell's small helpers: list shuffling, world scaling, the loading indicator, the
 * main-thread job queue, the connection check, the games counter, the scene lists and nickname
 * loading. Tests that need a running scene use the shell fixture and move frames on with Step,
 * while the others call the helpers directly. The shared random generator and the data root are
 * process-wide, so tests seed the first before counting draws and put the second back after
 * changing it.
 */
#include "tests/game/shell/ShellFixture.h"

#include "engine/data/DataRoot.h"
#include "engine/platform/Services.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/shell/Connection.h"
#include "game/shell/Extension.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingIndicator.h"
#include "game/shell/MainThreadDispatcher.h"
#include "game/shell/MockSceneRepository.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <numeric>
#include <set>

using Development::Extension;

namespace {

using ShellUtilitiesTest = Testing::ShellFixture;

} // namespace

TEST(ShuffleTest, ShortListsDrawNoRandomNumber)
{
    for (std::vector<int> list : {std::vector<int>{}, std::vector<int>{7}}) {
        const std::vector<int> before = list;
        Engine::Random::Shared().Seed(1);
        Extension::Shuffle(list);
        EXPECT_EQ(list, before);
        // A draw for an empty or one-element list would move the shared generator on for its next
        // user, though nothing was shuffled.
        EXPECT_EQ(Engine::Random::Shared().DrawCount(), 0u);
    }
}

TEST(ShuffleTest, ALongerListIsPermutedWithOneDrawPerStep)
{
    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);
    Engine::Random::Shared().Seed(5);
    Extension::Shuffle(list);
    // Ten elements need nine steps, because the last one left has nothing to change places with.
    EXPECT_EQ(Engine::Random::Shared().DrawCount(), 9u);
    // Sorting a copy keeps the shuffled order in list for the comparison with the identity below.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted[0], 0);
    EXPECT_EQ(sorted[9], 9);
    std::vector<int> identity(10);
    std::iota(identity.begin(), identity.end(), 0);
    // A shuffle may by chance return the starting order, so this check relies on the fixed seed,
    // which makes the outcome repeatable.
    EXPECT_NE(list, identity);
}

TEST_F(ShellUtilitiesTest, SetGlobalScaleGivesTheWorldScaleAskedFor)
{
    Engine::SceneObject& parent = GetRuntime().CreateObject("parent");
    parent.GetTransform().SetLocalScale({2, 4, 0.5f});
    Engine::SceneObject& child = GetRuntime().CreateObject("child", &parent.GetTransform());
    child.GetTransform().SetLocalScale({9, 9, 9});
    // Under a parent scaled (2, 4, 0.5), a world scale of 1 needs the local scale (0.5, 0.25, 2).
    // The old local 9s must leave no trace.
    Extension::SetGlobalScale(child.GetTransform(), {1, 1, 1});
    const Engine::Vector3 world = child.GetTransform().GetLossyScale();
    EXPECT_FLOAT_EQ(world.x, 1.0f);
    EXPECT_FLOAT_EQ(world.y, 1.0f);
    EXPECT_FLOAT_EQ(world.z, 1.0f);
}

TEST_F(ShellUtilitiesTest, TheLoadingIndicatorTurnsAFixedAngleEveryFrameWhateverTheFrameTime)
{
    Engine::SceneObject& object = GetRuntime().CreateObject("indicator");
    object.AddComponent<Development::LoadingIndicator>().Speed = 10.0f;
    // The frames differ in length on purpose: an angle scaled by time would give 10 * 0.31 = 3.1
    // degrees, and the zero-length frame would add nothing.
    Step(1, 0.01f);
    Step(1, 0.3f);
    Step(1, 0.0f);
    // Three frames of -10 degrees about the forward axis: clockwise seen from the front.
    const Engine::Vector3 up = object.GetTransform().Up();
    EXPECT_NEAR(Engine::Vector3::SignedAngle(Engine::Vector3::Up(), up, Engine::Vector3::Forward()), -30.0f, 1e-3f);
}

TEST_F(ShellUtilitiesTest, TheDispatcherRunsJobsInOrderAndJobsPostedWhileDrainingInTheSameFrame)
{
    auto& dispatcher = GetRuntime().CreateObject("dispatcher").AddComponent<Development::MainThreadDispatcher>();
    std::vector<int> ran;
    dispatcher.AddJob([&] { ran.push_back(1); });
    dispatcher.AddJob([&] {
        ran.push_back(2);
        // This job is posted from inside a running one. A dispatcher that drained only the jobs
        // present at the start of the frame would leave 3 out.
        dispatcher.AddJob([&] { ran.push_back(3); });
    });
    EXPECT_TRUE(ran.empty()) << "jobs wait for the main thread's frame";
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dispatcher.PendingJobs(), 0);
}

TEST_F(ShellUtilitiesTest, CheckInternetConnectionReportsTheProbesAnswer)
{
    struct Case {
        Engine::NetworkReachability State;
        const char* Expected;
    };
    for (const Case c :
         {Case{Engine::NetworkReachability::LocalNetwork, "ok"}, Case{Engine::NetworkReachability::Carrier, "ok"},
          Case{Engine::NetworkReachability::None, "error"}}) {
        Platform().Reachability().Set(c.State);
        std::string result;
        auto& host = GetRuntime().CreateObject("host").AddComponent<Development::MainThreadDispatcher>();
        host.StartRoutine(
            Development::Connection::CheckInternetConnection([&] { result = "ok"; }, [&] { result = "error"; }));
        // If neither callback runs within these two frames, result stays empty and the comparison
        // fails as well.
        Step(2);
        EXPECT_EQ(result, c.Expected);
        // With None as the last case, this answer has to go back from true to false and not stick
        // at the first success.
        EXPECT_EQ(Development::GameManager::HaveConnection(), c.State != Engine::NetworkReachability::None);
        // The callbacks hold a reference to this pass's result, so their host goes before the next
        // pass begins.
        GetRuntime().Destroy(*host.GetSceneObject());
        Step();
    }
}

TEST(CountOfGamesTest, SurvivesARestartOfTheProcess)
{
    Engine::TemporaryFolder folder;
    const auto file = folder.Path() / Engine::SqliteKeyValueStore::FileName;
    for (int run = 1; run <= 3; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A separate process that counts a match and ends without any clean-up.
            auto previous = Engine::Services::SetStore(std::make_unique<Engine::SqliteKeyValueStore>(file));
            Development::GameManager::IncreaseCountOfGames();
            // _exit skips destructors and exit handlers, so the new count must already be in the
            // file when IncreaseCountOfGames returns.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        // Opened anew after the child has ended, so the number comes from the file and not from
        // memory: 1, 2, then 3.
        Engine::SqliteKeyValueStore store(file);
        EXPECT_EQ(store.GetInt(Development::GameManager::CountOfGamesKey), run);
    }
}

TEST(SceneRepositoryTest, RandomScenesComeFromTheirModesList)
{
    const Development::MockSceneRepository scenes;
    EXPECT_EQ(scenes.GetMenuScene(), "MenuScene");
    EXPECT_FALSE(scenes.GetRandomSceneForMode(Development::RoomMode::Any).has_value());
    EXPECT_EQ(scenes.GetRandomSceneForMode(Development::RoomMode::BattleRoyale), "BR_Tropical");
    std::set<std::string> seen;
    // With four equally likely scenes, 200 draws miss a given one with a chance of 0.75^200, about
    // 1e-25. Comparing whole sets also rejects a scene from another mode.
    for (int i = 0; i < 200; ++i) {
        seen.insert(*scenes.GetRandomSceneForMode(Development::RoomMode::Deathmatch));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"DM_Canyon", "DM_Farm", "DM_Maya", "DM_Tropical"}));
}

TEST_F(ShellUtilitiesTest, NicknamesAreTheNonEmptyLinesOfLoginsKeepingCarriageReturns)
{
    Engine::TemporaryFolder root;
    std::filesystem::create_directories(root.Path() / "text");
    // Binary mode writes the bytes as given. The empty second line is to be dropped, Bo keeps its
    // carriage return, and Cy counts although no line feed follows it.
    std::ofstream(root.Path() / "text" / "logins.txt", std::ios::binary) << "Ann\n\nBo\r\nCy";
    const std::filesystem::path shipped = Engine::DataRoot::Get();
    Engine::DataRoot::Set(root.Path());
    Development::GameManager manager;
    manager.LoadNicknames();
    // Put back before the first ASSERT, which would leave the test early and keep later tests on
    // the temporary folder.
    Engine::DataRoot::Set(shipped);
    ASSERT_TRUE(manager.Nicknames.has_value());
    EXPECT_EQ(*manager.Nicknames, (std::vector<std::string>{"Ann", "Bo\r", "Cy"}));
}

TEST_F(ShellUtilitiesTest, TheShippedNicknamesAreManyAndDistinct)
{
    Development::GameManager manager;
    manager.LoadNicknames();
    ASSERT_TRUE(manager.Nicknames.has_value());
    const std::set<std::string> distinct(manager.Nicknames->begin(), manager.Nicknames->end());
    EXPECT_EQ(distinct.size(), manager.Nicknames->size());
    EXPECT_GE(distinct.size(), 100u);
    for (const std::string& name : distinct) {
        // Loading keeps carriage returns, so a names file saved with CR LF line ends would carry
        // one into the names.
        EXPECT_EQ(name.find('\r'), std::string::npos) << "the file has plain line feeds";
    }
}
