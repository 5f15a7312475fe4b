/*
 * Checks that profile values, settings and the selected character outlive the process that wrote
 * them, and that unreadable stored values fall back without harming the rest. A test opens a
 * SQLite file in place of the fixture's in-memory store, either in a child process that ends
 * abruptly or directly in the test. It then starts a profile on that file, or reads the store
 * itself, and compares. The test clock and culture are shared state, changed between runs to tell
 * a stored date from the present one.
 */
#include "tests/game/profile/ProfileFixture.h"

#include "engine/platform/Services.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/characters/Character.h"
#include "game/profile/KeyValueDataManager.h"

#include <sys/wait.h>
#include <unistd.h>

using Development::CoinType;
using Development::FrameRate;
using Development::Profile::PlayerProfile;

namespace {

// The profile on the real SQLite store in a temporary folder.
class PersistenceTest : public Testing::ProfileFixture {
public:
    PersistenceTest() : file(folder.Path() / Engine::SqliteKeyValueStore::FileName) {}
    // Puts the in-memory store back before the base fixture is torn down and the temporary folder
    // is removed.
    ~PersistenceTest() override { Engine::Services::SetStore(std::move(memoryStore)); }

    // Opens the file as the store a new process would.
    void OpenStore() { Keep(Engine::Services::SetStore(std::make_unique<Engine::SqliteKeyValueStore>(file))); }

    // Runs `play` in a separate process on the file store; the process ends
    // without any clean-up, as a killed game does.
    template <class Play>
    void RunKilledProcess(Play play)
    {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // An exception must not leave the child, or it would return into the test runner and
            // go on as a second copy of it. Exit code 2 reports it to the parent.
            try {
                OpenStore();
                play(StartProfile());
            } catch (...) {
                _exit(2);
            }
            // Skips destructors and exit handlers, so the file holds just what was written while
            // play ran. A failed expectation inside play does not change this exit code, so checks
            // belong in the parent.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
    }

private:
    void Keep(std::unique_ptr<Engine::IKeyValueStore> previous)
    {
        // The first store replaced is the fixture's in-memory one and is kept for the destructor.
        // A store replaced later is a file store and is destroyed when this call is over.
        if (memoryStore == nullptr) {
            memoryStore = std::move(previous);
        }
    }

    // Declared before file, whose path is built from this folder in the constructor.
    Engine::TemporaryFolder folder;
    std::filesystem::path file;
    std::unique_ptr<Engine::IKeyValueStore> memoryStore;
};

} // namespace

TEST_F(PersistenceTest, EveryValueSurvivesAKilledProcess)
{
    RunKilledProcess([this](PlayerProfile& profile) {
        profile.SetPlayerNickname("Überläufer_über_alles");
        profile.SetPlayerExp(720);
        profile.IncreaseCoins(CoinType::Soft, -150);
        profile.IncreaseCoins(CoinType::Hard, 25);
        profile.SetQuestCoins(9);
        profile.GetKeyRepository()->SetCommonKeyAmount(2);
        profile.GetKeyRepository()->SetEpicKeyAmount(4);
        GetSettings().SetSoundSettings(false);
        GetSettings().SetFrameRateSettings(FrameRate::Rate60);
    });
    // Two days later, a first launch wrongly taken from the current time would differ from the
    // stored one.
    Platform().Clock().AdvanceDays(2);
    OpenStore();
    PlayerProfile& profile = StartProfile();
    // The name is cut to 12 characters, not bytes: the two-byte letters count as one each, and
    // none is split.
    EXPECT_EQ(profile.PlayerNickname(), "Überläufer_ü");
    EXPECT_EQ(profile.PlayerExp(), 720);
    EXPECT_EQ(profile.GetPlayerLevel(), 4);
    // Starting from 500 soft and 10 hard coins, the changes of -150 and +25 give 350 and 35.
    EXPECT_EQ(profile.SoftCoins(), 350);
    EXPECT_EQ(profile.HardCoins(), 35);
    EXPECT_EQ(profile.QuestCoins(), 9);
    EXPECT_EQ(profile.GetKeyRepository()->CommonKeyAmount(), 2);
    EXPECT_EQ(profile.GetKeyRepository()->EpicKeyAmount(), 4);
    EXPECT_FALSE(GetSettings().GetSoundSetting());
    EXPECT_EQ(GetSettings().GetFrameRateSetting(), FrameRate::Rate60);
    EXPECT_EQ(profile.FirstLaunch(), Engine::DateTime::FromParts(2026, 1, 5, 12)); // the first run's day
}

TEST_F(PersistenceTest, TheSelectionSurvivesAKilledProcess)
{
    RunKilledProcess([](PlayerProfile&) {
        Development::Profile::KeyValueDataManager data;
        Engine::SceneObject& rob = Engine::Runtime::Current().Templates().Create("Character Rob");
        data.SaveSelectedCharacter(&rob.AddComponent<Development::Characters::Character>());
    });
    OpenStore();
    // What is kept is the name of the character's scene object, read here straight from the store
    // without starting a profile.
    EXPECT_EQ(Engine::Services::Store().GetString("sc"), "Character Rob");
}

TEST_F(PersistenceTest, BadStoredValuesAreReportedAndEveryOtherValueIsKept)
{
    OpenStore();
    Engine::IKeyValueStore& store = Engine::Services::Store();
    // Three values hold text that cannot be read as a date or a number, and the frame rate below
    // is a number that is not accepted. The valid values between them must come through unchanged.
    store.SetString("FirstLaunch", "the day it all began");
    store.SetString("SoftCoins", "lots");
    store.SetString("Exp", "many");
    store.SetInt("HardCoins", 77);
    store.SetInt("QuestCoins", 5);
    store.SetString("PlayerNickname", "Keeper");
    store.SetInt("CommonKey", 3);
    store.SetString("SoundSetting", "False");
    store.SetInt("FrameRateSetting", 144);
    store.Save();

    PlayerProfile& profile = StartProfile();
    EXPECT_EQ(profile.SoftCoins(), 500);
    EXPECT_EQ(profile.PlayerExp(), 0);
    EXPECT_EQ(profile.HardCoins(), 77);
    EXPECT_EQ(profile.QuestCoins(), 5);
    EXPECT_EQ(profile.PlayerNickname(), "Keeper");
    EXPECT_EQ(profile.GetKeyRepository()->CommonKeyAmount(), 3);
    EXPECT_FALSE(GetSettings().GetSoundSetting());
    EXPECT_EQ(GetSettings().GetFrameRateSetting(), FrameRate::Rate30);
    // The clock has not moved since the profile started, so the fallback to the present time can
    // be compared exactly.
    EXPECT_EQ(profile.FirstLaunch(), Platform().Clock().Now());
    EXPECT_EQ(store.GetString("FirstLaunch"), "the day it all began"); // left for a later reading
    EXPECT_EQ(store.GetInt("Exp"), 0);                                 // the unreadable text is replaced
    const Engine::LogCapture& log = GetLog();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"FirstLaunch\" = \"the day it all began\" is not a date"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Stored key \"SoftCoins\" holds"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Stored key \"Exp\" holds"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Stored frame rate 144"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Profile \"Keeper\": level 1 (0 experience), 500 soft, 77 hard"));
    // Bad stored data is a matter for warnings; loading it must not log an error.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(PersistenceTest, AFirstLaunchFromAnotherCultureReadsAsNowUntilTheCultureIsBack)
{
    OpenStore();
    StartProfile();
    // The first start wrote the date in the culture then in force; stopping the profile lets the
    // next start read it under another one.
    StopProfile();
    const std::string written = Engine::Services::Store().GetString("FirstLaunch");
    Platform().SetCulture("de-DE");
    Platform().Clock().AdvanceDays(10);
    PlayerProfile& profile = StartProfile();
    EXPECT_EQ(profile.FirstLaunch(), Platform().Clock().Now());
    // The unreadable date is not overwritten with the present time, or the real first launch would
    // be lost.
    EXPECT_EQ(Engine::Services::Store().GetString("FirstLaunch"), written);
    Platform().SetCulture("en-US");
    // The same profile object now returns the original date without a restart, so the text is read
    // again at each call and not kept from the start.
    EXPECT_EQ(profile.FirstLaunch(), Engine::DateTime::FromParts(2026, 1, 5, 12));
}
