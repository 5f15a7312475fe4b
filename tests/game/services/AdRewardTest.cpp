/*
 * Tests the advertisement rewards: a wait per currency that cycles through three slots, the coins
 * paid, and characters unlocked by a number of advertisements. WatchAds opens an advertisement,
 * Finish on the test platform reports its result, and the job that pays runs only in the next
 * Step, so a test needs all three in that order. The next slot lives in the key-value store and
 * the times in an XML file, which is why both outlast a closed menu. The last tests damage that
 * file or kill its writer.
 */
#include "tests/game/services/ServicesFixture.h"

#include "tests/support/DamagedData.h"
#include "tests/support/KilledWriter.h"

#include "engine/platform/Services.h"
#include "game/profile/CharacterService.h"
#include "game/services/AdsCharacterUnlock.h"
#include "game/services/AdsCountdown.h"
#include "game/services/WatchAdsDateTime.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace Development::Services;
using Development::CharacterName;
using Development::CoinType;
using Testing::DamageCase;

namespace {

class AdRewardTest : public Testing::ServicesFixture {
public:
    int Slot(CoinType coin)
    {
        // The stored number is the slot the next advertisement will use; with nothing stored it is
        // 1.
        return Platform().Store().GetInt(coin == CoinType::Soft ? "SoftCoinsForAds" : "HardCoinsForAds", 1);
    }
    std::filesystem::path TimesFile() { return Platform().DataPath() / "WatchAdsDateTime.xml"; }

    // Watches one advertisement of the currency through the service.
    void Watch(AdsDateTimeManager& manager, CoinType coin)
    {
        ASSERT_TRUE(manager.WatchAds(coin));
        Platform().Ads().Finish(Engine::AdResult::Watched);
        Step(); // the job runs in the queue's per-frame drain
    }
};

} // namespace

TEST_F(AdRewardTest, AFreshInstallationWaitsOneSlotOneDelayForEachCurrency)
{
    AdsDateTimeManager& manager = OpenMenu();
    EXPECT_FALSE(manager.IsAvailable(CoinType::Soft));
    EXPECT_FALSE(manager.IsAvailable(CoinType::Hard));
    EXPECT_EQ(manager.CountdownText(CoinType::Soft), "00:01:00");
    EXPECT_EQ(manager.CountdownText(CoinType::Hard), "00:05:00");
    EXPECT_FALSE(manager.WatchAds(CoinType::Soft));
    EXPECT_TRUE(std::filesystem::exists(TimesFile()));
    Platform().Clock().AdvanceSeconds(60);
    EXPECT_TRUE(manager.IsAvailable(CoinType::Soft));
    EXPECT_EQ(manager.CountdownText(CoinType::Soft), "00:00:00");
}

TEST_F(AdRewardTest, TheWaitsFollowTheThreeSlotsAndEachAdvertisementPays)
{
    AdsDateTimeManager& manager = OpenMenu();
    std::vector<std::string> waits;
    for (int i = 0; i < 4; ++i) {
        Platform().Clock().AdvanceSeconds(manager.SecondsLeft(CoinType::Soft));
        Watch(manager, CoinType::Soft);
        waits.push_back(manager.CountdownText(CoinType::Soft));
    }
    // Each wait is the delay of the slot just used: slots 1, 2, 3 give one minute, five minutes,
    // one hour, and the fourth advertisement is slot 1 again, which leaves slot 2 next.
    EXPECT_THAT(waits, ::testing::ElementsAre("00:01:00", "00:05:00", "01:00:00", "00:01:00"));
    EXPECT_EQ(Slot(CoinType::Soft), 2);
    EXPECT_EQ(Profile().SoftCoins(), 500 + 4 * 100);
    EXPECT_EQ(Slot(CoinType::Hard), 1); // each currency keeps its own cycle
    EXPECT_EQ(manager.RewardLabel(CoinType::Hard), "+5");
}

TEST_F(AdRewardTest, WatchingInSlotThreeWaitsItsDelayAndGoesBackToSlotOne)
{
    Platform().Store().SetInt("HardCoinsForAds", 3);
    AdsDateTimeManager& manager = OpenMenu();
    // A day outlasts the wait that a fresh times file begins with, whichever slot is stored.
    Platform().Clock().AdvanceDays(1);
    Watch(manager, CoinType::Hard);
    EXPECT_EQ(Slot(CoinType::Hard), 1);
    EXPECT_EQ(manager.CountdownText(CoinType::Hard), "02:00:00");
    EXPECT_EQ(Profile().HardCoins(), 15);
}

TEST_F(AdRewardTest, ADismissedAdvertisementPaysNothingAndMovesNoTimer)
{
    AdsDateTimeManager& manager = OpenMenu();
    Platform().Clock().AdvanceSeconds(60);
    ASSERT_TRUE(manager.WatchAds(CoinType::Soft));
    EXPECT_FALSE(manager.WatchAds(CoinType::Soft)); // one shows already
    Platform().Ads().Finish(Engine::AdResult::Dismissed);
    Step();
    // The clock has not moved, so still being available shows that no new wait was started.
    EXPECT_TRUE(manager.IsAvailable(CoinType::Soft));
    EXPECT_EQ(Profile().SoftCoins(), 500);
    EXPECT_EQ(Slot(CoinType::Soft), 1);
}

TEST_F(AdRewardTest, AWatchedAdvertisementReportedAfterTheMenuWasLeftIsStillPaidAndTimed)
{
    AdsDateTimeManager& manager = OpenMenu();
    Platform().Clock().AdvanceSeconds(60);
    ASSERT_TRUE(manager.WatchAds(CoinType::Soft));
    // The manager reference is not used after this; the payment has to arrive without an open
    // menu.
    CloseMenu();
    Platform().Ads().Finish(Engine::AdResult::Watched);
    Step();
    EXPECT_EQ(Profile().SoftCoins(), 600);
    EXPECT_EQ(OpenMenu().CountdownText(CoinType::Soft), "00:01:00");
}

TEST_F(AdRewardTest, ACountdownOverADayShowsAllItsHours)
{
    EXPECT_EQ(AdsCountdown(25 * 3600.0), "25:00:00");
    EXPECT_EQ(AdsCountdown(100 * 3600.0 + 61), "100:01:01");
    // A part of a second rounds up, 3599.2 to 3600, so the text does not reach zero while time is
    // left; negative time is held at zero.
    EXPECT_EQ(AdsCountdown(3599.2), "01:00:00");
    EXPECT_EQ(AdsCountdown(-5), "00:00:00");
}

TEST_F(AdRewardTest, AnAdvertisementOnlyCharacterUnlocksOnItsLastAdvertisementAndStaysUnlocked)
{
    EXPECT_FALSE(AdsCharacterUnlock::OnAdsWatchedJob(CharacterName::Kimbo, 3));
    EXPECT_FALSE(AdsCharacterUnlock::OnAdsWatchedJob(CharacterName::Kimbo, 3));
    EXPECT_EQ(AdsCharacterUnlock::ProgressText(CharacterName::Kimbo, 3), "2/3");
    EXPECT_FALSE(Development::Profile::CharacterService::IsCharacterInProfile(CharacterName::Kimbo));
    EXPECT_TRUE(AdsCharacterUnlock::OnAdsWatchedJob(CharacterName::Kimbo, 3));
    EXPECT_TRUE(Development::Profile::CharacterService::IsCharacterInProfile(CharacterName::Kimbo));
    // The count still rises to 4, but true is returned only by the call that unlocks, and Kimbo is
    // already in the profile.
    EXPECT_FALSE(AdsCharacterUnlock::OnAdsWatchedJob(CharacterName::Kimbo, 3));
    EXPECT_TRUE(Development::Profile::CharacterService::IsCharacterInProfile(CharacterName::Kimbo));
    EXPECT_EQ(Platform().Store().GetInt("AdsProg_Kimbo"), 4);
}

TEST_F(AdRewardTest, AProgressPastALoweredCountUnlocks)
{
    Platform().Store().SetInt("AdsProg_Rob", 5);
    // 5 becomes 6 against a needed 2, so the comparison has to be at least and not equal.
    EXPECT_TRUE(AdsCharacterUnlock::OnAdsWatchedJob(CharacterName::Rob, 2));
    EXPECT_TRUE(Development::Profile::CharacterService::IsCharacterInProfile(CharacterName::Rob));
}

TEST_F(AdRewardTest, TheUnlockAdvertisementGoesThroughTheService)
{
    Platform().Store().SetInt("AdsProg_Frank", 1);
    ASSERT_TRUE(AdsCharacterUnlock::WatchAds(CharacterName::Frank, 2));
    EXPECT_THAT(Platform().Ads().Placements(), ::testing::ElementsAre("character_Frank"));
    Platform().Ads().Finish(Engine::AdResult::Watched);
    EXPECT_EQ(AdsCharacterUnlock::Progress(CharacterName::Frank), 1); // not before the main thread's turn
    Step();
    EXPECT_TRUE(Development::Profile::CharacterService::IsCharacterInProfile(CharacterName::Frank));
}

namespace {

class AdTimesFileTest : public AdRewardTest, public ::testing::WithParamInterface<DamageCase> {};

INSTANTIATE_TEST_SUITE_P(EveryDamage, AdTimesFileTest, ::testing::ValuesIn(Testing::EveryDamage()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

TEST_P(AdTimesFileTest, ADamagedFileIsKeptAsideAndTheTimersStartAfresh)
{
    AdsDateTimeManager& manager = OpenMenu();
    Platform().Clock().AdvanceSeconds(60);
    Watch(manager, CoinType::Soft);
    CloseMenu();
    std::ifstream in(TimesFile());
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The replacement is well-formed XML, so it must be rejected for its content and not its
    // syntax.
    const std::string damaged = Testing::Damaged(
        good, GetParam().Kind, R"(<?xml version="1.0"?><AdTimes version="2"><Soft>soon</Soft></AdTimes>)");
    // The temporary stream closes at the end of this statement, so the whole text is in the file
    // before the menu opens again.
    std::ofstream(TimesFile(), std::ios::trunc | std::ios::binary) << damaged;
    GetLog().Clear();

    AdsDateTimeManager& again = OpenMenu();
    // An empty file is damaged too: unlike the meter's rows, no kind of damage passes without a
    // warning.
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 1);
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, "WatchAdsDateTime.xml is damaged"));
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Platform().DataPath())) {
        aside += entry.path().filename().string().starts_with("WatchAdsDateTime.xml.corrupt-") ? 1 : 0;
    }
    EXPECT_EQ(aside, 1);
    // Slot 2 is next for soft coins, so afresh means one slot-2 wait.
    EXPECT_EQ(again.CountdownText(CoinType::Soft), "00:05:00");
    // Same text by different routes: soft coins wait slot 2's five minutes, hard coins still stand
    // at slot 1, whose delay is also five.
    EXPECT_EQ(again.CountdownText(CoinType::Hard), "00:05:00");
    EXPECT_EQ(Profile().SoftCoins(), 600); // everything else kept
}

TEST_F(AdRewardTest, AKillWhileTheTimesAreSavedLeavesAWholeFile)
{
    OpenMenu();
    const bool killed = Testing::KillWhileWriting([this](const std::function<void()>& started) {
        for (int round = 0;; ++round) {
            // Moving the clock makes each save write new times, and alternating the currency
            // changes both of them in turn.
            Platform().Clock().AdvanceDays(1);
            AdsDateTimeManager::OnAdsWatchedJob(round % 2 == 0 ? CoinType::Soft : CoinType::Hard);
            if (round == 0) {
                started();
            }
        }
    });
    ASSERT_TRUE(killed);
    std::ifstream in(TimesFile());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Parse throws on a damaged file. Which round was saved last is open; only a half-written file
    // fails.
    EXPECT_NO_THROW(WatchAdsDateTime::Parse(text, "WatchAdsDateTime.xml")) << text;
}
