// The sandbox in a window under Xvfb, driven by timed touches from a script
// file as a player's fingers would drive it: the sticks walk the character and
// fire, and holding the aim stick shows where the shot will go.
#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using Testing::Box;
using Testing::Rgb;

const std::string Sandbox = "--scene DM_Canyon --sandbox --character Maria --seed 3 ";

std::string Script(const char* name)
{
    return std::string("--script '") + THICKET_TEST_SCRIPTS + "/" + name + "' ";
}

struct Tally {
    double Walked = -1.0;
    int Rounds = -1;
};

// The sandbox's closing line: "Sandbox tally: walked 4.1 m, fired 3 rounds, ...".
Tally ReadTally(const std::string& output)
{
    Tally tally;
    const size_t at = output.find("Sandbox tally: ");
    if (at != std::string::npos && std::sscanf(output.c_str() + at, "Sandbox tally: walked %lf m, fired %d rounds",
                                               &tally.Walked, &tally.Rounds) != 2) {
        return {};
    }
    return tally;
}

// The ground between the character's overhead bar and the targets north of
// it, in the middle of the picture.
constexpr Box AheadOfTheCharacter{0.47, 0.31, 0.53, 0.37};

// The indicators are white over the sand (239, 191, 132): far paler in blue.
bool IsIndicatorWhite(const Rgb& pixel)
{
    return pixel.R >= 235 && pixel.G >= 215 && pixel.B >= 190;
}

} // namespace

TEST(ScriptedControlsTest, TheSticksWalkTheCharacterAndFire)
{
    Testing::GameRun game;
    ASSERT_EQ(game.Run(Sandbox + "--weapon Rowdy --frames 180 " + Script("walk-and-fire.txt")), 0) << game.Output();
    const Tally scripted = ReadTally(game.Output());
    EXPECT_GT(scripted.Walked, 2.5) << game.Output();
    EXPECT_GE(scripted.Rounds, 1) << game.Output();

    ASSERT_EQ(game.Run(Sandbox + "--weapon Rowdy --frames 180"), 0) << game.Output();
    const Tally untouched = ReadTally(game.Output());
    EXPECT_EQ(untouched.Walked, 0.0) << game.Output();
    EXPECT_EQ(untouched.Rounds, 0) << game.Output();
}

TEST(ScriptedControlsTest, HoldingTheAimStickShowsWhereTheShotGoes)
{
    // A rifle shows its aim line; a thrown weapon its arc and landing circle instead.
    const char* weapons[] = {"Rowdy", "Dynamite"};
    Testing::GameRun game;
    for (const std::string weapon : weapons) {
        SCOPED_TRACE(weapon);
        const std::string run = Sandbox + "--weapon " + weapon + " --frames 90 ";
        const Testing::Picture idle = game.Shoot(run, "aim-" + weapon + "-idle.png");
        const Testing::Picture aiming = game.Shoot(run + Script("hold-aim.txt"), "aim-" + weapon + ".png");
        ASSERT_TRUE(idle.Loaded() && aiming.Loaded());
        EXPECT_LT(idle.Count(AheadOfTheCharacter, IsIndicatorWhite), 10);
        EXPECT_GT(aiming.Count(AheadOfTheCharacter, IsIndicatorWhite), 60);
    }
}
