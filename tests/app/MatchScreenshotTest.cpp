// Matches drawn by the real executable under Xvfb: the countdown, the zone's
// circle on the ground, the ring's bite on the player with the zone warning
// and the feed, a gem and an aid kit where the player fell, the game-over
// panel, the pause menu, the statistics panel and the menu reached through them.
// Each picture is one frame of a run fixed by its seed; THICKET_SHOTS keeps them.
#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using Testing::Box;
using Testing::Picture;
using Testing::Rgb;

bool IsZoneRed(const Rgb& pixel)
{
    return pixel.R > 220 && pixel.G < 120 && pixel.B < 120;
}

bool IsGemViolet(const Rgb& pixel)
{
    return pixel.R > 150 && pixel.B > 170 && pixel.G < 110;
}

class MatchScreenshotTest : public ::testing::Test {
protected:
    // Quick zone timings, so the circles close in within a short run.
    std::string QuickZone(const std::string& extra = "")
    {
        const std::string path = (game.Folder() / "remote-config.json").string();
        std::ofstream(path) << "{\"Config_Zone_timeForNextZoneGeneration\": 2, "
                               "\"Config_Zone_timeForZoneStartsToShrink\": 3, \"Config_Zone_zoneShrinkSpeed\": 4"
                            << extra << "}";
        return " --remote-config '" + path + "'";
    }

    Testing::GameRun game;
};

// A few seconds before a Deathmatch: the countdown's big white figure over the arena.
TEST_F(MatchScreenshotTest, TheCountdownShowsItsFigureOverTheArena)
{
    const Picture picture = game.Shoot("--mode deathmatch --seed 3 --frames 330", "match-countdown.png");
    ASSERT_TRUE(picture.Loaded());
    const Box figure{0.44, 0.18, 0.56, 0.4};
    EXPECT_GT(picture.Count(figure, [](const Rgb& p) { return p.R > 235 && p.G > 235 && p.B > 235; }), 150)
        << "the countdown's white figure";
    EXPECT_GT(picture.Count(figure, [](const Rgb& p) { return p.R < 60 && p.G < 60 && p.B < 60; }), 40) << "its shadow";
    EXPECT_GT(picture.CountColours(), 12) << "the arena is drawn under it";
    EXPECT_GT(picture.Count({0, 0, 1, 1}, IsGemViolet), 30) << "score gems";
}

// A Battle Royale whose second circle closes in: the red rim crosses the view,
// the ground outside it is tinted red, and the next circle's outline is white.
TEST_F(MatchScreenshotTest, TheZoneCircleIsPaintedOnTheGround)
{
    const Picture picture =
        game.Shoot("--mode battle-royale --idle-bots --seed 3 --frames 1800" + QuickZone(), "match-zone-circle.png");
    ASSERT_TRUE(picture.Loaded());
    EXPECT_GT(picture.Count({0, 0.05, 1, 1}, IsZoneRed), 2000) << "the rim";
    // The island's sand, plain inside the circle and reddened outside it.
    const int sand = picture.Count({0, 0, 1, 1}, [](const Rgb& p) { return p.R > 200 && p.G > 195 && p.R - p.G < 50; });
    const int tinted = picture.Count(
        {0, 0, 1, 1}, [](const Rgb& p) { return p.R > 200 && p.G > 120 && p.G < 185 && p.B < 150 && p.R - p.G > 55; });
    EXPECT_GT(sand, 20000);
    EXPECT_GT(tinted, 4 * sand) << "most of the view lies outside the circle";
    EXPECT_GT(picture.Count({0, 0.05, 1, 0.4}, [](const Rgb& p) { return p.R > 240 && p.G > 240 && p.B > 220; }), 300)
        << "the outline of the next circle";
}

// The player fell to the zone: an aid kit lies where it died, gems around it,
// and the screen says who killed it.
TEST_F(MatchScreenshotTest, AnAidKitLiesWhereThePlayerFellAndGemsShine)
{
    const Picture picture = game.Shoot("--mode battle-royale --idle-bots --seed 3 --frames 2900" +
                                           QuickZone(", \"Config_Pickup_aidKitDropChance\": 1"),
                                       "match-gem-and-aid-kit.png");
    ASSERT_TRUE(picture.Loaded());
    const Box middle{0.4, 0.35, 0.6, 0.6};
    EXPECT_GT(picture.Count(middle, [](const Rgb& p) { return p.R > 200 && p.G < 80 && p.B < 80; }), 40)
        << "the red cross";
    EXPECT_GT(picture.Count(middle, [](const Rgb& p) { return p.R > 230 && p.G > 230 && p.B > 230; }), 150)
        << "the white case";
    EXPECT_GT(picture.Count({0, 0.05, 1, 1}, IsGemViolet), 200) << "the gems";
    EXPECT_GT(picture.Count({0.35, 0.6, 0.65, 0.72}, [](const Rgb& p) { return p.R > 240 && p.G > 120 && p.G < 160; }),
              100)
        << "\"Ring killed you.\" below the player";
}

// Outside the closing circle: the warning under the survivors, the feed's line
// of a bot the ring took, and the player's bar with the bite's number over it.
TEST_F(MatchScreenshotTest, TheRingsBiteShowsItsNumberTheBarTheWarningAndTheFeed)
{
    const Picture picture =
        game.Shoot("--mode battle-royale --idle-bots --seed 3 --frames 2700" + QuickZone(), "match-ring-bite.png");
    ASSERT_TRUE(picture.Loaded());
    EXPECT_GT(picture.Count({0.4, 0.08, 0.6, 0.14}, [](const Rgb& p) { return p.R > 190 && p.G < 80 && p.B < 80; }),
              1500)
        << "the zone warning's red banner";
    EXPECT_GT(picture.Count({0.1, 0.14, 0.21, 0.18}, [](const Rgb& p) { return p.R > 220 && p.G > 220 && p.B > 220; }),
              40)
        << "\"FROM RING\" in the feed";
    EXPECT_GT(picture.Count({0.46, 0.37, 0.48, 0.4}, [](const Rgb& p) { return p.G > 150 && p.R < 120; }), 40)
        << "what is left of the player's bar";
    EXPECT_GT(picture.Count({0.48, 0.31, 0.52, 0.36}, [](const Rgb& p) { return p.R > 180 && p.G < 110; }), 15)
        << "the bite's number";
}

// The player fell to the ring third: the game-over panel with its place.
TEST_F(MatchScreenshotTest, TheGameOverPanelShowsThePlaceAndTheWayOut)
{
    const Picture picture =
        game.Shoot("--mode battle-royale --idle-bots --seed 3 --frames 3100" + QuickZone(), "match-game-over.png");
    ASSERT_TRUE(picture.Loaded());
    EXPECT_TRUE(picture.At(560, 428).Near({0x43, 0xa0, 0x47}, 12)) << "CONTINUE";
    EXPECT_GT(picture.Count({0.45, 0.38, 0.55, 0.49}, [](const Rgb& p) { return p.R > 235 && p.G > 235 && p.B > 235; }),
              400)
        << "the place's big figure";
}

// The pause menu (Escape), then its LEAVE MATCH, the statistics panel and its
// MENU, all pressed by a script as a player would.
class PauseToMenuTest : public MatchScreenshotTest {
protected:
    Picture ShootAt(int frames, const std::string& name)
    {
        return game.Shoot("--mode deathmatch --seed 3 --width 1280 --height 720 --frames " + std::to_string(frames) +
                              " --script '" + THICKET_TEST_SCRIPTS + "/pause-leave-menu.txt'",
                          name);
    }
};

TEST_F(PauseToMenuTest, EscapeOpensThePauseMenu)
{
    const Picture picture = ShootAt(640, "match-pause.png");
    ASSERT_TRUE(picture.Loaded());
    EXPECT_TRUE(picture.At(780, 380).Near({0x43, 0xa0, 0x47}, 12)) << "RESUME";
    EXPECT_TRUE(picture.At(780, 480).Near({0xe5, 0x39, 0x35}, 12)) << "LEAVE MATCH";
    const int strip = picture.Count({0.0, 0.3, 0.3, 0.7}, [](const Rgb&) { return true; });
    EXPECT_GT(picture.Count({0.0, 0.3, 0.3, 0.7}, [](const Rgb& p) { return p.R < 90 && p.G < 110; }), strip * 9 / 10)
        << "the match is dimmed behind the menu";
}

TEST_F(PauseToMenuTest, LeavingShowsTheStatisticsAndItsMenuButtonLeadsToTheMenu)
{
    const Picture statistics = ShootAt(720, "match-statistics.png");
    ASSERT_TRUE(statistics.Loaded());
    EXPECT_NE(game.Output().find("Match result: mode Deathmatch"), std::string::npos) << game.Output();
    EXPECT_TRUE(statistics.At(830, 544).Near({0x54, 0x6e, 0x7a}, 12)) << "MENU";
    EXPECT_TRUE(statistics.At(450, 544).Near({0x43, 0xa0, 0x47}, 12)) << "PLAY AGAIN";
    EXPECT_GT(statistics.Count({0.6, 0.27, 0.68, 0.46}, [](const Rgb& p) { return p.R > 220 && p.G > 220; }), 100)
        << "the rows' figures";

    const Picture menu = ShootAt(900, "match-left.png");
    ASSERT_TRUE(menu.Loaded());
    EXPECT_NE(game.Output().find("Scene \"MenuScene\" loaded"), std::string::npos) << game.Output();
    const Rgb button = menu.At(880, 550);
    EXPECT_TRUE(button.Near({0x43, 0xa0, 0x47}, 12)) << button.R << " " << button.G << " " << button.B;
}

} // namespace
