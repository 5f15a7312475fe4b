/*
 * Checks that the stored ladder survives damage and sudden ends of the process. The record lives
 * under the key "CRI" and the time of the last offer under "DRDT"; the tests overwrite them, let
 * the game read them again, and look at the store and the log. An unreadable value is copied to a
 * key with a time stamp, reported once as a warning, and replaced by a fresh start. One test swaps
 * the memory store for a file so that a killed writer leaves real data behind.
 */
#include "tests/game/daily/DailyFixture.h"

#include "tests/support/DamagedData.h"
#include "tests/support/KilledWriter.h"

#include "engine/platform/Services.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/StoredJson.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/daily/DailyRewardUi.h"

#include <gmock/gmock.h>

using namespace Development::Daily;
using Testing::Damage;
using Testing::DamageCase;
using ::testing::ElementsAre;

namespace {

// Coins on both days, so nothing is drawn at random and the ladder's text is known exactly.
constexpr const char* TwoDays = R"([{"Reward":"Coins","RewardType":3,"CoinType":0,"Amount":100},
    {"Reward":"Coins","RewardType":2,"CoinType":1,"Amount":5}])";

// Serves TEST_P and TEST_F alike. GetParam has a value only in the TEST_P tests.
class LadderRecordTest : public Testing::DailyFixture, public ::testing::WithParamInterface<DamageCase> {};

INSTANTIATE_TEST_SUITE_P(EveryDamage, LadderRecordTest, ::testing::ValuesIn(Testing::EveryDamage()),
                         [](const auto& info) { return std::string(info.param.Name); });

// Lists the copies set aside at the fixture's starting time, noon on 5 January 2026. The name
// ending in -2 is looked for as well, so that a second copy made in the same second would not go
// unnoticed.
std::vector<std::string> AsideKeys(const Engine::MemoryKeyValueStore& store)
{
    std::vector<std::string> keys;
    for (const char* candidate : {"CRI.corrupt-20260105-120000", "CRI.corrupt-20260105-120000-2"}) {
        if (store.HasKey(candidate)) {
            keys.emplace_back(candidate);
        }
    }
    return keys;
}

} // namespace

TEST_P(LadderRecordTest, ADamagedRecordIsKeptAsideAndAFreshLadderStarts)
{
    // The day after a good record was written and day 1 collected.
    Start(TwoDays);
    Storage().SetRewardCollectInfo(1, true);
    const std::string good = Platform().Store().GetString("CRI");
    // Valid JSON in a different layout, for the kind of damage where the text parses but is not a
    // record of this version.
    const std::string otherVersion = R"({"version":2,"days":[{"reward":"Coins","amount":100,"collected":true}]})";
    const std::string damaged = Testing::Damaged(good, GetParam().Kind, otherVersion);
    Platform().Store().SetString("CRI", damaged);
    Platform().Store().SetInt("SoftCoins", 1234);
    Platform().Store().Save();
    // Stopping and starting again makes the game read the damaged record as after a restart. The
    // log is cleared in between, so the warnings counted below come from that second start.
    Stop();
    GetLog().Clear();

    Start(TwoDays);
    EXPECT_THAT(Ladder(), ElementsAre("Coins Soft 100", "Coins Hard 5"));
    EXPECT_EQ(Profile().SoftCoins(), 1234); // everything else kept
    if (GetParam().Kind == Damage::Empty) {
        // Blank is how an absent record reads: nothing to keep.
        EXPECT_TRUE(AsideKeys(Platform().Store()).empty());
        EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 0);
        return;
    }
    // Exactly one copy, holding the damaged text unchanged, and one warning that names both keys.
    ASSERT_THAT(AsideKeys(Platform().Store()), ElementsAre("CRI.corrupt-20260105-120000"));
    EXPECT_EQ(Platform().Store().GetString("CRI.corrupt-20260105-120000"), damaged);
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, "Stored key \"CRI\" is damaged"));
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, "kept as \"CRI.corrupt-20260105-120000\""));
}

// The record is well-formed JSON, but its first entry carries Day 2. It is refused as a whole, so
// its Collected mark is lost too and day 1 can be collected again.
TEST_F(LadderRecordTest, ARecordWhoseDaysAreOutOfOrderIsAnotherVersion)
{
    Start(TwoDays);
    Platform().Store().SetString(
        "CRI", R"([{"Reward":{"RewardType":3,"CoinType":0,"Amount":100,"Reward":"Coins"},"Day":2,"Collected":true}])");
    EXPECT_THAT(Ladder(), ElementsAre("Coins Soft 100", "Coins Hard 5"));
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, "day 1 is numbered 2"));
}

// The payment and the collected mark must reach the disk together. Afterwards the number of
// payments is worked out from the coins and compared with the marks on the ladder.
TEST_F(LadderRecordTest, AKillWhileCollectingNeverPaysADayTwiceOrLosesAPaidOne)
{
    Engine::TemporaryFolder folder;
    const auto file = folder.Path() / Engine::SqliteKeyValueStore::FileName;
    // SetStore hands back the store it replaces. The memory store is kept here and put back at the
    // end for the fixture.
    auto memory = Engine::Services::SetStore(std::make_unique<Engine::SqliteKeyValueStore>(file));
    const bool killed = Testing::KillWhileWriting([this](const std::function<void()>& started) {
        Start(TwoDays);
        // The loop has no way out except the kill. Calling started after the first collection
        // ensures that at least one payment is found later.
        for (int collections = 0;; ++collections) {
            OpenMenu().OnCollectButtonClicked();
            Platform().Clock().AdvanceDays(1);
            if (collections == 0) {
                started();
            }
        }
    });
    ASSERT_TRUE(killed);
    // A new store on the same file shows what was really written.
    Engine::Services::SetStore(std::make_unique<Engine::SqliteKeyValueStore>(file));
    Start(TwoDays);
    // Odd collections pay 100 soft coins and even ones 5 hard coins, on top of 500 and 10. With
    // 700 soft and 15 hard coins that is 2 + 1 = 3 collections, so one day of the current ladder
    // must be marked.
    const int collections = (Profile().SoftCoins() - 500) / 100 + (Profile().HardCoins() - 10) / 5;
    int collected = 0;
    for (const std::string& day : Ladder()) {
        collected += day.ends_with("(collected)") ? 1 : 0;
    }
    EXPECT_GE(collections, 1);
    EXPECT_EQ(collected % 2, collections % 2) << collections << " collections paid";
    // Of 3 collections, (3 + 1) / 2 = 2 paid soft coins, so both kinds of payment also came in the
    // right order.
    EXPECT_EQ(Profile().SoftCoins() - 500, 100 * ((collections + 1) / 2));
    Stop();
    Engine::Services::SetStore(std::move(memory));
}

TEST_F(LadderRecordTest, AnOfferTimeThatIsNoDateIsKeptAsideAndTheLadderIsOffered)
{
    Start(TwoDays);
    Platform().Store().SetString("DRDT", "\x01\x02 yesterday-ish");
    // Cleared after the bad value is written, so the single warning belongs to the visit that
    // reads it.
    GetLog().Clear();
    EXPECT_TRUE(OpenMenu().IsLadderShown());
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, "Stored key \"DRDT\" is damaged"));
    EXPECT_EQ(Platform().Store().GetString("DRDT.corrupt-20260105-120000"), "\x01\x02 yesterday-ish");
    EXPECT_EQ(Platform().Store().GetString("DRDT"), "1/5/2026 12:00:00 PM"); // the offer
}
