/*
 * Runs the leaderboards against a test clock to see when a period ends, what restarts with it and
 * what carries on. A typical test launches the game, records a match in the statistics, moves the
 * clock and relaunches, then compares boards, statistics and the stored stamps with those from
 * before. Boards are copied, or reduced to their names, before a relaunch, because the fixture
 * then works with a new repository. The last part feeds field shapes straight to the generator and
 * checks the boards drawn from them.
 */
#include "tests/game/leaderboards/LeaderboardFixture.h"

#include "engine/core/Random.h"
#include "engine/platform/Services.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/daily/MetaRandom.h"
#include "game/leaderboards/LeaderboardGenerator.h"
#include "game/leaderboards/LeaderboardKind.h"
#include "game/leaderboards/LeaderboardStatistics.h"
#include "game/match/Score.h"
#include "game/shell/EventManager.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

using namespace Development::Leaderboards;
using Development::LeaderboardTime;
using Development::LeaderboardType;
using Development::Events::EventManager;
using Testing::LeaderboardFixture;

namespace {

class PeriodsTest : public LeaderboardFixture {
public:
    const Leaderboard& DailyKills() { return Board(LeaderboardType::Kills, LeaderboardTime::Daily); }
    const Leaderboard& WeeklyKills() { return Board(LeaderboardType::Kills, LeaderboardTime::Weekly); }
    const Leaderboard& AllTimeKills() { return Board(LeaderboardType::Kills, LeaderboardTime::AllTime); }
    std::string Stamp(std::string_view key) { return Platform().Store().GetString(key); }
    int Stat(LeaderboardType type, LeaderboardTime time) { return LeaderboardStatistics::Get(type, time); }
};

// Keeps board order, so a sorted result says something about the places themselves.
std::vector<int> Scores(const Leaderboard& board)
{
    std::vector<int> scores;
    for (const LeaderboardPlace& place : board.LeaderboardPlaces) {
        scores.push_back(place.Score);
    }
    return scores;
}

} // namespace

TEST_F(PeriodsTest, AFirstLaunchMakesTwelveBoardsAndTheWeekStartsAsACopyOfTheDay)
{
    // Read before the launch: making the boards must not move the shared generator, or matches
    // would play out differently for the same seed.
    const uint64_t matchDraws = Engine::Random::Shared().DrawCount();
    Launch();
    EXPECT_EQ(Engine::Random::Shared().DrawCount(), matchDraws) << "the match's generator is left alone";
    for (const LeaderboardKind& kind : LeaderboardKinds) {
        EXPECT_TRUE(std::filesystem::exists(Platform().DataPath() / (std::string(kind.FileName) + ".xml")))
            << kind.FileName;
        EXPECT_EQ(Board(kind.Type, kind.Time).LeaderboardPlaces.size(), static_cast<size_t>(Places)) << kind.FileName;
    }
    for (const char* key : {"LDU", "LWU", "LAU"}) {
        EXPECT_EQ(Stamp(key), "1/5/2026 12:00:00 PM") << key;
    }
    // Places compare by content, so the two boards agree in names, scores and order.
    EXPECT_EQ(WeeklyKills().LeaderboardPlaces, DailyKills().LeaderboardPlaces);
    // A player with nothing yet stands on no board whose lowest score is above 0.
    EXPECT_EQ(DailyKills().Find("Player"), nullptr);
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Info, "\"Player\" stands on 0 of 12 boards"));
}

TEST_F(PeriodsTest, TheWeekIsACopySoPlacingTheWeeksValueLeavesTheDayAlone)
{
    // Set before the launch, which places the player by the stored statistics. The day's value
    // stays 0, so the player appears on the weekly board alone; if both periods shared one board,
    // the name would show up in the daily one and its file too.
    LeaderboardStatistics::Set(LeaderboardType::Kills, LeaderboardTime::Weekly, 500);
    Launch();
    EXPECT_EQ(WeeklyKills().LeaderboardPlaces.front().Name, "Player");
    EXPECT_EQ(DailyKills().Find("Player"), nullptr);
    EXPECT_EQ(FileText("DailyKills").find("<Name>Player</Name>"), std::string::npos);
}

TEST_F(PeriodsTest, TheSameDayKeepsTheDaysBoardsAndANewDayMakesThemAnewWithItsStatisticsAtZero)
{
    Launch();
    const std::vector<std::string> first = Names(DailyKills());
    // 250 kills beat the day's best competitor, whose score starts between 205 and 219, so the
    // player lands on top after the relaunch.
    LeaderboardStatistics::Record(250, 900, 7);
    AdvanceHours(11.5); // 23:30
    Relaunch();
    // The same field, the player on top of it and the last competitor off.
    std::vector<std::string> kept = Names(DailyKills());
    EXPECT_EQ(kept.front(), "Player");
    kept.erase(kept.begin());
    // With 20 places, the player at the top pushes the twentieth competitor off and the first 19
    // move down in their old order.
    EXPECT_EQ(kept, std::vector<std::string>(first.begin(), first.end() - 1));
    AdvanceHours(1); // 00:30 on Tuesday
    Relaunch();
    EXPECT_NE(Names(DailyKills()), first);
    EXPECT_EQ(Stat(LeaderboardType::Kills, LeaderboardTime::Daily), 0);
    // The new day clears the daily value only; the week and the all-time sum keep the 250 kills.
    EXPECT_EQ(Stat(LeaderboardType::Kills, LeaderboardTime::Weekly), 250);
    EXPECT_EQ(Stat(LeaderboardType::Kills, LeaderboardTime::AllTime), 250);
    EXPECT_EQ(Stamp("LDU"), "1/6/2026 12:30:00 AM");
}

TEST_F(PeriodsTest, TheAllTimeKillsGrowOnceHoweverManyDaysPassedAndStaySorted)
{
    Launch();
    // A copy, since the relaunch replaces the repository and the scores from before are needed for
    // the comparison.
    const Leaderboard before = AllTimeKills();
    // Two days pass, but the gains below must stay under 50, the limit for a single growth.
    Platform().Clock().AdvanceDays(2);
    Relaunch();
    std::map<std::string, int> gain;
    for (const LeaderboardPlace& place : AllTimeKills().LeaderboardPlaces) {
        gain[place.Name] = place.Score - before.Find(place.Name)->Score;
        EXPECT_GE(gain[place.Name], 0) << place.Name;
        EXPECT_LT(gain[place.Name], 50) << place.Name;
    }
    // The map is keyed by name, so equal sizes show that no name occurs twice and that the board
    // kept its length.
    EXPECT_EQ(gain.size(), before.LeaderboardPlaces.size());
    const std::vector<int> scores = Scores(AllTimeKills());
    // Read from the back the scores must rise, which means they fall from the first place down;
    // equal neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend()));
    for (size_t i = 0; i < scores.size(); ++i) {
        EXPECT_EQ(AllTimeKills().LeaderboardPlaces[i].Place, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(Stamp("LAU"), "1/7/2026 12:00:00 PM");
    // 23 hours after the stamp of 7 January 12:00 a new calendar day has begun, yet the all-time
    // board counts full 24-hour days and must not grow.
    AdvanceHours(23);
    const Leaderboard grown = AllTimeKills();
    Relaunch();
    EXPECT_EQ(AllTimeKills().LeaderboardPlaces, grown.LeaderboardPlaces); // not yet a whole day
}

TEST_F(PeriodsTest, AWeekLastsSevenTimes24HoursAndStartsAgainFromTheDaysBoards)
{
    Launch();
    LeaderboardStatistics::Record(300, 0, 0);
    // From 5 January 12:00:00 to 12 January 12:00:00 is exactly seven days, which still belongs to
    // the old week. The extra second further down ends it, so the limit is a strict "more than".
    Platform().Clock().AdvanceDays(7);
    Relaunch();
    EXPECT_EQ(Stat(LeaderboardType::Kills, LeaderboardTime::Weekly), 300); // exactly 7 days: the same week
    Platform().Clock().AdvanceSeconds(1);
    Relaunch();
    EXPECT_EQ(Stat(LeaderboardType::Kills, LeaderboardTime::Weekly), 0);
    EXPECT_EQ(WeeklyKills().LeaderboardPlaces, DailyKills().LeaderboardPlaces);
    EXPECT_EQ(Stamp("LWU"), "1/12/2026 12:00:01 PM");
    // 6.9 days counted from the new start at 12 January 12:00:01. Had the old start been kept,
    // almost 14 days would have passed and the 4 kills would be cleared.
    Platform().Clock().AdvanceDays(6.9);
    LeaderboardStatistics::Record(4, 0, 0);
    Relaunch();
    EXPECT_EQ(Stat(LeaderboardType::Kills, LeaderboardTime::Weekly), 4); // within 7 days of the new start
}

TEST_F(PeriodsTest, TheYearsLastMinuteAndTheNextYearsFirstAreTwoDays)
{
    Platform().Clock().Set(Engine::DateTime::FromParts(2026, 12, 31, 23, 59, 0, 60));
    Launch();
    LeaderboardStatistics::Record(5, 50, 3);
    const std::vector<std::string> lastDay = Names(DailyKills());
    // 23:59 plus two minutes is 00:01 on 1 January. The day is new although hardly any time
    // passed, while the week, measured by elapsed time, goes on and keeps its 5 kills.
    Platform().Clock().AdvanceSeconds(120);
    Relaunch();
    EXPECT_NE(Names(DailyKills()), lastDay);
    EXPECT_EQ(Stat(LeaderboardType::Kills, LeaderboardTime::Daily), 0);
    EXPECT_EQ(Stat(LeaderboardType::Kills, LeaderboardTime::Weekly), 5);
    EXPECT_EQ(Stamp("LDU"), "1/1/2027 12:01:00 AM");
}

TEST_F(PeriodsTest, StampsTheCultureCannotReadAreKeptAsideAndTheirPeriodsStartAfresh)
{
    Launch();
    LeaderboardStatistics::Record(6, 0, 0);
    const std::vector<std::string> monday = Names(DailyKills());
    // Copied before the relaunch, so that growth shows as a difference.
    const Leaderboard allTime = AllTimeKills();
    // The stored stamps are in the form "1/5/2026 12:00:00 PM", which the new culture does not
    // read. The clock does not move, so whatever restarts below does so because of the stamps
    // alone.
    Platform().SetCulture("de-DE"); // the device's language changed; the same day
    GetLog().Clear();
    Relaunch();
    EXPECT_NE(Names(DailyKills()), monday);
    EXPECT_EQ(Stat(LeaderboardType::Kills, LeaderboardTime::Daily), 0);
    EXPECT_EQ(Stat(LeaderboardType::Kills, LeaderboardTime::Weekly), 0);
    EXPECT_NE(AllTimeKills().LeaderboardPlaces, allTime.LeaderboardPlaces); // grown
    // One warning for each of the three stamps.
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 3);
    for (const char* key : {"LDU", "LWU", "LAU"}) {
        // The unreadable text is kept under the old key with the clock's time as suffix, here
        // 2026-01-05 12:00:00, and the plain key gets a new stamp in the new culture's form.
        EXPECT_EQ(Stamp(std::string(key) + ".corrupt-20260105-120000"), "1/5/2026 12:00:00 PM") << key;
        EXPECT_EQ(Stamp(key), "05.01.2026 12:00:00") << key;
    }
}

TEST_F(PeriodsTest, ADayThatPassesInTheMenuStartsTheNextDaysBoards)
{
    Launch();
    LeaderboardStatistics::Record(7, 0, 0);
    const std::vector<std::string> monday = Names(DailyKills());
    AdvanceHours(12.01); // past midnight, the game still running
    // Lets the running game notice the date itself; there is no relaunch in this test.
    StepSeconds(1.5f);
    EXPECT_NE(Names(DailyKills()), monday);
    EXPECT_EQ(Stat(LeaderboardType::Kills, LeaderboardTime::Daily), 0);
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Info, "A new day: the leaderboards start again"));
}

TEST_F(PeriodsTest, ADayThatPassesInAMatchWaitsForTheMatchToBeLeftAndTheMatchCountsForTheNewDay)
{
    Launch();
    LeaderboardStatistics::Record(7, 0, 0);
    const std::vector<std::string> monday = Names(DailyKills());
    // From here until OnMatchLeft the repository has to hold back the change of day, even though
    // midnight passes in between.
    EventManager::OnMatchStarted.Raise(nullptr);
    AdvanceHours(12.01);
    StepSeconds(2.0f);
    EXPECT_EQ(Names(DailyKills()), monday); // no hitch in the match

    Engine::SceneObject& body = GetRuntime().CreateObject("Character Bob");
    body.AddComponent<Development::Characters::PlayerInfo>().Kills = 3;
    auto& score = body.AddComponent<Development::Match::Score>();
    // Marks this body as the player's, whose kills, score and level are to be recorded when the
    // match is left.
    body.AddComponent<Development::Characters::Character>().IsPlayer = true;
    score.SetCurrentScore(640);
    score.SetCurrentLvl(5);
    // Leaving does two things whose order shows in the numbers: the day changes first, then the
    // match is recorded. The daily kills are therefore 0 + 3 = 3 and not cleared again, and the
    // weekly ones 7 + 3 = 10.
    EventManager::OnMatchLeft.Raise(nullptr, "normal");
    EXPECT_NE(Names(DailyKills()), monday);
    EXPECT_EQ(Stat(LeaderboardType::Kills, LeaderboardTime::Daily), 3);
    EXPECT_EQ(Stat(LeaderboardType::Kills, LeaderboardTime::Weekly), 10);
    EXPECT_EQ(Stat(LeaderboardType::BestScore, LeaderboardTime::Daily), 640);
    EXPECT_EQ(Stat(LeaderboardType::Level, LeaderboardTime::AllTime), 5);
}

TEST_F(PeriodsTest, AMatchRaisesTheBestsAndAddsToTheSums)
{
    LeaderboardStatistics::Record(4, 300, 3);
    // Kills add up, 4 + 2 = 6. The other three keep the larger value: 4 kills in one game, a score
    // of 500 from the second match and level 3 from the first.
    LeaderboardStatistics::Record(2, 500, 2);
    for (LeaderboardTime time : {LeaderboardTime::Daily, LeaderboardTime::Weekly, LeaderboardTime::AllTime}) {
        EXPECT_EQ(Stat(LeaderboardType::Kills, time), 6);
        EXPECT_EQ(Stat(LeaderboardType::KillsPerGame, time), 4);
        EXPECT_EQ(Stat(LeaderboardType::BestScore, time), 500);
        EXPECT_EQ(Stat(LeaderboardType::Level, time), 3);
    }
}

TEST_F(PeriodsTest, ARenameReachesEveryBoardAndItsFileAtOnce)
{
    // High enough to lead every board, since the best all-time competitors start at 35252 kills,
    // 153 kills per game, a score of 25453 and level 29. The player therefore stands on all twelve
    // boards, and the rename has something to change on each.
    LeaderboardStatistics::Record(40000, 30000, 40);
    Launch();
    ASSERT_EQ(AllTimeKills().LeaderboardPlaces.front().Name, "Player");
    Profile().SetPlayerNickname("Nova");
    for (const LeaderboardKind& kind : LeaderboardKinds) {
        EXPECT_EQ(Board(kind.Type, kind.Time).Find("Player"), nullptr) << kind.FileName;
        // Read right after the rename without quitting, so the files must have been written by the
        // rename itself.
        EXPECT_NE(FileText(std::string(kind.FileName)).find("<Name>Nova</Name>"), std::string::npos) << kind.FileName;
    }
    // The next refresh reads the all-time board back from its file: no ghost.
    const Leaderboard& refreshed = Boards().LoadLeaderboard(LeaderboardType::Kills, LeaderboardTime::AllTime);
    EXPECT_EQ(refreshed.LeaderboardPlaces.front().Name, "Nova");
    EXPECT_EQ(refreshed.Find("Player"), nullptr);
}

TEST_F(PeriodsTest, ACompetitorWithTheOldNicknameTakesTheNewOneWhenItComesFirst)
{
    Leaderboard board;
    board.SetPlace(LeaderboardPlace(1, "Player", 50));
    board.SetPlace(LeaderboardPlace(2, "Player", 10));
    // The new name comes first, then the old one. The match is by name alone and stops at the
    // first hit, so of two equal names the one higher up is renamed.
    LeaderboardRepository::ChangeNickname("Nova", "Player", &board);
    EXPECT_EQ(board.LeaderboardPlaces[0].Name, "Nova");
    EXPECT_EQ(board.LeaderboardPlaces[1].Name, "Player");
}

namespace {

// What one field shape must produce: the first place's score lies from Lowest to Highest, both
// included, and the last place's score is at least Floor. A Floor of -1000000 is so far below the
// starting scores that it hardly restricts the board.
struct FieldCase {
    LeaderboardType Type;
    LeaderboardTime Time;
    int Lowest;
    int Highest;
    int Floor;
};

class FieldTest : public ::testing::TestWithParam<FieldCase> {};

INSTANTIATE_TEST_SUITE_P(
    Boards, FieldTest,
    ::testing::Values(FieldCase{LeaderboardType::Kills, LeaderboardTime::Daily, 205, 219, 20},
                      FieldCase{LeaderboardType::KillsPerGame, LeaderboardTime::Daily, 45, 49, 8},
                      FieldCase{LeaderboardType::BestScore, LeaderboardTime::Daily, 1900, 1999, -1000000},
                      FieldCase{LeaderboardType::Level, LeaderboardTime::Daily, 14, 15, 8},
                      FieldCase{LeaderboardType::Kills, LeaderboardTime::AllTime, 35252, 35252, -1000000},
                      FieldCase{LeaderboardType::KillsPerGame, LeaderboardTime::AllTime, 153, 153, -1000000},
                      FieldCase{LeaderboardType::BestScore, LeaderboardTime::AllTime, 25453, 25453, -1000000},
                      FieldCase{LeaderboardType::Level, LeaderboardTime::AllTime, 29, 29, 15}),
    [](const auto& info) { return std::string(KindOf(info.param.Type, info.param.Time).FileName); });

} // namespace

TEST_P(FieldTest, AFieldStartsInItsRangeFallsDownTheBoardAndHoldsItsFloor)
{
    const FieldCase& field = GetParam();
    const FieldShape& shape = *KindOf(field.Type, field.Time).Field;
    std::vector<std::string> names;
    // Sixty different names for fifty places, so the list needs no filling up and a repeated name
    // on a board would be the generator's doing.
    for (int i = 0; i < 60; ++i) {
        names.push_back("N" + std::to_string(i));
    }
    std::set<int> firsts;
    // A fixed seed makes the 300 boards the same in every run, which matters because the test
    // expects both ends of the range to turn up.
    Development::Daily::MetaRandom::Seed(3);
    for (int draw = 0; draw < 300; ++draw) {
        const Leaderboard board = LeaderboardGenerator::Generate(shape, 50, names);
        const std::vector<int> scores = Scores(board);
        firsts.insert(scores.front());
        ASSERT_TRUE(std::is_sorted(scores.rbegin(), scores.rend()));
        ASSERT_GE(scores.back(), field.Floor);
        const std::vector<std::string> drawn = LeaderboardFixture::Names(board);
        ASSERT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 50u);
        for (size_t i = 1; i < scores.size(); ++i) {
            // Neighbours differ by less than Step, so a drop of Step itself is already too much.
            ASSERT_LT(scores[i - 1] - scores[i], shape.Step);
        }
    }
    // Both ends of the written range are drawn.
    EXPECT_EQ(*firsts.begin(), field.Lowest);
    // The set is ordered, so its first and last elements are the smallest and largest top score
    // seen.
    EXPECT_EQ(*firsts.rbegin(), field.Highest);
}

TEST(LeaderboardGeneratorTest, AShortNicknameListIsCompletedWithNumberedNames)
{
    // Has to exist before the board is generated to catch the warning.
    Engine::LogCapture log;
    const Leaderboard board = LeaderboardGenerator::Generate(
        *KindOf(LeaderboardType::Level, LeaderboardTime::Daily).Field, 4, {"Ann", "Ann", "Rival 4"});
    // "Ann" counts once, which leaves two names for four places. The third place's filler is
    // "Rival 3"; the fourth's would be "Rival 4", which the list already holds, so it becomes
    // "Rival 4-2".
    EXPECT_THAT(LeaderboardFixture::Names(board),
                ::testing::UnorderedElementsAre("Ann", "Rival 4", "Rival 3", "Rival 4-2"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The nickname list holds 2 names for boards of 4 places"));
}
