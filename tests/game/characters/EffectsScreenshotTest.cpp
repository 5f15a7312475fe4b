// The effects as a player sees them, drawn by the real executable under Xvfb
// in the sandbox: a blast and its reach, fire left on the ground, the player
// half see-through in a bush, and stars over stunned targets. Each picture is
// set against the same run without the effect.
#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Testing::Box;
using Testing::Rgb;

const std::string Sandbox = "--scene DM_Canyon --sandbox --seed 3 ";

std::string Script(const char* name)
{
    return std::string("--script '") + THICKET_TEST_SCRIPTS + "/" + name + "' ";
}

// Between the control sticks, below the caption.
constexpr Box Middle{0.25, 0.05, 0.75, 1.0};
// Where the targets stand, north of the player.
constexpr Box Targets{0.25, 0.05, 0.75, 0.38};
// Round the player in the middle of the picture.
constexpr Box Player{0.4, 0.3, 0.6, 0.6};

// The blast's ring and fire and the fire zone's rim: a bright yellow far
// from the sand (239, 191, 132).
bool IsBrightYellow(const Rgb& p)
{
    return p.R > 245 && p.G > 205 && p.B < 150;
}

// Bob's overalls in full (30, 136, 229), and any blue tint left of them.
bool IsBobBlue(const Rgb& p)
{
    return p.B > 200 && p.R < 90 && p.G > 110 && p.G < 170;
}

bool IsBluish(const Rgb& p)
{
    return p.B > p.R + 50 && p.B > p.G + 10;
}

int Count(Testing::GameRun& game, const std::string& arguments, const std::string& picture, const Box& box,
          bool (*matches)(const Rgb&))
{
    const Testing::Picture drawn = game.Shoot(Sandbox + arguments, picture);
    EXPECT_TRUE(drawn.Loaded()) << picture;
    return drawn.Loaded() ? drawn.Count(box, matches) : 0;
}

} // namespace

TEST(EffectsScreenshotTest, ABlastShowsItsFireAndItsReach)
{
    Testing::GameRun game;
    const std::string run = "--weapon Destroyer --frames 40 ";
    const int idle = Count(game, run, "effects-blast-idle.png", Middle, IsBrightYellow);
    const int blast = Count(game, run + "--sandbox-autofire", "effects-blast.png", Middle, IsBrightYellow);
    EXPECT_GT(blast, idle + 500) << "the ring opening round the grenade's landing";
}

TEST(EffectsScreenshotTest, FlamesLeaveFireOnTheGround)
{
    Testing::GameRun game;
    const std::string run = "--weapon Pyromancer --frames 130 ";
    const int idle = Count(game, run, "effects-fire-idle.png", Middle, IsBrightYellow);
    const int burning = Count(game, run + "--sandbox-autofire", "effects-fire-zone.png", Middle, IsBrightYellow);
    EXPECT_GT(burning, idle + 150) << "the rims of the fire zones";
}

TEST(EffectsScreenshotTest, ThePlayerHidingInABushIsHalfSeeThrough)
{
    Testing::GameRun game;
    const std::string run = "--frames 90 ";
    const Testing::Picture open = game.Shoot(Sandbox + run, "effects-in-the-open.png");
    const Testing::Picture hidden = game.Shoot(Sandbox + run + Script("hide-in-bush.txt"), "effects-hidden.png");
    ASSERT_TRUE(open.Loaded() && hidden.Loaded());
    EXPECT_GT(open.Count(Player, IsBobBlue), 150);
    EXPECT_LT(hidden.Count(Player, IsBobBlue), open.Count(Player, IsBobBlue) / 4) << "no longer drawn in full";
    EXPECT_GT(hidden.Count(Player, IsBluish), 20) << "but still there for its own player";
}

TEST(EffectsScreenshotTest, StunnedTargetsShowStarsOverTheirHeads)
{
    Testing::GameRun game;
    const std::string run = "--frames 100 ";
    const int idle = Count(game, run, "effects-stun-idle.png", Targets, IsBrightYellow);
    const int stunned = Count(game, run + Script("stun-around.txt"), "effects-stunned.png", Targets, IsBrightYellow);
    EXPECT_GT(stunned, idle + 100);
}

// The crate the sandbox puts where shots at a walking target pass bursts into
// dust and splinters after a few of them.
TEST(EffectsScreenshotTest, ACrateInTheLineOfFireBreaks)
{
    constexpr Box Crate{0.5, 0.3, 0.56, 0.42};
    const auto isCrate = [](const Rgb& p) {
        return p.R > 150 && p.R < 215 && p.G > 100 && p.G < 160 && p.B > 40 && p.B < 110;
    };
    Testing::GameRun game;
    const Testing::Picture standing = game.Shoot(Sandbox + "--sandbox-autofire --frames 44", "effects-crate.png");
    const Testing::Picture broken = game.Shoot(Sandbox + "--sandbox-autofire --frames 170", "effects-crate-broken.png");
    ASSERT_TRUE(standing.Loaded() && broken.Loaded());
    EXPECT_GT(standing.Count(Crate, isCrate), 500);
    EXPECT_LT(broken.Count(Crate, isCrate), standing.Count(Crate, isCrate) / 4);
}
