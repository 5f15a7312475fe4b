// The real executable draws into a virtual screen (Xvfb) and saves what it
// drew; the pictures must show what the scene holds.
#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Testing::Picture;
using Testing::Rgb;

class ScreenshotTest : public ::testing::Test {
protected:
    Picture Shoot(const std::string& arguments, const std::string& name) { return game.Shoot(arguments, name); }

    Testing::GameRun game;
};

TEST_F(ScreenshotTest, AnArenaShowsItsRedCubeWhereTheFreeCameraLooks)
{
    const Picture picture = Shoot("--data-root '" THICKET_TEST_DATA_ROOT "' --scene CubeArena --frames 30 "
                                  "--width 640 --height 360",
                                  "arena-cube.png");
    ASSERT_TRUE(picture.Loaded());
    EXPECT_EQ(picture.Width(), 640);
    EXPECT_GT(picture.CountColours(), 3) << "a flat picture";
    const Rgb middle = picture.At(320, 180);
    EXPECT_GT(middle.R, 120);
    EXPECT_LT(middle.G, 60);
    EXPECT_LT(middle.B, 60);
    const Rgb floor = picture.At(320, 330); // the floor between the cube and the camera
    EXPECT_GT(floor.G, floor.R);
    EXPECT_GT(floor.G, floor.B);
    const Rgb beyond = picture.At(600, 60); // past the floor's far corner: the camera's clear colour
    EXPECT_GT(beyond.B, beyond.G);
}

TEST_F(ScreenshotTest, TheLoadingPanelShowsTheVersionOverItsBackdrop)
{
    const Picture picture = Shoot("--frames 10", "loading-panel.png");
    ASSERT_TRUE(picture.Loaded());
    const Rgb backdrop{0x12, 0x26, 0x1c};
    EXPECT_TRUE(picture.At(20, 20).Near(backdrop));
    EXPECT_TRUE(picture.At(picture.Width() - 20, picture.Height() - 20).Near(backdrop));
    // The version line sits at the bottom centre, the title and the turning indicator in the middle.
    EXPECT_GT(picture.CountDifferent({0.45, 0.90, 0.55, 0.99}, backdrop), 20);
    EXPECT_GT(picture.CountDifferent({0.35, 0.30, 0.65, 0.45}, backdrop), 500);
    EXPECT_GT(picture.CountDifferent({0.47, 0.50, 0.53, 0.62}, backdrop), 100);
    EXPECT_EQ(picture.CountDifferent({0.05, 0.55, 0.30, 0.85}, backdrop), 0);
}

TEST_F(ScreenshotTest, TheMenuOpensItsStartWindowOnceThePanelHasGone)
{
    const Picture picture = Shoot("--frames 200", "menu.png");
    ASSERT_TRUE(picture.Loaded());
    // The Deathmatch button of the start window, bottom right, is green.
    const Rgb button = picture.At(picture.Width() - 240, picture.Height() - 170);
    EXPECT_TRUE(button.Near({0x43, 0xa0, 0x47}, 12)) << button.R << " " << button.G << " " << button.B;
    EXPECT_GT(picture.CountColours(), 6);
}

TEST_F(ScreenshotTest, EveryWidgetReadFromDataIsDrawnAndAScrollViewClipsItsContent)
{
    const Picture picture =
        Shoot("--data-root '" THICKET_TEST_DATA_ROOT "' --scene WidgetGallery --frames 10", "widget-gallery.png");
    ASSERT_TRUE(picture.Loaded());
    const int width = picture.Width();
    const int height = picture.Height();
    const auto units = [height](int value) { return value * height / 720; }; // canvas units to pixels
    const Rgb clear = picture.At(width / 2, height / 4 + 40);                // the sky between the bar and the floor
    // The move stick's knob, at its base's centre 190 and 170 units from the bottom-left corner.
    const Rgb knob = picture.At(units(190), height - units(170));
    EXPECT_GT(knob.R, 180);
    EXPECT_FALSE(knob.Near(clear));
    // The nickname field's white box, 20 and 60 units from the top-left corner, 300 by 50.
    const Rgb field = picture.At(units(20 + 150), units(60 + 25));
    EXPECT_GT(field.R, 200);
    // The level bar's fill, 65 % of it yellow from the left.
    const Rgb fill = picture.At(width / 2 - 50, units(30));
    EXPECT_GT(fill.R, 200);
    EXPECT_LT(fill.B, 100);
    // The kill feed's third line lies below its 120-unit viewport: nothing magenta anywhere.
    bool magenta = false;
    for (int y = 0; y < height && !magenta; ++y) {
        for (int x = 0; x < width && !magenta; ++x) {
            const Rgb pixel = picture.At(x, y);
            magenta = pixel.R > 200 && pixel.B > 200 && pixel.G < 80;
        }
    }
    EXPECT_FALSE(magenta);
}

TEST_F(ScreenshotTest, AScreenshotThatCannotBeWrittenFailsTheRun)
{
    EXPECT_NE(game.Run("--frames 2 --screenshot /nonexistent-folder/shot.png"), 0);
    EXPECT_NE(game.Output().find("Cannot save the screenshot"), std::string::npos) << game.Output();
}

} // namespace
