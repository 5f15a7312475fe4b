/*
 * Checks the daily reward ladder from its configuration to the coins, keys and weapons it pays. A
 * test calls Start with a ladder in JSON, or with none for the built-in seven days, moves the
 * platform clock, and opens the menu panel that offers the current day. Collecting pays and marks
 * that day, and after the last one a new ladder is built. Ladder() gives the stored days as text,
 * which lets a test compare a whole ladder at once. Character and weapon days are drawn at random,
 * so tests fix the outcome through what the player owns or check only the kind of reward.
 */
#include "tests/game/daily/DailyFixture.h"

#include "engine/platform/Services.h"
#include "game/daily/DailyRewardUi.h"
#include "game/profile/KeyRepository.h"
#include "game/profile/WeaponService.h"

#include <gmock/gmock.h>

using namespace Development::Daily;
using Testing::DailyFixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Three days: 100 soft coins, a weapon day, 5 hard coins.
constexpr const char* ThreeDays = R"([{"Reward":"Coins","RewardType":3,"CoinType":0,"Amount":100},
    {"Reward":"Weapon","RewardType":1,"WeaponName":"Coach"},
    {"Reward":"Coins","RewardType":2,"CoinType":1,"Amount":5}])";

// The weapons a weapon day can draw, in the comma-separated form that Own takes. Owning them all
// leaves nothing to draw.
std::string AllWeapons()
{
    return "Big Boy,Coach,Wesson,Tesla,Typer,Quadzooka,Siege,Rowdy,Colorado,Destroyer,Pyromancer,Rang,Ruken,Harpoon";
}

class DailyRewardTest : public DailyFixture {
public:
    void NextDay(int days = 1) { Platform().Clock().AdvanceDays(days); }
    // Goes through one visit: opens the menu, expects the ladder to be offered, and collects. It
    // returns the day number read before the click, because collecting can move the ladder on.
    // Calling it twice on one date fails, as the second visit offers nothing.
    int Collect()
    {
        DailyRewardUi& panel = OpenMenu();
        EXPECT_TRUE(panel.IsLadderShown());
        const int day = panel.GetCurrDay();
        panel.OnCollectButtonClicked();
        return day;
    }
};

} // namespace

// Owning everything except Jack and Harpoon leaves one possible result for each random day, so the
// whole ladder can be compared exactly.
TEST_F(DailyRewardTest, AFreshLadderDrawsItsCharacterAndWeaponDaysAmongWhatIsNotOwned)
{
    Own("Bob,Mabel,Maria,Victor,Ray,Pepper", "Big Boy,Coach,Wesson,Tesla,Typer,Quadzooka,Siege,Rowdy,Colorado,"
                                             "Destroyer,Pyromancer,Rang,Ruken");
    Start();
    EXPECT_THAT(Ladder(), ElementsAre("Coins Soft 200", "Key Common", "Coins Hard 20", "Weapon Harpoon",
                                      "Coins Soft 500", "Key Epic", "Character Jack"));
}

TEST_F(DailyRewardTest, WithNothingLeftToDrawACharacterOrWeaponDayBecomes100HardCoins)
{
    // Frank, Kimbo and Rob never come as daily rewards.
    Own("Bob,Mabel,Maria,Victor,Ray,Pepper,Jack", AllWeapons());
    Start();
    EXPECT_THAT(Ladder(), ElementsAre("Coins Soft 200", "Key Common", "Coins Hard 20", "Coins Hard 100",
                                      "Coins Soft 500", "Key Epic", "Coins Hard 100"));
}

// Visits on the first, third and sixth date are days 1, 2 and 3. Skipped dates neither use up a
// day nor start the ladder again.
TEST_F(DailyRewardTest, DaysAreCountedByCollectionsNotByDates)
{
    Start(ThreeDays);
    EXPECT_EQ(Collect(), 1);
    NextDay(); // Tuesday: no visit
    NextDay();
    EXPECT_EQ(Collect(), 2);
    NextDay(3);
    DailyRewardUi& panel = OpenMenu();
    EXPECT_EQ(panel.GetCurrDay(), 3);
    // The 500 coins of a new profile and the 100 of day 1. Day 2 paid a weapon and day 3 is not
    // collected yet.
    EXPECT_EQ(Profile().SoftCoins(), 600);
}

// The date decides, not the time since the last offer: the clock starts at noon, and the second
// offer comes a little over twelve hours later.
TEST_F(DailyRewardTest, TheLadderIsOfferedOnlyAtTheFirstMenuVisitOfADay)
{
    Start(ThreeDays);
    EXPECT_TRUE(OpenMenu().IsLadderShown());
    EXPECT_FALSE(OpenMenu().IsLadderShown());
    Platform().Clock().AdvanceSeconds(11.9 * 3600); // 23:54 the same day
    EXPECT_FALSE(OpenMenu().IsLadderShown());
    Platform().Clock().AdvanceSeconds(600); // 00:04 the next day
    EXPECT_TRUE(OpenMenu().IsLadderShown());
    // Nothing was collected on the first date, so the second one still offers day 1.
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Info, "Daily reward: day 1 of 3 is offered"));
}

// The offer time may be stored only once the ladder has really been shown. If opening the menu
// were enough, a quick visit would use up the offer for that day.
TEST_F(DailyRewardTest, AVisitShorterThanTheDelayOffersNothing)
{
    Start(ThreeDays);
    Engine::SceneObject& menu = GetRuntime().CreateObject("DailyReward");
    menu.AddComponent<DailyRewardUi>();
    // Stops half a second before the panel would show the ladder.
    StepSeconds(DailyRewardUi::ShowDelay - 0.5f);
    GetRuntime().Destroy(menu); // off to a match
    Step();
    // MinValue stands for an offer time that was never written.
    EXPECT_EQ(DailyRewardRepository::DailyRewardDisplayedTime(), Engine::DateTime::MinValue());
    EXPECT_TRUE(OpenMenu().IsLadderShown());
}

// The fourth visit finds a new ladder of the same shape with day 1 outlined. Payments made so far
// are 100 soft and 5 hard coins on top of the starting 500 and 10, so building the new ladder must
// pay nothing.
TEST_F(DailyRewardTest, CollectingTheLastDayStartsAFreshLadderAtDayOne)
{
    Start(ThreeDays);
    for (int day = 1; day <= 3; ++day) {
        EXPECT_EQ(Collect(), day);
        NextDay();
    }
    DailyRewardUi& panel = OpenMenu();
    ASSERT_EQ(panel.Cards().size(), 3u);
    EXPECT_EQ(panel.GetCurrDay(), 1);
    EXPECT_TRUE(panel.Cards()[0]->IsOutlined());
    EXPECT_FALSE(panel.Cards()[1]->IsOutlined());
    // The weapon day drawn again, among the weapons still not owned.
    EXPECT_THAT(Ladder(), ElementsAre("Coins Soft 100", ::testing::StartsWith("Weapon "), "Coins Hard 5"));
    // Cuts the prefix off "Weapon <name>" to get the bare name for the lookup in the profile.
    const std::string weapon = Ladder()[1].substr(std::string("Weapon ").size());
    EXPECT_FALSE(Development::Profile::WeaponService::IsWeaponInProfile(weapon)) << weapon;
    EXPECT_EQ(Profile().SoftCoins(), 600);
    EXPECT_EQ(Profile().HardCoins(), 15);
}

TEST_F(DailyRewardTest, TheCardsShowTheDaysTheirRewardsAndWhatIsCollected)
{
    Start();
    Collect();
    NextDay();
    DailyRewardUi& panel = OpenMenu();
    ASSERT_EQ(panel.Cards().size(), 7u);
    const DailyRewardCardUi& first = *panel.Cards()[0];
    EXPECT_EQ(first.DayLabel(), "Day 1");
    EXPECT_EQ(first.AmountLabel(), "200");
    EXPECT_EQ(first.CoinSprite(), "Icons/SoftCoin");
    EXPECT_TRUE(first.IsCollected());
    EXPECT_FALSE(first.IsOutlined());
    EXPECT_EQ(panel.Cards()[1]->AmountLabel(), "Common key");
    EXPECT_TRUE(panel.Cards()[1]->IsOutlined());
    EXPECT_EQ(panel.Cards()[5]->AmountLabel(), "Epic key");
    EXPECT_EQ(panel.Cards()[5]->CoinSprite(), "");
    // Day 7 is a drawn character, so only the folder at the start of the sprite path is known;
    // rfind from position 0 tests for that prefix.
    EXPECT_EQ(panel.Cards()[6]->Sprite().rfind("Characters/", 0), 0u);
}

TEST_F(DailyRewardTest, AKeyDayAddsExactlyOneKey)
{
    Start(R"([{"Reward":"Key","RewardType":4,"KeyType":1},{"Reward":"Key","RewardType":5,"KeyType":0}])");
    // The Epic key is added to the 2 already there, giving 3, which would catch a payment that
    // overwrites the amount.
    Profile().GetKeyRepository()->SetEpicKeyAmount(2);
    Collect();
    NextDay();
    Collect();
    EXPECT_EQ(Profile().GetKeyRepository()->EpicKeyAmount(), 3);
    EXPECT_EQ(Profile().GetKeyRepository()->CommonKeyAmount(), 1);
}

// Days not collected yet are checked against the player's possessions when the ladder is read, so
// a reward bought elsewhere is replaced. A collected day is left alone, although its weapon is now
// owned too.
TEST_F(DailyRewardTest, ADayOwnedSinceTheLadderWasBuiltIsDrawnAgainButACollectedDayKeepsWhatItPaid)
{
    Start(R"([{"Reward":"Weapon","RewardType":1,"WeaponName":"Coach"},
              {"Reward":"Weapon","RewardType":1,"WeaponName":"Coach"}])");
    Collect();
    const std::vector<std::string> before = Ladder();
    ASSERT_EQ(before.size(), 2u);
    // Keeps the text of the paid reward without its mark, so that it can be compared after the
    // redraw.
    const std::string paid = before[0].substr(0, before[0].find(" (collected)"));
    const std::string second = before[1].substr(std::string("Weapon ").size());
    EXPECT_TRUE(Storage().GetRewardCollectInfos()[0].Collected);
    // The second day's weapon is bought in the shop.
    Own("Bob,Mabel", Platform().Store().GetString("BoughtWeapons") + "," + second);
    const std::vector<std::string> after = Ladder();
    EXPECT_EQ(after[0], paid + " (collected)");
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(after[1].rfind("Weapon ", 0), 0u) << after[1];
    // With no weapon left, the open day turns into 100 hard coins, while the collected day still
    // names its weapon.
    Own("Bob,Mabel", AllWeapons());
    EXPECT_THAT(Ladder(), ElementsAre(paid + " (collected)", "Coins Hard 100"));
}

// The ladder in progress keeps its days when a new configuration arrives; otherwise a player
// halfway through could lose days or see others instead.
TEST_F(DailyRewardTest, ANewRemoteLadderTakesEffectWithTheNextFreshLadder)
{
    Start(ThreeDays);
    Collect();
    Platform().RemoteConfig().Set(DailyRewardRepository::DailyRewardsKey,
                                  R"([{"Reward":"Coins","RewardType":3,"CoinType":0,"Amount":7}])");
    Repository().RemoteSettingsOnCompleted(true, true, 0);
    EXPECT_THAT(Ladder(), ElementsAre("Coins Soft 100 (collected)", ::testing::StartsWith("Weapon "), "Coins Hard 5"));
    // Collects days 2 and 3 to finish the old ladder. The new one is there right after the last
    // collection, without waiting for the next date.
    for (int i = 0; i < 2; ++i) {
        NextDay();
        Collect();
    }
    EXPECT_THAT(Ladder(), ElementsAre("Coins Soft 7"));
}

TEST_F(DailyRewardTest, ARemoteValueThatIsNoLadderChangesNothing)
{
    Start(ThreeDays);
    // An empty list, an object in place of a list, a negative amount and text that is no JSON at
    // all. One bad entry is enough to refuse the whole value.
    for (const char* bad :
         {"[]", "{\"Reward\":\"Coins\"}", "[{\"Reward\":\"Coins\",\"CoinType\":0,\"Amount\":-1}]", "not json"}) {
        Platform().RemoteConfig().Set(DailyRewardRepository::DailyRewardsKey, bad);
        Repository().RemoteSettingsOnCompleted(true, true, 0);
        EXPECT_EQ(Repository().DailyRewards().size(), 3u) << bad;
    }
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning,
                                  "Remote value \"Config_DailyReward_dailyRewards\" is not a daily ladder"));
}
