/*
 * Pins down the analytics events: their names, their parameters in order, and which ones are
 * flushed at once. The tests call static functions of AnalyticsManager and read the one event the
 * test platform recorded; the last test also creates the manager, which reports a match start
 * without being called. Since Only expects exactly one event, the recorder has to be cleared
 * between reports. The fixture's constructor stores the experience and the number of games, from
 * which the account level and battle count of many events come.
 */
#include "tests/game/profile/EconomyFixture.h"

#include "game/services/AnalyticsManager.h"
#include "game/shell/EventManager.h"

#include <functional>

using Development::RoomMode;
using Development::Profile::PlayerMatchResult;
using Development::Services::AnalyticsManager;
using Engine::AnalyticsParameters;

namespace {

class AnalyticsEventsTest : public Testing::EconomyFixture {
public:
    AnalyticsEventsTest()
    {
        Platform().Store().SetInt("Exp", 650); // account level 4
        // Sent as battle_count when a match finishes; the start, skill and perk events take that
        // number as an argument.
        Platform().Store().SetInt("CountOfGames", 12);
    }
    // The returned reference points into the recorder's list, so it must not be kept across a
    // Clear.
    const Engine::AnalyticsEvent& Only()
    {
        const auto& events = Platform().Analytics().Events();
        // This check does not stop the test, so the function still has to return something: an
        // empty static event, since back() on an empty list is undefined.
        EXPECT_EQ(events.size(), 1u);
        static const Engine::AnalyticsEvent none;
        return events.empty() ? none : events.back();
    }
    PlayerMatchResult Finished(RoomMode mode)
    {
        PlayerMatchResult result;
        result.MatchStarted = true;
        result.Mode = mode;
        result.Kills = 3;
        result.Level = 5;
        result.Score = 140;
        // The fractions show that times are cut, not rounded: 95.9 is sent as 95 and the 12.7
        // below as 12.
        result.Lifetime = 95.9f;
        result.InHideAreaTime = 12.7f;
        result.Damage = 420;
        result.LivingCharacters = 3;
        return result;
    }
};

struct EventCase {
    const char* Name;
    // Held as a function so that the event is sent inside the loop, after the recorder has been
    // cleared, and not while the table is built.
    std::function<void()> Report;
    AnalyticsParameters Parameters;
    bool Flushed;
};

} // namespace

TEST_F(AnalyticsEventsTest, EveryEventHasItsNameParametersInOrderAndFlush)
{
    // The order of parameters counts, since the lists are compared whole. The level_up event
    // carries the level it is given, 5, not the stored 4, while level_start and level_finish carry
    // no account level at all. A connection is written True or False for an available or started
    // advertisement but 1 for a watched one. A flush is expected for player_battle_start,
    // tutorial, level_start and level_finish, and for no other case here.
    const EventCase cases[] = {
        {"level_up", [] { AnalyticsManager::Event_LevelUp(5); }, {{"account_level", "5"}}, false},
        {"mode_selected",
         [] { AnalyticsManager::Event_GameType(RoomMode::Deathmatch); },
         {{"account_level", "4"}, {"game_type", "1"}},
         false},
        {"mode_selected",
         [] { AnalyticsManager::Event_GameType(RoomMode::BattleRoyale); },
         {{"account_level", "4"}, {"game_type", "2"}},
         false},
        {"player_battle_start",
         [] { AnalyticsManager::Event_PlayerBattleStart("Deathmatch", "Rang", "Maria", 12); },
         {{"account_level", "4"},
          {"game_mode", "Deathmatch"},
          {"weapon", "Rang"},
          {"skin", "Maria"},
          {"battle_count", "12"}},
         true},
        {"skill_upgrade",
         [] {
             // SkillName turns a display name into an identifier: lower case, with underscores for
             // the spaces.
             AnalyticsManager::Event_SkillUpgrade(AnalyticsManager::SkillName("Increase crit chance"), "BattleRoyale",
                                                  3, 7);
         },
         {{"account_level", "4"},
          {"skill_name", "increase_crit_chance"},
          {"game_mode", "BattleRoyale"},
          {"ingame_level", "3"},
          {"battle_count", "7"}},
         false},
        {"active_perk",
         [] { AnalyticsManager::Event_ActivePerkSelect("Speedster", "Deathmatch", 2, 7); },
         {{"account_level", "4"},
          {"perk_name", "Speedster"},
          {"game_mode", "Deathmatch"},
          {"ingame_level", "2"},
          {"battle_count", "7"}},
         false},
        {"hard_currency",
         [] { AnalyticsManager::Event_HardCurrency("buy", "buy/weapon/Rang", -80); },
         {{"account_level", "4"}, {"category", "buy"}, {"item_id", "buy/weapon/Rang"}, {"value", "-80"}},
         false},
        {"soft_currency",
         [] { AnalyticsManager::Event_SoftCurrency("reward", "battle_finish", 186); },
         {{"account_level", "4"}, {"category", "reward"}, {"item_id", "battle_finish"}, {"value", "186"}},
         false},
        {"rate_us",
         [] { AnalyticsManager::Event_RateUs("new_player", 0); },
         {{"account_level", "4"}, {"show_reason", "new_player"}, {"rate_result", "0"}},
         false},
        {"rate_us",
         [] { AnalyticsManager::Event_RateUs("new_player", 3); },
         {{"account_level", "4"}, {"show_reason", "new_player"}, {"rate_result", "3"}},
         false},
        {"video_ads_available",
         [] { AnalyticsManager::Event_VideoAdsAvailable("rewarded", "x2", "ok", true); },
         {{"account_level", "4"},
          {"ad_type", "rewarded"},
          {"placement", "x2"},
          {"result", "ok"},
          {"connection", "True"}},
         false},
        {"video_ads_started",
         [] { AnalyticsManager::Event_VideoAdsStarted("rewarded", "x2", "ok", false); },
         {{"account_level", "4"},
          {"ad_type", "rewarded"},
          {"placement", "x2"},
          {"result", "ok"},
          {"connection", "False"}},
         false},
        {"video_ads_watch",
         [] { AnalyticsManager::Event_VideoAdsWatch("rewarded", "x2", "watched", true); },
         {{"account_level", "4"},
          {"ad_type", "rewarded"},
          {"placement", "x2"},
          {"result", "watched"},
          {"connection", "1"}},
         false},
        {"payment_succeed",
         [] { AnalyticsManager::Event_PaymentSucceed("ninja_pack", "USD", 4.99f, "bundle"); },
         {{"account_level", "4"},
          {"inapp_id", "ninja_pack"},
          {"currency", "USD"},
          {"price", "4.99"},
          {"inapp_type", "bundle"}},
         false},
        {"tutorial",
         [] { AnalyticsManager::Event_Tutorial("first_shot"); },
         {{"account_level", "4"}, {"step_name", "first_shot"}},
         true},
        {"skin_unlock",
         [] { AnalyticsManager::Event_SkinUnlock("Kimbo", "bundle"); },
         {{"account_level", "4"}, {"skin_name", "Kimbo"}, {"unlock_type", "bundle"}},
         false},
        {"level_start", [] { AnalyticsManager::Event_LevelStart(3); }, {{"level", "3"}}, true},
        {"level_finish",
         [] { AnalyticsManager::Event_LevelFinish(3, "win", 95, "Bob", "Big Boy"); },
         {{"level", "3"}, {"result", "win"}, {"time", "95"}, {"hero_name", "Bob"}, {"weapon_name", "Big Boy"}},
         true},
    };
    for (const EventCase& c : cases) {
        // This resets the flush count as well as the events; without that, the cases after a
        // flushed one would see its count.
        Platform().Analytics().Clear();
        c.Report();
        EXPECT_EQ(Only().Name, c.Name);
        EXPECT_EQ(Only().Parameters, c.Parameters) << c.Name;
        EXPECT_EQ(Platform().Analytics().FlushCount(), c.Flushed ? 1 : 0) << c.Name;
    }
}

TEST_F(AnalyticsEventsTest, APriceIsWrittenInTheDeviceCulture)
{
    Platform().SetCulture("de-DE");
    AnalyticsManager::Event_PaymentSucceed("ninja_pack", "EUR", 4.99f, "bundle");
    EXPECT_EQ(Only().Parameters[3], (std::pair<std::string, std::string>{"price", "4,99"}));
}

TEST_F(AnalyticsEventsTest, ADeathmatchFinishHasNoPlaceAndReportsTheContinue)
{
    PlayerMatchResult result = Finished(RoomMode::Deathmatch);
    result.ContinueUsed = true;
    AnalyticsManager::SendPlayerBattleFinished(result);
    EXPECT_EQ(Only().Name, "player_battle_finish");
    // Fourteen parameters, with result last: a deathmatch adds no place. The exp value is the
    // result's Score of 140, the battle count is the 12 in the store, and the continue flag is
    // written as 1.
    EXPECT_EQ(Only().Parameters, (AnalyticsParameters{{"account_level", "4"},
                                                      {"game_mode", "Deathmatch"},
                                                      {"time", "95"},
                                                      {"time_bushes", "12"},
                                                      {"ingame_level", "5"},
                                                      {"kills", "3"},
                                                      {"weapon", ""},
                                                      {"skin", ""},
                                                      {"battle_count", "12"},
                                                      {"damage", "420"},
                                                      {"exp", "140"},
                                                      {"reward_soft", "186"},
                                                      {"continue", "1"},
                                                      {"result", "normal"}}));
    EXPECT_EQ(Platform().Analytics().FlushCount(), 1);
}

TEST_F(AnalyticsEventsTest, ABattleRoyalePlaceCountsTheLivingAndADeadPlayerAmongThem)
{
    struct PlaceCase {
        const char* What;
        bool Dead;
        int Living;
        const char* Place;
    };
    // With no recorded place, it is worked out from the living. A living player is one of them, so
    // 3 alive means place 3; a dead one comes right behind them, so 3 alive means 3 + 1 = 4.
    const PlaceCase cases[] = {
        {"the winner, alone alive", false, 1, "1"},
        {"alive with two others", false, 3, "3"},
        {"dead with three left alive: fourth", true, 3, "4"},
        {"dead last but one: second", true, 1, "2"},
    };
    PlayerMatchResult placed = Finished(RoomMode::BattleRoyale);
    placed.IsDead = true;
    placed.LivingCharacters = 1; // more fell after the player
    // A recorded place wins over the count, which would give 1 + 1 = 2 here.
    placed.Place = 5;            // the place the player died in
    AnalyticsManager::SendPlayerBattleFinished(placed);
    EXPECT_EQ(Only().Parameters.back(), (std::pair<std::string, std::string>{"place", "5"}));
    for (const PlaceCase& c : cases) {
        // Needed in the first round too, because the event with the recorded place is still there.
        Platform().Analytics().Clear();
        PlayerMatchResult result = Finished(RoomMode::BattleRoyale);
        result.IsDead = c.Dead;
        result.LivingCharacters = c.Living;
        AnalyticsManager::SendPlayerBattleFinished(result);
        ASSERT_FALSE(Only().Parameters.empty());
        EXPECT_EQ(Only().Parameters.back(), (std::pair<std::string, std::string>{"place", c.Place})) << c.What;
    }
}

TEST_F(AnalyticsEventsTest, LeavingABattleRoyaleBeforeItStartsReportsALeaveWithoutReward)
{
    PlayerMatchResult result = Finished(RoomMode::BattleRoyale);
    // Leaving before the start is what turns result into leave and the soft reward into 0.
    result.MatchStarted = false;
    result.LivingCharacters = 6;
    AnalyticsManager::SendPlayerBattleFinished(result);
    const AnalyticsParameters& parameters = Only().Parameters;
    // The fourteen parameters of a deathmatch plus place, which comes last at index 14. The player
    // is alive, so place is the 6 living. The check is fatal because fixed indexes follow.
    ASSERT_EQ(parameters.size(), 15u);
    EXPECT_EQ(parameters[11], (std::pair<std::string, std::string>{"reward_soft", "0"}));
    EXPECT_EQ(parameters[12], (std::pair<std::string, std::string>{"continue", "0"}));
    EXPECT_EQ(parameters[13], (std::pair<std::string, std::string>{"result", "leave"}));
    EXPECT_EQ(parameters[14], (std::pair<std::string, std::string>{"place", "6"}));
}

TEST_F(AnalyticsEventsTest, TheManagerReportsEachMatchStartAndPerksOnlyInsideAMatch)
{
    Make<AnalyticsManager>("AnalyticsManager");
    // Drops whatever creating the manager may have reported, so that Only sees the match start
    // alone.
    Platform().Analytics().Clear();
    StartMatch(StartedRoom(RoomMode::BattleRoyale, 0, 1, 0.0f));
    EXPECT_EQ(Only().Name, "player_battle_start");
    EXPECT_EQ(Only().Parameters[1], (std::pair<std::string, std::string>{"game_mode", "BattleRoyale"}));
    Platform().Analytics().Clear();
    // A null second argument means no event, although the manager exists and a match was started
    // above.
    AnalyticsManager::SendActivePerkSelect("Dynamite", nullptr, 2);
    EXPECT_TRUE(Platform().Analytics().Events().empty());
}
