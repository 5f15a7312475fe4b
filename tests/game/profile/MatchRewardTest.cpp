/*
 * Checks how a finished match becomes coins and experience, from the bare formula to the animated
 * count on the reward screen. The formula tests call MatchReward and RewardManager directly on
 * tables of cases. The others start a profile and then a reward manager, leave a prepared room and
 * read the result from the profile, the store, the log or the analytics. The manager keeps the
 * last reward, which the multiplied offer and the count-up both build on, so each of them depends
 * on a match having been left first.
 */
#include "tests/game/profile/EconomyFixture.h"

#include "engine/core/Format.h"
#include "game/profile/MatchReward.h"
#include "game/profile/RewardCountUp.h"
#include "game/profile/RewardManager.h"

#include <climits>

using Development::RoomMode;
using Development::Profile::MatchReward;
using Development::Profile::PlayerMatchResult;
using Development::Profile::PlayerProfile;
using Development::Profile::RewardAmount;
using Development::Profile::RewardCountUp;
using Development::Profile::RewardManager;

namespace {

// Adds the reward manager to the economy fixture. It has to exist before a room is left, since it
// is the one that pays.
class MatchRewardTest : public Testing::EconomyFixture {
public:
    RewardManager& StartRewards() { return Make<RewardManager>("RewardManager"); }
};

// One band of levels, both ends included, that shares the same bonus.
struct BonusCase {
    int FirstLevel;
    int LastLevel;
    int Bonus;
};

// One row of the reward table: what the match was like, then the coins and experience it must pay.
// What is printed when the row fails.
struct RewardCase {
    const char* What;
    RoomMode Mode;
    bool Started;
    int Kills;
    int Level;
    float Lifetime;
    int Coins;
    int Exp;
};

} // namespace

TEST(MatchRewardFormulaTest, TheLevelBonusIsTheLevelOverTenRoundedHalfToEven)
{
    // The bands are uneven because halves go to the even number: 5 / 10 = 0.5 gives 0, 15 / 10 =
    // 1.5 gives 2, 25 / 10 = 2.5 also gives 2, and 35 / 10 = 3.5 gives 4.
    const BonusCase cases[] = {{1, 5, 0}, {6, 14, 1}, {15, 25, 2}, {26, 34, 3}, {35, 45, 4}, {46, 54, 5}};
    for (const BonusCase& c : cases) {
        for (int level = c.FirstLevel; level <= c.LastLevel; ++level) {
            EXPECT_EQ(MatchReward::LevelBonus(level), c.Bonus) << "level " << level;
        }
    }
}

// Rewards by mode, place, kills and level: the place and the mode never change the pay.
TEST(MatchRewardFormulaTest, RewardsFollowKillsLevelAndTimeAlone)
{
    // Each kill is worth 30 coins and 10 experience, times one plus the level bonus, and the
    // rounded seconds are added to the coins. Level 6 has bonus 1, so 3 kills in 120 s give 3 * 30
    // * 2 + 120 = 300 coins and 3 * 10 * 2 = 60 experience. A match that did not start pays
    // nothing despite its 3 seconds, and sums too large for an int stop at INT_MAX instead of
    // wrapping.
    const RewardCase cases[] = {
        {"level 5, 3 kills, 95.5 s (rounds to the even 96)", RoomMode::Deathmatch, true, 3, 5, 95.5f, 186, 30},
        {"level 6, 3 kills, 120 s", RoomMode::Deathmatch, true, 3, 6, 120.0f, 300, 60},
        {"level 15 counts as bonus 2", RoomMode::Deathmatch, true, 2, 15, 60.0f, 240, 60},
        {"level 25 counts as bonus 2", RoomMode::Deathmatch, true, 2, 25, 60.0f, 240, 60},
        {"level 35 counts as bonus 4", RoomMode::Deathmatch, true, 1, 35, 10.0f, 160, 50},
        {"0 kills: coins are the seconds survived", RoomMode::Deathmatch, true, 0, 9, 42.4f, 42, 0},
        {"96.5 s rounds to the even 96", RoomMode::Deathmatch, true, 0, 1, 96.5f, 96, 0},
        {"Battle Royale winner, level 12, 7 kills", RoomMode::BattleRoyale, true, 7, 12, 301.0f, 721, 140},
        {"Battle Royale, killed early with the same values", RoomMode::BattleRoyale, true, 7, 12, 301.0f, 721, 140},
        {"left during the countdown", RoomMode::BattleRoyale, false, 0, 1, 3.0f, 0, 0},
        {"an enormous match holds at the limit", RoomMode::Deathmatch, true, INT_MAX, 100, 10.0f, INT_MAX, INT_MAX},
    };
    for (const RewardCase& c : cases) {
        // A fresh result for each row keeps one case's values out of the next.
        PlayerMatchResult result;
        result.Mode = c.Mode;
        result.MatchStarted = c.Started;
        result.Kills = c.Kills;
        result.Level = c.Level;
        result.Lifetime = c.Lifetime;
        EXPECT_EQ(MatchReward::For(result), (RewardAmount{c.Coins, c.Exp})) << c.What;
    }
}

TEST(MatchRewardFormulaTest, TheOfferedMultiplierFallsWithTheCoins)
{
    // The pairs sit on both sides of each step: up to 200 coins the multiplier is 4, from 201 to
    // 300 it is 3, and from 301 on it is 2.
    const std::pair<int, int> cases[] = {{0, 4}, {186, 4}, {200, 4}, {201, 3}, {300, 3}, {301, 2}, {5000, 2}};
    for (const auto& [coins, multiplier] : cases) {
        EXPECT_EQ(RewardManager::RewardMultiplierFor(coins), multiplier) << coins;
    }
}

TEST_F(MatchRewardTest, LeavingPaysCoinsAndExperienceInOneSaveThenAnnouncesThem)
{
    PlayerProfile& profile = StartProfile();
    profile.SetPlayerExp(90);
    StartRewards();
    Engine::MemoryKeyValueStore& store = Platform().Store();
    // Setting up the profile may already have saved, so the saves are counted from here.
    const int savesBefore = store.SaveCount();
    std::vector<std::string> seen;
    profile.BalanceChanged.Add([&](Development::CoinType, int, int value) {
        // Listeners run after the save: both values are already kept.
        seen.push_back(Engine::Format("coins {} saved {} exp {}", value, store.IsSaved(), store.GetInt("Exp")));
    });
    profile.OnLevelUpped.Add([&](int level) { seen.push_back(Engine::Format("level {}", level)); });

    // The 5 is the level reached inside the match, with bonus 0: 96 + 3 * 30 = 186 coins and 30
    // experience. The account level is separate and rises to 2 as the experience goes from 90 to
    // 120.
    LeaveMatch(StartedRoom(RoomMode::Deathmatch, 3, 5, 95.5f));

    EXPECT_EQ(profile.SoftCoins(), 686);
    EXPECT_EQ(profile.PlayerExp(), 120);
    EXPECT_EQ(store.GetInt("SoftCoins"), 686);
    EXPECT_EQ(store.GetInt("Exp"), 120);
    EXPECT_EQ(store.SaveCount(), savesBefore + 1);
    // The order matters as well as the content: the balance is announced first, with the new
    // experience already stored, and the level-up follows.
    EXPECT_EQ(seen, (std::vector<std::string>{"coins 686 saved true exp 120", "level 2"}));
    const auto& events = Platform().Analytics().Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().Name, "soft_currency");
    // The account level is already 2 here, so the event is built after the experience has been
    // added.
    EXPECT_EQ(events.back().Parameters,
              (Engine::AnalyticsParameters{
                  {"account_level", "2"}, {"category", "reward"}, {"item_id", "battle_finish"}, {"value", "186"}}));
}

TEST_F(MatchRewardTest, AMatchIsPaidOnceHoweverOftenItIsLeft)
{
    PlayerProfile& profile = StartProfile();
    RewardManager& rewards = StartRewards();
    Development::Match::Room* room = StartedRoom(RoomMode::BattleRoyale, 2, 1, 30.0f);
    LeaveMatch(room, "normal");
    // The same room is left again with another result. The first leave paid 30 + 2 * 30 = 90
    // coins, and the second must change neither the balance nor the last reward.
    LeaveMatch(room, "leave");
    EXPECT_EQ(profile.SoftCoins(), 590);
    EXPECT_EQ(profile.PlayerExp(), 20);
    EXPECT_EQ(rewards.LastReward(), (RewardAmount{90, 20}));

    LeaveMatch(StartedRoom(RoomMode::BattleRoyale, 1, 1, 10.0f)); // the next match pays again
    EXPECT_EQ(profile.SoftCoins(), 630);
}

TEST_F(MatchRewardTest, LeavingDuringTheCountdownPaysNothingAndLeavesNoStaleReward)
{
    PlayerProfile& profile = StartProfile();
    RewardManager& rewards = StartRewards();
    LeaveMatch(StartedRoom(RoomMode::Deathmatch, 4, 1, 50.0f));
    ASSERT_EQ(rewards.LastReward(), (RewardAmount{170, 40}));
    const int saves = Platform().Store().SaveCount();

    // MatchStarted keeps its default, which is what makes this a room left during the countdown.
    PlayerMatchResult countdown;
    countdown.Mode = RoomMode::Deathmatch;
    LeaveMatch(MakeRoom(countdown), "leave");

    // The unpaid match replaces the earlier 170 coins with an empty reward, so the offer cannot
    // multiply a match that came before.
    EXPECT_EQ(rewards.LastReward(), RewardAmount{});
    EXPECT_EQ(profile.SoftCoins(), 670);
    EXPECT_EQ(profile.PlayerExp(), 40);
    EXPECT_EQ(Platform().Store().SaveCount(), saves);
    EXPECT_FALSE(rewards.MultiplyLastReward(4)); // nothing to multiply
}

TEST_F(MatchRewardTest, TheAdvertisementOfferPaysTheMultipleOnceAndOnlyForThisMatch)
{
    PlayerProfile& profile = StartProfile();
    RewardManager& rewards = StartRewards();
    LeaveMatch(StartedRoom(RoomMode::Deathmatch, 3, 6, 120.0f));
    ASSERT_EQ(rewards.LastReward(), (RewardAmount{300, 60}));
    ASSERT_EQ(RewardManager::RewardMultiplierFor(300), 3);
    // The multiplier has to be the one offered for these coins: 300 coins allow 3, so 5 is refused
    // and nothing is paid.
    EXPECT_FALSE(rewards.MultiplyLastReward(5));
    EXPECT_TRUE(rewards.MultiplyLastReward(3));
    // The first payment counts as one share of the multiple, so the offer adds two more: 600 coins
    // and 120 experience.
    EXPECT_EQ(profile.SoftCoins(), 500 + 300 + 600);
    EXPECT_EQ(profile.PlayerExp(), 60 + 120);
    EXPECT_FALSE(rewards.MultiplyLastReward(3));
    EXPECT_EQ(profile.SoftCoins(), 1400);
}

TEST_F(MatchRewardTest, WithoutAPlayerInTheRoomNothingIsPaid)
{
    PlayerProfile& profile = StartProfile();
    StartRewards();
    // Replaces the hook that reads the player's result from a room, so the manager finds no player
    // when the match is left.
    Development::Profile::MatchReading::Installed().PlayerResultOf =
        [](const Development::Match::Room&) -> std::optional<PlayerMatchResult> { return std::nullopt; };
    LeaveMatch(StartedRoom(RoomMode::Deathmatch, 3, 6, 120.0f));
    EXPECT_EQ(profile.SoftCoins(), 500);
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, "without a player to reward"));
}

TEST_F(MatchRewardTest, TheCountUpClimbsOnACopyAndTheStoredExperienceNeverMoves)
{
    PlayerProfile& profile = StartProfile();
    profile.SetPlayerExp(250); // level 2; the reward below crosses into level 3
    StartRewards();
    int levelUps = 0;
    profile.OnLevelUpped.Add([&levelUps](int) { ++levelUps; });
    // Pays 80 + 7 * 30 = 290 coins and 70 experience, which takes the stored total from 250 to
    // 320.
    LeaveMatch(StartedRoom(RoomMode::Deathmatch, 7, 1, 80.0f));
    ASSERT_EQ(profile.PlayerExp(), 320);
    ASSERT_EQ(levelUps, 1);
    std::vector<int> expSeen;
    // Attached after the payment, so any entry in the list would have to come from the count-up
    // itself.
    profile.ExpChanged.Add([&expSeen](int value) { expSeen.push_back(value); });

    RewardCountUp countUp;
    countUp.Start(RewardManager::Instance()->LastReward(), profile.PlayerExp());
    // Start is given the total after the payment and sets the bar back by the reward: 320 - 70 =
    // 250.
    EXPECT_EQ(countUp.BarExp(), 250);
    EXPECT_EQ(countUp.BarLevel(), 2);
    int frames = 0;
    while (countUp.Step(1.0f / 60.0f)) {
        ++frames;
        EXPECT_EQ(profile.PlayerExp(), 320);
        EXPECT_LE(countUp.BarExp(), 320);
    }
    EXPECT_EQ(frames, 35); // the experience, 2 a frame, runs out first
    // The coins stand at their full amount when the loop ends, even though the experience was the
    // first to run out.
    EXPECT_EQ(countUp.ShownCoins(), 290);
    EXPECT_EQ(countUp.ShownExp(), 70);
    EXPECT_EQ(countUp.BarLevel(), 3);
    EXPECT_EQ(Platform().Store().GetInt("Exp"), 320);
    EXPECT_TRUE(expSeen.empty());
    EXPECT_EQ(levelUps, 1);
}

TEST_F(MatchRewardTest, ACountUpCutShortOrFollowedByTheOfferEndsAtTheTotals)
{
    RewardCountUp countUp;
    countUp.Start({186, 30}, 530);
    countUp.Step(1.0f / 30.0f);
    // Finish jumps to the totals, so closing the screen after a single step shows the same figures
    // as a full count.
    countUp.Finish(); // the screen closed
    EXPECT_EQ(countUp.ShownCoins(), 186);
    EXPECT_EQ(countUp.ShownExp(), 30);
    EXPECT_EQ(countUp.BarExp(), 530);
    countUp.Start({372, 60}, 590); // the x3 offer's extra, counted on from what is shown
    while (countUp.Step(1.0f / 60.0f)) {
    }
    // A second Start adds to what is shown: 186 + 372 = 558 coins and 30 + 60 = 90 experience.
    EXPECT_EQ(countUp.ShownCoins(), 558);
    EXPECT_EQ(countUp.ShownExp(), 90);
    EXPECT_EQ(countUp.BarExp(), 590);

    // A new object is needed because the first one still carries its shown amounts. With an empty
    // reward, the first Step already reports that there is nothing left to count.
    RewardCountUp nothing;
    nothing.Start({}, 40);
    EXPECT_FALSE(nothing.Step(1.0f / 60.0f));
    EXPECT_EQ(nothing.ShownCoins(), 0);
    EXPECT_EQ(nothing.ShownExp(), 0);
}
