// The match screen's panels through the running game: each shows what the hub
// told it, from the countdown to the statistics after leaving.
#include "tests/game/ui/ScreenFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/match/Room.h"
#include "game/match/Score.h"
#include "game/match/repositories/ZoneRepository.h"
#include "game/profile/PlayerProfile.h"
#include "game/shell/EventManager.h"
#include "game/ui/Killfeed.h"
#include "game/ui/Leaderboard.h"
#include "game/ui/LeaderboardPlace.h"
#include "game/ui/RoomCanvas.h"
#include "game/ui/StatisticsUi.h"

#include <string>
#include <vector>

namespace {

using Development::RoomMode;
using Development::Characters::Character;
using Development::Events::EventManager;
using Development::Match::Score;
using Development::Match::Repositories::ZoneRepository;
using Development::Ui::Killfeed;
using Development::Ui::StatisticsUi;

// Both paths start below the match screen, as `ScreenPart` expects. `Leaderboard` ends in a slash
// so that a place can be appended; as it takes the component's name, the tests write that type
// with its full namespace.
const std::string Leaderboard = "MatchUi/Leaderboard/";
const std::string FeedLines = "MatchUi/Killfeed/Lines";

class MatchScreenTest : public Testing::ScreenFixture {
public:
    // Opens the menu, enters the room and ends the countdown. Tests that look at the countdown or
    // the joins take these steps themselves.
    Room& StartedMatch(RoomMode mode, const std::string& scene)
    {
        OpenMenu();
        Room& room = EnterMatch(mode, scene);
        StartMatch(room);
        return room;
    }

    // The name a player reads on the screen. `Character` also has a `Name` of its own, which is
    // what the feed's `ColorOf` takes.
    static std::string NameOf(const Character& character) { return character.PlayerInfo->Name; }

    // The kill feed's line at `index` (0 the newest) as "killer|victim".
    std::string FeedLine(int index)
    {
        const auto& lines = ScreenPart("MatchUi/Killfeed").GetComponent<Killfeed>()->Lines();
        Engine::SceneObject* line = lines.At(index);
        // No line at this index gives "", so `FeedLine(0) == ""` means that the feed is empty. The
        // texts are read directly, without asking whether the feed is visible, unlike `Shown`.
        if (line == nullptr) {
            return {};
        }
        const auto* killer = line->GetTransform().Find("Killer")->GetSceneObject().GetComponent<Engine::Text>();
        const auto* victim = line->GetTransform().Find("Victim")->GetSceneObject().GetComponent<Engine::Text>();
        return killer->Value + "|" + victim->Value;
    }

    // Each visible row as "label value", such as "Kills 1", in the order of the holder's children.
    std::vector<std::string> StatisticsRows()
    {
        std::vector<std::string> rows;
        Engine::Transform& holder = ScreenPart("StatisticsPanel/Card/Rows").GetTransform();
        for (Engine::Transform* row : holder.GetChildren()) {
            Engine::SceneObject& object = row->GetSceneObject();
            // Only the row's own flag is asked, so rows count even while the panel around them is
            // hidden. The unused rows and the template are inactive and drop out here.
            if (object.IsActiveSelf() && !object.IsPendingDestroy()) {
                rows.push_back(
                    object.GetTransform().Find("Label")->GetSceneObject().GetComponent<Engine::Text>()->Value + " " +
                    object.GetTransform().Find("Value")->GetSceneObject().GetComponent<Engine::Text>()->Value);
            }
        }
        return rows;
    }
};

TEST_F(MatchScreenTest, TheTopThreeFollowTheScoresAndThePlayerFifthGetsItsOwnLine)
{
    Room& room = StartedMatch(RoomMode::Deathmatch, "DM_Farm");
    const std::vector<Character*> bots = Bots(room);
    // The first four bots get 100, 200, 300 and 400, so the top three are bots 3, 2 and 1, bot 0
    // is fourth and the player with no points is fifth. No frame is stepped before the checks: the
    // board must follow a score at once.
    for (int i = 0; i < 4; ++i) {
        bots[static_cast<size_t>(i)]->GetComponent<Score>()->AddScore(100 * (i + 1));
    }
    EXPECT_EQ(Shown(Leaderboard + "FirstPlace/Name"), NameOf(*bots[3]));
    EXPECT_EQ(Shown(Leaderboard + "FirstPlace/Score"), "400");
    EXPECT_EQ(Shown(Leaderboard + "ThirdPlace/Place"), "#3");
    EXPECT_EQ(Shown(Leaderboard + "ThirdPlace/Score"), "200");
    ASSERT_TRUE(IsShown(Leaderboard + "PlayerPlace"));
    EXPECT_EQ(Shown(Leaderboard + "PlayerPlace/Place"), "#5");
    EXPECT_EQ(Shown(Leaderboard + "PlayerPlace/Name"), NameOf(*room.GetPlayer()));
    const auto& board = *ScreenPart("MatchUi/Leaderboard").GetComponent<Development::Ui::Leaderboard>();
    EXPECT_EQ(ScreenPart(Leaderboard + "PlayerPlace").GetComponent<Engine::Image>()->Color, board.PlayerPlaceColor);

    // The player now ties with `bots[2]` at 300 and must come second, so a tie may not be settled
    // in the bot's favour.
    room.GetPlayer()->GetComponent<Score>()->AddScore(300);
    EXPECT_EQ(Shown(Leaderboard + "SecondPlace/Name"), NameOf(*room.GetPlayer())) << "ties keep the list's order";
    EXPECT_FALSE(IsShown(Leaderboard + "PlayerPlace")) << "a player in the top three needs no line of its own";
    // The highlight belongs to the player and not to a place: it moves to the second line, while
    // the first keeps the plain colour.
    EXPECT_EQ(ScreenPart(Leaderboard + "SecondPlace").GetComponent<Engine::Image>()->Color, board.PlayerPlaceColor);
    EXPECT_EQ(ScreenPart(Leaderboard + "FirstPlace").GetComponent<Engine::Image>()->Color, board.PlaceColor);
}

TEST_F(MatchScreenTest, PlacesWithoutACharacterShowNoNameAndNoScore)
{
    Room& room = StartedMatch(RoomMode::Deathmatch, "DM_Farm");
    auto& board = *ScreenPart("MatchUi/Leaderboard").GetComponent<Development::Ui::Leaderboard>();
    // The board is given two characters for its three places, in the order they should show. The
    // second has a score of 0, which must read "0", while the empty third place keeps only its
    // "#3".
    board.Show({room.GetPlayer(), Bots(room).front()});
    EXPECT_EQ(Shown(Leaderboard + "SecondPlace/Score"), "0");
    EXPECT_EQ(Shown(Leaderboard + "ThirdPlace/Name"), "");
    EXPECT_EQ(Shown(Leaderboard + "ThirdPlace/Score"), "");
    EXPECT_EQ(Shown(Leaderboard + "ThirdPlace/Place"), "#3");
}

TEST_F(MatchScreenTest, TheKillFeedNamesKillerAndVictimInTheirColoursAndTheRing)
{
    Room& room = StartedMatch(RoomMode::Deathmatch, "DM_Farm");
    const std::vector<Character*> bots = Bots(room);
    Kill(*bots[0], bots[1]);
    EXPECT_EQ(FeedLine(0), NameOf(*bots[1]) + "|" + NameOf(*bots[0]));
    // Taken before the next death, which puts another line at index 0.
    Engine::SceneObject* line = ScreenPart("MatchUi/Killfeed").GetComponent<Killfeed>()->Lines().At(0);
    const auto& feed = *ScreenPart("MatchUi/Killfeed").GetComponent<Killfeed>();
    EXPECT_EQ(line->GetTransform().Find("Killer")->GetSceneObject().GetComponent<Engine::Text>()->Color,
              feed.ColorOf(bots[1]->Name));
    // A death by the zone has no killer to name, so the victim stands in the killer's text and
    // "FROM RING" in the victim's.
    KillByZone(*bots[2]);
    EXPECT_EQ(FeedLine(0), NameOf(*bots[2]) + "|FROM RING") << "the newest line on top";
    EXPECT_EQ(FeedLine(1), NameOf(*bots[1]) + "|" + NameOf(*bots[0]));
    // The wait is counted from the later of the two deaths, so both lines have run out and none
    // may be left at index 0.
    StepSeconds(feed.RemoveFragTime + 0.1f);
    EXPECT_EQ(FeedLine(0), "") << "each line goes after its time";
}

// Follows one death from the hidden feed to the respawn. The feed must be hidden as soon as the
// blow lands, as no frame is stepped between the two.
TEST_F(MatchScreenTest, TheFeedHidesWhileThePlayerIsDeadAndComesBackWithItsRespawn)
{
    Room& room = StartedMatch(RoomMode::Deathmatch, "DM_Farm");
    Character& player = *room.GetPlayer();
    Kill(player, Bots(room).front());
    EXPECT_FALSE(IsShown(FeedLines));
    // The offer is taken first and the respawn asked for after it; the player then has up to three
    // seconds to be alive again.
    Screen().RespawnClicked();
    Screen().Respawn();
    ASSERT_TRUE(StepUntil([&] { return !player.IsDead; }, 3.0f));
    EXPECT_TRUE(IsShown(FeedLines));
    EXPECT_FALSE(IsShown("DeathPanel"));
    EXPECT_FALSE(room.IsLeft()) << "taking the offer stops the leave countdown";
    // Checked again two seconds later, since a leave countdown still running would only empty the
    // room after a while.
    StepSeconds(2.0f);
    EXPECT_FALSE(room.IsLeft());
}

TEST_F(MatchScreenTest, TheZoneThatKillsThePlayerIsTheRingAndThenTheGameOverPanelShowsItsPlace)
{
    UseQuickZone();
    Room& room = StartedMatch(RoomMode::BattleRoyale, "BR_Tropical");
    const std::vector<Character*> bots = Bots(room);
    // Leaves the last two bots alive: of nine, indices 0 to 6 die, and the player dies as one of
    // three, so its place is 3. Writing `i + 2 < size` also keeps the unsigned arithmetic from
    // wrapping when there are fewer than two bots.
    for (size_t i = 0; i + 2 < bots.size(); ++i) {
        KillByZone(*bots[i]);
    }
    KillByZone(*room.GetPlayer());
    EXPECT_EQ(Shown("Killer"), "Ring killed you.");
    EXPECT_FALSE(IsShown("GameOverPanel"));
    // Until the delay is over the killer's text stands alone; after it the game-over panel takes
    // the place of both that text and the match display.
    StepSeconds(Screen().GameOverPanelDelay + 0.05f);
    EXPECT_EQ(Shown("Killer"), "") << "the killer's name shows for the game-over delay";
    ASSERT_TRUE(IsShown("GameOverPanel"));
    EXPECT_FALSE(IsShown("MatchUi"));
    EXPECT_EQ(Shown("GameOverPanel/Card/PlaceText"), "#3");
    EXPECT_EQ(Shown("GameOverPanel/Card/Place"), "Place");
    EXPECT_EQ(Shown("GameOverPanel/Card/Congrats"), "Well played battler!");
    EXPECT_EQ(Shown("GameOverPanel/Card/Nickname"), Development::Profile::PlayerProfile::Instance()->PlayerNickname());
    EXPECT_FALSE(room.IsMatchFinished()) << "the match goes on among the bots";

    Screen().LeaveMatchButton->Click();
    EXPECT_TRUE(IsShown("StatisticsPanel"));
    EXPECT_FALSE(IsShown("GameOverPanel"));
    const std::vector<std::string> rows = StatisticsRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "Place 3");
    // The expected time is made from the player's `Lifetime` with the panel's own formatter, so
    // the test does not depend on how long the match took.
    EXPECT_EQ(rows[1], "Time " + StatisticsUi::FormatTime(room.GetPlayer()->Lifetime));
    // Seven bots died before the player, but deaths by the zone are credited to nobody.
    EXPECT_EQ(rows[2], "Kills 0");
    EXPECT_EQ(rows[3], "Level 1");
}

TEST_F(MatchScreenTest, TheStatisticsRowsAreMadeWithTheScreenAndFilledAfreshEachTime)
{
    Room& room = StartedMatch(RoomMode::BattleRoyale, "BR_Tropical");
    const Engine::Transform& holder = ScreenPart("StatisticsPanel/Card/Rows").GetTransform();
    // A copy of the child pointers, to be compared at the end: the same pointers in the same order
    // mean that the rows were reused.
    const std::vector<Engine::Transform*> made = holder.GetChildren();
    ASSERT_EQ(made.size(), static_cast<size_t>(StatisticsUi::MaxRows) + 1) << "the rows and their template";
    EXPECT_TRUE(StatisticsRows().empty()) << "nothing shows before there is something to say";
    auto& statistics = *ScreenPart("StatisticsPanel").GetComponent<StatisticsUi>();
    // Filled once before the kill and once after it. Had the second fill added to the first, there
    // would be more than four rows or an old count of kills.
    statistics.UpdateStatistic(room);
    Kill(*Bots(room).front(), room.GetPlayer());
    statistics.UpdateStatistic(room);
    const std::vector<std::string> rows = StatisticsRows();
    ASSERT_EQ(rows.size(), 4u);
    // The player is still alive, so its place is the number of survivors: one of ten has died,
    // which makes it 9.
    EXPECT_EQ(rows[0], "Place " + std::to_string(room.AliveCount()));
    EXPECT_EQ(rows[2], "Kills 1") << "the second fill replaces the first";
    EXPECT_EQ(holder.GetChildren(), made) << "no row is made or destroyed to fill them";
}

TEST_F(MatchScreenTest, APlayerWhoOutlivesEveryoneIsTheWinner)
{
    Room& room = StartedMatch(RoomMode::BattleRoyale, "BR_Tropical");
    Character& player = *room.GetPlayer();
    // All nine bots die by the player's hand, which gives the "Kills 9" below and leaves the
    // player as the only survivor.
    for (Character* bot : Bots(room)) {
        Kill(*bot, &player);
    }
    Step(); // the finish waits for every listener to hear the last death
    ASSERT_TRUE(room.IsMatchFinished());
    StepSeconds(Screen().GameOverPanelDelay + 0.05f);
    ASSERT_TRUE(IsShown("GameOverPanel"));
    EXPECT_EQ(Shown("GameOverPanel/Card/Place"), "WINNER!");
    EXPECT_EQ(Shown("GameOverPanel/Card/PlaceText"), "#1");
    EXPECT_FALSE(player.Canvas->IsActiveSelf()) << "the player's controls and display go at the finish";
    Screen().LeaveMatchButton->Click();
    EXPECT_EQ(StatisticsRows().front(), "Place 1");
    EXPECT_EQ(StatisticsRows()[2], "Kills 9");
}

TEST_F(MatchScreenTest, PlacesBelowTheThirdAreUnlucky)
{
    Room& room = StartedMatch(RoomMode::BattleRoyale, "BR_Tropical");
    // One bot dies before the player, so nine are alive when the player falls, and the place is 9:
    // the survivors at that moment, the player included. `Shown` gives "" until the panel is up.
    KillByZone(*Bots(room).front());
    KillByZone(*room.GetPlayer());
    EXPECT_EQ(Shown("GameOverPanel/Card/PlaceText"), "") << "hidden until the delay";
    StepSeconds(Screen().GameOverPanelDelay + 0.05f);
    EXPECT_EQ(Shown("GameOverPanel/Card/PlaceText"), "#9");
    EXPECT_EQ(Shown("GameOverPanel/Card/Congrats"), "Unlucky..");
}

TEST_F(MatchScreenTest, TheSurvivorsShowFromTheStartAndEveryFifthIsAMilestone)
{
    OpenMenu();
    Room& room = EnterMatch(RoomMode::BattleRoyale, "BR_Tropical");
    EXPECT_FALSE(IsShown("MatchUi/Survivors/Pill"));
    StartMatch(room);
    EXPECT_EQ(Shown("MatchUi/Survivors/Pill/Count"), "10");
    EXPECT_FALSE(IsShown("MatchUi/Milestone/Banner")) << "ten alive at the start is no death's milestone";
    const std::vector<Character*> bots = Bots(room);
    // Ten are alive, so these four deaths leave 9, 8, 7 and 6, none of them a multiple of five.
    // The next one leaves 5 and raises the banner.
    for (size_t i = 0; i < 4; ++i) {
        KillByZone(*bots[i]);
        EXPECT_FALSE(IsShown("MatchUi/Milestone/Banner"));
    }
    KillByZone(*bots[4]);
    EXPECT_EQ(Shown("MatchUi/Survivors/Pill/Count"), "5");
    EXPECT_EQ(Shown("MatchUi/Milestone/Banner/Number"), "5");
    // One second on, the banner is still up when the count falls to 4, so it must keep its "5".
    // Two more seconds, three after the milestone, and it is gone.
    StepSeconds(1.0f);
    KillByZone(*bots[5]);
    EXPECT_EQ(Shown("MatchUi/Survivors/Pill/Count"), "4");
    EXPECT_EQ(Shown("MatchUi/Milestone/Banner/Number"), "5") << "a number that is no milestone changes nothing";
    StepSeconds(2.0f);
    EXPECT_FALSE(IsShown("MatchUi/Milestone/Banner"));
}

TEST_F(MatchScreenTest, OnceTheGameOverPanelHidesTheDisplayItsMilestonesAndZoneWarningStayQuiet)
{
    Room& room = StartedMatch(RoomMode::BattleRoyale, "BR_Tropical");
    // The player's death leaves nine alive, so the four bots below bring the count to exactly 5, a
    // milestone that would otherwise raise the banner.
    KillByZone(*room.GetPlayer());
    StepSeconds(Screen().GameOverPanelDelay + 0.05f);
    ASSERT_FALSE(IsShown("MatchUi"));
    // Cleared here so that only warnings logged after the display was hidden can fail the test.
    GetLog().Clear();
    const std::vector<Character*> bots = Bots(room);
    for (size_t i = 0; i < 4; ++i) {
        KillByZone(*bots[i]);
    }
    ASSERT_EQ(room.AliveCount(), 5) << "a milestone among the bots";
    // The event is raised by hand, so the test need not wait for a real circle. Its listeners get
    // a null argument and must cope with it.
    EventManager::OnZoneStartShrink.Raise(nullptr);
    StepSeconds(0.5f);
    // The check looks for the word "routine" in the log's warnings, so it depends on the engine
    // keeping that word in its message.
    EXPECT_FALSE(GetLog().Contains(Engine::LogLevel::Warning, "routine")) << "no routine is asked of a hidden panel";
    EXPECT_FALSE(IsShown("MatchUi"));
}

TEST_F(MatchScreenTest, TheCountdownWaitsForTheLastOpponentThenCountsAndGoes)
{
    OpenMenu();
    // With `false` the room is entered while opponents are still missing, so the waiting text can
    // be seen before the countdown begins.
    Room& room = EnterMatch(RoomMode::BattleRoyale, "BR_Tropical", false);
    Step();
    EXPECT_EQ(Shown("MatchUi/Countdown/Timer"), "Waiting players..");
    ASSERT_TRUE(StepUntil([&] { return room.PlayersAmount() == room.MaxPlayersAmount; }, 30.0f));
    Step();
    // The timer shows whole seconds with the fraction cut off: 4.7 seconds left reads "4".
    EXPECT_EQ(Shown("MatchUi/Countdown/Timer"), std::to_string(static_cast<int>(room.TimeBeforeMatch)));
    StartMatch(room);
    EXPECT_FALSE(IsShown("MatchUi/Countdown"));
}

TEST_F(MatchScreenTest, OnlyOpponentsJoiningAfterThePlayerGetALine)
{
    OpenMenu();
    std::vector<std::string> afterThePlayer;
    std::vector<std::string> topLines;
    // The listener must be in place before `EnterMatch`, since the joins happen during that call.
    const Engine::ListenerToken joins =
        EventManager::OnJoinedRoom.Add([&](Development::Characters::PlayerInfo* info, Room* room) {
            const Character* joining = info->GetComponent<Character>();
            // Opponents who come before the player are passed over, and so is the player's own
            // join.
            if (room->GetPlayer() != nullptr && joining != room->GetPlayer()) {
                afterThePlayer.push_back(info->Name + " joined.");
                // `Shown` throws when the path leads nowhere, so a line object must exist by the
                // time each of these joins is heard here.
                topLines.push_back(Shown("MatchUi/Joins/Lines/Line(Clone)/Name"));
            }
        });
    Room& room = EnterMatch(RoomMode::BattleRoyale, "BR_Tropical");
    // Removed before the test ends, as the lambda refers to local vectors.
    EventManager::OnJoinedRoom.Remove(joins);
    EXPECT_FALSE(afterThePlayer.empty());
    // With room for ten there are nine opponents, so fewer than nine after the player means that
    // at least one was there already.
    EXPECT_LT(afterThePlayer.size(), static_cast<size_t>(room.MaxPlayersAmount - 1)) << "some bots came before";
    EXPECT_EQ(afterThePlayer.size(), topLines.size());
    StepSeconds(3.1f);
    // The path must still be found, or `IsShown` would throw: a line that has had its time is
    // hidden, not gone from the tree.
    EXPECT_FALSE(IsShown("MatchUi/Joins/Lines/Line(Clone)")) << "each line goes after its time";
}

TEST_F(MatchScreenTest, TheZoneWarningShowsWhileTheCircleStartsToCloseIn)
{
    UseQuickZone();
    // Long enough between two circles for the warning to go away.
    Platform().RemoteConfig().Set(ZoneRepository::TimeForNextZoneGenerationKey, 8.0);
    Room& room = StartedMatch(RoomMode::BattleRoyale, "BR_Tropical");
    bool warned = false;
    // The banner is looked at during the event itself, so `warned` turns true only if the warning
    // is already up when this listener runs.
    const Engine::ListenerToken shrink =
        EventManager::OnZoneStartShrink.Add([&](auto*) { warned = IsShown("MatchUi/ZoneWarning/Banner"); });
    ASSERT_TRUE(StepUntil([&] { return warned; }, 10.0f));
    EventManager::OnZoneStartShrink.Remove(shrink);
    EXPECT_EQ(Shown("MatchUi/ZoneWarning/Banner/Text"), "THE ZONE IS CLOSING IN");
    // This wait outlasts the warning but stays well below the 8 set above, so the next circle
    // can't bring the banner back.
    StepSeconds(3.6f);
    EXPECT_FALSE(IsShown("MatchUi/ZoneWarning/Banner"));
    (void)room;
}

} // namespace
