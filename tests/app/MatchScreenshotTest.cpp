// Matches drawn by the real executable under Xvfb: the countdown caption, the
// zone's circle on the ground, a gem and an aid kit, the menu after leaving.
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

// Five seconds before a Deathmatch: the dark caption band with its line, over the arena.
TEST_F(MatchScreenshotTest, TheCountdownShowsItsCaptionOverTheArena)
{
    const Picture picture = game.Shoot("--mode deathmatch --seed 3 --frames 330", "match-countdown.png");
    ASSERT_TRUE(picture.Loaded());
    const Box band{0.0, 0.0, 1.0, 0.06};
    const int area = picture.Count(band, [](const Rgb&) { return true; });
    EXPECT_GT(picture.Count(band, [](const Rgb& p) { return p.R < 90 && p.G < 110 && p.B < 90; }), area / 2)
        << "the band is dark";
    EXPECT_GT(picture.Count({0.0, 0.0, 0.3, 0.06}, [](const Rgb& p) { return p.R > 220 && p.G > 220; }), 100)
        << "the caption's white letters";
    EXPECT_GT(picture.CountColours(), 12) << "the arena is drawn under the caption";
    EXPECT_GT(picture.Count({0, 0, 1, 1}, IsGemViolet), 30) << "score gems";
}

// A Battle Royale whose second circle closes in: the red rim crosses the view,
// the ground outside it is tinted red, and the next circle's outline is white.
TEST_F(MatchScreenshotTest, TheZoneCircleIsPaintedOnTheGround)
{
    const Picture picture =
        game.Shoot("--mode battle-royale --seed 3 --frames 1800" + QuickZone(), "match-zone-circle.png");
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

// The player fell to the zone: an aid kit lies where it died, gems around it.
TEST_F(MatchScreenshotTest, AnAidKitLiesWhereThePlayerFellAndGemsShine)
{
    const Picture picture =
        game.Shoot("--mode battle-royale --seed 3 --frames 3050" + QuickZone(", \"Config_Pickup_aidKitDropChance\": 1"),
                   "match-gem-and-aid-kit.png");
    ASSERT_TRUE(picture.Loaded());
    const Box middle{0.4, 0.35, 0.6, 0.65};
    EXPECT_GT(picture.Count(middle, [](const Rgb& p) { return p.R > 200 && p.G < 80 && p.B < 80; }), 40)
        << "the red cross";
    EXPECT_GT(picture.Count(middle, [](const Rgb& p) { return p.R > 230 && p.G > 230 && p.B > 230; }), 150)
        << "the white case";
    EXPECT_GT(picture.Count({0, 0.05, 1, 1}, IsGemViolet), 200) << "the gems";
}

// Left a second into the match, the game is back in the menu with its start window.
TEST_F(MatchScreenshotTest, AfterLeavingTheMenuIsBack)
{
    const Picture picture = game.Shoot("--mode deathmatch --seed 3 --leave-after 1 --frames 900", "match-left.png");
    ASSERT_TRUE(picture.Loaded());
    EXPECT_NE(game.Output().find("Match result: mode Deathmatch"), std::string::npos) << game.Output();
    const Rgb button = picture.At(picture.Width() - 240, picture.Height() - 170);
    EXPECT_TRUE(button.Near({0x43, 0xa0, 0x47}, 12)) << button.R << " " << button.G << " " << button.B;
}

} // namespace
