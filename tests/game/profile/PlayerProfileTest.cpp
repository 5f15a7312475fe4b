/*
 * Runs a real PlayerProfile against an in-memory platform and checks its defaults, level
 * arithmetic, coin balances, nickname rules and saving. The fixture starts the profile, a test
 * changes it through its setters, and the result is read back from the profile, the key-value
 * store, the analytics list and the text lines a ProfileEvents recorder collects. A recorder hears
 * only what is raised while it lives, so the tests bring the profile to its starting value first
 * and create the recorder afterwards. Stored values meant to be loaded have to be in the store
 * before StartProfile.
 */
#include "tests/game/profile/ProfileFixture.h"

#include "engine/core/Format.h"
#include "game/shell/EventManager.h"

#include <algorithm>
#include <functional>

#include <climits>

using Development::CoinType;
using Development::FrameRate;
using Development::Profile::PlayerProfile;
using Testing::ProfileEvents;

namespace {

using PlayerProfileTest = Testing::ProfileFixture;

using Strings = std::vector<std::string>;

} // namespace

// The store is empty here, so these values are the fallbacks for absent keys. Level 1 covers
// experience 0 to 99, hence the goals 0 and 100.
TEST_F(PlayerProfileTest, AFreshInstallStartsWithTheDefaults)
{
    PlayerProfile& profile = StartProfile();
    EXPECT_EQ(profile.PlayerNickname(), "Player");
    EXPECT_EQ(profile.SoftCoins(), 500);
    EXPECT_EQ(profile.HardCoins(), 10);
    EXPECT_EQ(profile.QuestCoins(), 0);
    EXPECT_EQ(profile.PlayerExp(), 0);
    EXPECT_EQ(profile.GetPrevExp(), 0);
    EXPECT_EQ(profile.GetPlayerLevel(), 1);
    EXPECT_EQ(profile.PastGoal(), 0);
    EXPECT_EQ(profile.CurrentGoal(), 100);
    EXPECT_TRUE(GetSettings().GetSoundSetting());
    EXPECT_EQ(GetSettings().GetFrameRateSetting(), FrameRate::Rate30);
    ASSERT_NE(profile.GetKeyRepository(), nullptr);
    EXPECT_EQ(profile.GetKeyRepository()->CommonKeyAmount(), 0);
    EXPECT_EQ(profile.GetKeyRepository()->EpicKeyAmount(), 0);
    // Both lookups have to reach the one component the fixture created, as other code finds the
    // profile through them.
    EXPECT_EQ(PlayerProfile::Instance(), &profile);
    EXPECT_EQ(GetRuntime().FindObjectOfType<PlayerProfile>(), &profile);
}

// Defaults are served without being written. A getter returning 500 soft coins therefore doesn't
// mean that the key "SoftCoins" exists.
TEST_F(PlayerProfileTest, CreationWritesOnlyTheFirstLaunchAndTheExperience)
{
    StartProfile();
    Engine::MemoryKeyValueStore& store = Platform().Store();
    EXPECT_EQ(store.GetString("FirstLaunch"), "1/5/2026 12:00:00 PM");
    EXPECT_TRUE(store.HasKey("Exp"));
    // Streaming the key into each expectation names the one that was written, as the loop would
    // otherwise fail on the same line for all of them.
    for (const char* key : {"PlayerNickname", "SoftCoins", "HardCoins", "QuestCoins", "CommonKey", "EpicKey",
                            "SoundSetting", "FrameRateSetting", "sc", "sw"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
    }
    EXPECT_TRUE(store.IsSaved());
}

// The date is stored as text in the format of the current culture, so the culture is set before
// the profile first writes it, and reading it back in the second run must parse that same format.
TEST_F(PlayerProfileTest, TheFirstLaunchIsKeptAcrossRunsInTheDeviceCulture)
{
    Platform().SetCulture("de-DE");
    StartProfile();
    EXPECT_EQ(Platform().Store().GetString("FirstLaunch"), "05.01.2026 12:00:00");
    StopProfile();
    // Three days pass between the runs, so a profile that overwrote the date would now store
    // 08.01.2026.
    Platform().Clock().AdvanceDays(3);
    PlayerProfile& later = StartProfile();
    EXPECT_EQ(Platform().Store().GetString("FirstLaunch"), "05.01.2026 12:00:00");
    EXPECT_EQ(later.FirstLaunch(), Engine::DateTime::FromParts(2026, 1, 5, 12));
    later.SetFirstLaunch(Engine::DateTime::FromParts(2025, 12, 24, 18, 30, 5));
    EXPECT_EQ(Platform().Store().GetString("FirstLaunch"), "24.12.2025 18:30:05");
    EXPECT_TRUE(Platform().Store().IsSaved());
}

// Loading 650 experience lands on level 4, because 600 <= 650 < 1000. Previous experience is set
// to the loaded value too, so the jump from nothing to level 4 doesn't count as progress and sends
// no analytics event.
TEST_F(PlayerProfileTest, AStoredProfileIsLoadedWithoutAnnouncingALevelUp)
{
    Engine::MemoryKeyValueStore& store = Platform().Store();
    store.SetString("PlayerNickname", "Ghost");
    store.SetInt("Exp", 650);
    store.SetInt("SoftCoins", 12);
    // A stored 0 has to win over the default of 10, which tells a spent balance from an absent
    // key.
    store.SetInt("HardCoins", 0);
    store.SetInt("QuestCoins", 40);
    store.Save();
    PlayerProfile& profile = StartProfile();
    EXPECT_EQ(profile.PlayerNickname(), "Ghost");
    EXPECT_EQ(profile.PlayerExp(), 650);
    EXPECT_EQ(profile.GetPrevExp(), 650);
    EXPECT_EQ(profile.GetPlayerLevel(), 4);
    EXPECT_EQ(profile.PastGoal(), 600);
    EXPECT_EQ(profile.CurrentGoal(), 1000);
    EXPECT_EQ(profile.SoftCoins(), 12);
    EXPECT_EQ(profile.HardCoins(), 0);
    EXPECT_EQ(profile.QuestCoins(), 40);
    EXPECT_TRUE(Platform().Analytics().Events().empty());
}

// The level functions are static and depend on the experience alone, so no fixture or running
// profile is needed. Level n starts at 50 * n * (n - 1): level 4 at 600, level 5 at 1000.
TEST(PlayerLevelTest, LevelsAndGoalsFollowTheFormula)
{
    struct Case {
        int Exp;
        int Level;
        int PrevGoal;
        int NextGoal;
    };
    // Rows come in pairs around the boundaries, the last value of one level and the first of the
    // next. Negative input counts as level 1 with goals 0 and 100. Level 6555 would start at
    // 2148073500, above INT_MAX, so the next goal of level 6554 is INT_MAX itself.
    const Case cases[] = {
        {INT_MIN, 1, 0, 100},
        {-1, 1, 0, 100},
        {0, 1, 0, 100},
        {99, 1, 0, 100},
        {100, 2, 100, 300},
        {299, 2, 100, 300},
        {300, 3, 300, 600},
        {599, 3, 300, 600},
        {600, 4, 600, 1000},
        {999, 4, 600, 1000},
        {1000, 5, 1000, 1500},
        {1499, 5, 1000, 1500},
        {1500, 6, 1500, 2100},
        {5499, 10, 4500, 5500},
        {5500, 11, 5500, 6600},
        {2147418099, 6553, 2146762800, 2147418100},
        {2147418100, 6554, 2147418100, INT_MAX}, // the next level lies beyond any int
        {INT_MAX, 6554, 2147418100, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerProfile::GetLevelByExp(c.Exp), c.Level) << c.Exp;
        EXPECT_EQ(PlayerProfile::GetPrevGoal(c.Exp), c.PrevGoal) << c.Exp;
        EXPECT_EQ(PlayerProfile::GetNextGoal(c.Exp), c.NextGoal) << c.Exp;
    }
}

// Walks every level start that fits an int and looks at both sides of it, so neighbouring levels
// can neither overlap nor leave a gap. ASSERT stops at the first wrong level instead of reporting
// thousands.
TEST(PlayerLevelTest, EveryExperienceBelongsToExactlyOneLevel)
{
    for (int level = 1; level <= 6554; ++level) {
        // The largest start, 50 * 6554 * 6553 = 2147418100, is still 65547 below INT_MAX, so the
        // cast back to int loses nothing.
        const auto start = static_cast<int>(50LL * level * (level - 1));
        ASSERT_EQ(PlayerProfile::GetLevelByExp(start), level);
        ASSERT_EQ(PlayerProfile::GetPrevGoal(start), start);
        // Level 1 starts at 0 and has no level below it to compare with.
        if (start > 0) {
            ASSERT_EQ(PlayerProfile::GetLevelByExp(start - 1), level - 1);
            ASSERT_EQ(PlayerProfile::GetNextGoal(start - 1), start);
        }
    }
}

// Each row gives the delegates in the order they must be raised, level before experience, and the
// levels sent to analytics. Going from 0 to 1000000 gives level 141, which spans 987000 to
// 1001099.
TEST_F(PlayerProfileTest, ExperienceChangesRaiseTheLevelUpOnceThenTheNewExperience)
{
    struct Case {
        int From;
        int To;
        Strings Raised;
        Strings ReportedLevels;
    };
    const Case cases[] = {
        {50, 700, {"level 4", "exp 700"}, {"4"}}, // three levels at once: one announcement
        {50, 99, {"exp 99"}, {}},                 // still level 1
        {50, 100, {"level 2", "exp 100"}, {"2"}}, // the goal itself is the next level
        {700, 50, {"exp 50"}, {}},                // going down announces nothing
        {700, -20, {"exp 0"}, {}},                // stored as 0
        {0, 1000000, {"level 141", "exp 1000000"}, {"141"}},
    };
    PlayerProfile& profile = StartProfile();
    for (const Case& c : cases) {
        // Reaching the starting value may itself raise a level-up, so it comes before the recorder
        // is created and the analytics list is cleared.
        profile.SetPlayerExp(c.From);
        ProfileEvents events(profile);
        Platform().Analytics().Clear();
        profile.SetPlayerExp(c.To);
        EXPECT_EQ(events.Raised(), c.Raised) << c.From << " -> " << c.To;
        Strings reported;
        for (const Engine::AnalyticsEvent& event : Platform().Analytics().Events()) {
            EXPECT_EQ(event.Name, "level_up");
            EXPECT_EQ(event.Parameters.size(), 1u);
            EXPECT_EQ(event.Parameters.at(0).first, "account_level");
            reported.push_back(event.Parameters.at(0).second);
        }
        EXPECT_EQ(reported, c.ReportedLevels);
        // Previous experience is the value before the last actual change. In the final row the
        // profile already holds 0 from the row before, and setting 0 again leaves that intact.
        EXPECT_EQ(profile.GetPrevExp(), c.From);
        EXPECT_EQ(profile.GetPlayerExp(), std::max(c.To, 0));
    }
}

// A handler may read the profile while it is being called, so level, goal and store must be up to
// date before the delegate is raised.
TEST_F(PlayerProfileTest, LevelUpHandlersSeeTheNewLevelAlreadySaved)
{
    PlayerProfile& profile = StartProfile();
    profile.SetPlayerExp(50);
    // The expectations inside the handler prove nothing if it never runs, so this flag is checked
    // at the end.
    bool checked = false;
    profile.OnLevelUpped.Add([&](int level) {
        EXPECT_EQ(level, 4);
        EXPECT_EQ(profile.GetPlayerLevel(), 4);
        EXPECT_EQ(profile.PlayerExp(), 700);
        EXPECT_EQ(profile.CurrentGoal(), 1000);
        EXPECT_TRUE(Platform().Store().IsSaved());
        checked = true;
    });
    profile.SetPlayerExp(700);
    EXPECT_TRUE(checked);
}

// The value is compared after clamping to 0. Of the four calls, only the step from 250 to 0 is a
// change, which gives one event and one save.
TEST_F(PlayerProfileTest, SettingTheSameExperienceRaisesAndWritesNothing)
{
    PlayerProfile& profile = StartProfile();
    profile.SetPlayerExp(250);
    const int saves = Platform().Store().SaveCount();
    ProfileEvents events(profile);
    profile.SetPlayerExp(250);
    profile.IncreaseExp(0);
    profile.SetPlayerExp(0);
    profile.SetPlayerExp(-20); // already 0 once clamped
    EXPECT_EQ(events.Raised(), Strings{"exp 0"});
    EXPECT_EQ(Platform().Store().SaveCount(), saves + 1);
}

// The sum stays within 0 and INT_MAX: 100 - 500 gives 0, and INT_MAX - 5 + 10 gives INT_MAX. The
// store is checked as well, since an unclamped value there would come back at the next start.
TEST_F(PlayerProfileTest, IncreasingExperienceAddsAndSaturates)
{
    struct Case {
        int From;
        int Add;
        int Expected;
    };
    const Case cases[] = {
        {50, 650, 700},
        {700, -100, 600},
        {100, -500, 0},
        {INT_MAX - 5, 10, INT_MAX}, // no wrap to a negative value that would wipe the experience
        {INT_MAX, INT_MAX, INT_MAX},
    };
    PlayerProfile& profile = StartProfile();
    for (const Case& c : cases) {
        profile.SetPlayerExp(c.From);
        profile.IncreaseExp(c.Add);
        EXPECT_EQ(profile.PlayerExp(), c.Expected) << c.From << " + " << c.Add;
        EXPECT_EQ(Platform().Store().GetInt("Exp"), c.Expected);
    }
}

// 2147418100 is where level 6554 begins, and no int reaches level 6555. Experience still grows and
// is announced, but the level stays the same, so no level line appears.
TEST_F(PlayerProfileTest, AtTheHighestLevelMoreExperienceAnnouncesNothing)
{
    PlayerProfile& profile = StartProfile();
    profile.SetPlayerExp(2147418100);
    ProfileEvents events(profile);
    profile.IncreaseExp(1000);
    profile.SetPlayerExp(INT_MAX);
    EXPECT_EQ(events.Raised(), (Strings{"exp 2147419100", "exp 2147483647"}));
    EXPECT_EQ(profile.CurrentGoal(), INT_MAX);
}

// Unlike experience, coins have no floor at 0. A sum outside the int range stops at INT_MAX or
// INT_MIN, so INT_MAX - 3 plus INT_MAX gives INT_MAX, while 10 - 30 simply becomes -20.
TEST_F(PlayerProfileTest, CoinsChangeByTypeAndSaturateAtTheIntegerLimit)
{
    struct Case {
        CoinType Type;
        int Balance;
        int Count;
        int Expected;
    };
    const Case cases[] = {
        {CoinType::Soft, 500, 150, 650},
        {CoinType::Soft, 500, -200, 300},
        {CoinType::Soft, INT_MAX, 1, INT_MAX},
        {CoinType::Hard, INT_MAX - 3, INT_MAX, INT_MAX},
        {CoinType::Quest, INT_MAX, 1, INT_MAX},
        {CoinType::Quest, 10, -30, -20},            // spending is the caller's check
        {CoinType::Hard, INT_MIN + 1, -5, INT_MIN}, // and does not wrap either
    };
    PlayerProfile& profile = StartProfile();
    // These three helpers map a coin type to its getter, setter and store key, so one loop can
    // drive all three balances. Any value other than Soft or Hard falls through to the quest
    // coins.
    const auto balance = [&profile](CoinType type) {
        return type == CoinType::Soft ? profile.SoftCoins()
                                      : (type == CoinType::Hard ? profile.HardCoins() : profile.QuestCoins());
    };
    const auto set = [&profile](CoinType type, int value) {
        type == CoinType::Soft ? profile.SetSoftCoins(value)
                               : (type == CoinType::Hard ? profile.SetHardCoins(value) : profile.SetQuestCoins(value));
    };
    const auto key = [](CoinType type) {
        return type == CoinType::Soft ? "SoftCoins" : (type == CoinType::Hard ? "HardCoins" : "QuestCoins");
    };
    for (const Case& c : cases) {
        const std::string name(Engine::EnumToString(c.Type));
        set(c.Type, c.Balance);
        ProfileEvents events(profile);
        profile.IncreaseCoins(c.Type, c.Count);
        EXPECT_EQ(balance(c.Type), c.Expected) << name << " " << c.Balance << " + " << c.Count;
        EXPECT_EQ(Platform().Store().GetInt(key(c.Type)), c.Expected);
        // The delegate carries the balance before and after, not the amount added. It is raised
        // even when a full balance can't grow, with INT_MAX as both numbers.
        EXPECT_EQ(events.Raised(), Strings{Engine::Format("balance {} {} {}", name, c.Balance, c.Expected)});
    }
}

// Setting a balance to the value it already has still raises the delegate, as the second "balance
// Quest 3 3" shows. Experience and nickname stay silent in that case.
TEST_F(PlayerProfileTest, SettersReplaceOneBalanceAndAnUnknownCoinTypeChangesNothing)
{
    PlayerProfile& profile = StartProfile();
    ProfileEvents events(profile);
    profile.SetSoftCoins(42);
    profile.SetHardCoins(7);
    profile.SetQuestCoins(3);
    profile.SetQuestCoins(3);
    // 9 stands for a coin type the profile doesn't know. It must be logged and leave every balance
    // alone, so the sum stays 42 + 7 + 3 = 52.
    profile.IncreaseCoins(static_cast<CoinType>(9), 100);
    EXPECT_EQ(events.Raised(),
              (Strings{"balance Soft 500 42", "balance Hard 10 7", "balance Quest 0 3", "balance Quest 3 3"}));
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, "coin type 9"));
    EXPECT_EQ(profile.SoftCoins() + profile.HardCoins() + profile.QuestCoins(), 52);
}

// The limit counts UTF-8 characters, so a cut never splits a letter. "Müller-Lüden" is 12
// characters but 14 bytes, and twelve four-byte characters take 48 bytes.
TEST_F(PlayerProfileTest, NicknamesAreCutToTwelveCharactersNotBytes)
{
    struct Case {
        std::string Given;
        std::string Kept;
    };
    const Case cases[] = {
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKL"},
        {"Twelve chars", "Twelve chars"},
        {"Short", "Short"},
        {"Müller-Lüdenscheidt", "Müller-Lüden"},                  // two-byte letters
        {"Александрович", "Александрови"},                        // every letter two bytes
        {"日本語のニックネームです", "日本語のニックネームです"}, // exactly twelve three-byte letters
        {"日本語のニックネームですね", "日本語のニックネームです"},
        {"😀😁😂🤣😃😄😅😆😉😊😋😎😍",
         "😀😁😂🤣😃😄😅😆😉😊😋😎"}, // four-byte characters
        {"abcdefghijk\xC3", "abcdefghijk\xC3"},               // a broken last byte counts as one
        {"", ""},
    };
    PlayerProfile& profile = StartProfile();
    for (const Case& c : cases) {
        // Every row starts from the same other name, since a nickname equal to the current one
        // raises nothing and the event would be missing.
        profile.SetPlayerNickname("Someone");
        ProfileEvents events(profile);
        profile.SetPlayerNickname(c.Given);
        EXPECT_EQ(profile.PlayerNickname(), c.Kept) << c.Given;
        EXPECT_EQ(Platform().Store().GetString("PlayerNickname"), c.Kept);
        EXPECT_EQ(events.Raised(), Strings{"nickname " + c.Kept + " <- Someone"});
    }
}

// The comparison uses the name after the cut to twelve characters, so the longer spelling is no
// change either: no event and no save.
TEST_F(PlayerProfileTest, TheSameNicknameAgainChangesNothing)
{
    PlayerProfile& profile = StartProfile();
    profile.SetPlayerNickname("Wanderer1234");
    const int saves = Platform().Store().SaveCount();
    ProfileEvents events(profile);
    profile.SetPlayerNickname("Wanderer1234");
    profile.SetPlayerNickname("Wanderer12345678"); // the same once cut
    EXPECT_TRUE(events.Raised().empty());
    EXPECT_EQ(Platform().Store().SaveCount(), saves);
}

// The store must be saved at two moments: while each delegate runs, and after each change, which
// also covers the changes that raise no delegate observed here.
TEST_F(PlayerProfileTest, EveryChangeIsSavedBeforeItsDelegateRuns)
{
    PlayerProfile& profile = StartProfile();
    Engine::MemoryKeyValueStore& store = Platform().Store();
    int raised = 0;
    const auto saved = [&] {
        EXPECT_TRUE(store.IsSaved());
        ++raised;
    };
    profile.BalanceChanged.Add([&](CoinType, int, int) { saved(); });
    profile.ExpChanged.Add([&](int) { saved(); });
    profile.OnLevelUpped.Add([&](int) { saved(); });
    // This delegate is static and outlives the test, while the listener refers to local variables.
    // Its token is kept so that it can be removed at the end.
    const Engine::ListenerToken nickname = Development::Events::EventManager::OnPlayerNicknameChanged.Add(
        [&](const std::string&, const std::string&) { saved(); });
    const std::function<void()> changes[] = {
        [&] { profile.SetPlayerNickname("Saved"); },
        [&] { profile.SetPlayerExp(420); },
        [&] { profile.IncreaseExp(10); },
        [&] { profile.IncreaseCoins(CoinType::Soft, 5); },
        [&] { profile.SetHardCoins(3); },
        [&] { profile.SetQuestCoins(8); },
        [&] { profile.GetKeyRepository()->SetCommonKeyAmount(2); },
        [&] { profile.GetKeyRepository()->SetEpicKeyAmount(1); },
        [&] { profile.SetFirstLaunch(Engine::DateTime::FromParts(2025, 1, 1)); },
        [&] { GetSettings().SetSoundSettings(false); },
        [&] { GetSettings().SetFrameRateSettings(FrameRate::Rate60); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(store.IsSaved());
    }
    // One for the nickname, two for 420 experience (level 3 and the experience), one for the 10
    // more, and three for the coins. Keys, first launch and settings add nothing.
    EXPECT_EQ(raised, 7);
    // Whatever was only written but not saved is dropped here, so the values read below are the
    // saved ones: 420 + 10 = 430 experience and 500 + 5 = 505 soft coins.
    store.DiscardUnsaved(); // as if the game were killed now
    EXPECT_EQ(store.GetString("PlayerNickname"), "Saved");
    EXPECT_EQ(store.GetInt("Exp"), 430);
    EXPECT_EQ(store.GetInt("SoftCoins"), 505);
    EXPECT_EQ(store.GetInt("EpicKey"), 1);
    EXPECT_EQ(store.GetInt("FrameRateSetting"), 60);
    Development::Events::EventManager::OnPlayerNicknameChanged.Remove(nickname);
}
