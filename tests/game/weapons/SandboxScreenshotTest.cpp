// The sandbox through the real executable under Xvfb: a few volleys of a
// weapon must show their projectiles in the picture. Only the middle half of
// the picture is looked at: the control sticks sit at the sides.
#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Shot {
    std::string Weapon;
    int Frames;
    std::function<bool(const Testing::Rgb&)> IsProjectile;
};

constexpr Testing::Box BetweenTheSticks{0.25, 0.0, 0.75, 1.0};

int CountProjectilePixels(Testing::GameRun& game, const Shot& shot, bool autofire, const std::string& picture)
{
    const Testing::Picture drawn = game.Shoot("--scene DM_Canyon --sandbox --weapon '" + shot.Weapon + "'" +
                                                  (autofire ? " --sandbox-autofire" : "") + " --frames " +
                                                  std::to_string(shot.Frames) + " --seed 3",
                                              picture);
    EXPECT_TRUE(drawn.Loaded()) << picture;
    return drawn.Loaded() ? drawn.Count(BetweenTheSticks, shot.IsProjectile) : 0;
}

} // namespace

TEST(SandboxScreenshotTest, AFewVolleysShowTheirProjectiles)
{
    const Shot shots[] = {
        {"Tesla", 44, [](const Testing::Rgb& p) { return p.R < 190 && p.G > 205 && p.B > 205; }},
        {"Pyromancer", 40, [](const Testing::Rgb& p) { return p.R > 225 && p.G > 80 && p.G < 160 && p.B < 110; }},
    };
    Testing::GameRun game;
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.Weapon);
        const int idle = CountProjectilePixels(game, shot, false, "sandbox-" + shot.Weapon + "-idle.png");
        const int firing = CountProjectilePixels(game, shot, true, "sandbox-" + shot.Weapon + ".png");
        // The red edges of the targets' health bars share the flames' colour,
        // so before a shot there may be some, never much.
        EXPECT_LT(idle * 4, firing) << "little of that colour before a shot";
        EXPECT_GT(firing, idle + 40) << "the volleys in flight";
    }
}
