// Script files that the parser accepts are played as the front end would
// report them, also when a finger or button is pressed again at once.
#include "app/InputScriptFile.h"
#include "app/OptionChecks.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The phases of touch `id` over the frames of a headless run (1/30 s each); "-" for none.
std::string PhasesOf(App::InputScriptFile& script, int id, int frames)
{
    static const char* Names[] = {"B", "M", "S", "E", "C"};
    std::string phases;
    for (int frame = 0; frame < frames; ++frame) {
        script.Feed(frame / 30.0, 1280, 720);
        const Engine::Touch* touch = Engine::Input::FindTouch(id);
        phases += touch == nullptr ? "-" : Names[static_cast<int>(touch->Phase)];
    }
    Engine::Input::Reset();
    return phases;
}

} // namespace

TEST(InputScriptFileTest, QuickRepeatsPlayAsSeparateTapsAndClicks)
{
    struct Case {
        const char* Script;
        int Id;
        const char* Phases;
    };
    const Case cases[] = {
        // A double tap within two frames: the second press waits for the first lift to be reported.
        {"0.00 press 0 300 250\n0.01 release 0\n0.02 press 0 300 250\n0.03 release 0\n", 0, "BEBE-"},
        // Pressed, lifted and pressed again within one frame.
        {"0.00 press 0 300 250\n0.001 release 0\n0.002 press 0 300 250\n0.2 release 0\n", 0, "BEBSSSE--"},
        {"0.10 mouse-down left 20 20\n0.11 mouse-up left\n0.12 mouse-down left 20 20\n0.13 mouse-up left\n",
         Engine::MouseLeftTouchId, "---BEBE-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Script);
        App::InputScriptFile script = App::InputScriptFile::Parse(c.Script, "taps.txt");
        EXPECT_EQ(PhasesOf(script, c.Id, static_cast<int>(std::string(c.Phases).size())), c.Phases);
        EXPECT_TRUE(script.Finished());
    }
}

TEST(InputScriptFileTest, EventsAfterAWaitingPressKeepTheirOrder)
{
    App::InputScriptFile script =
        App::InputScriptFile::Parse("0.00 press 0 10 10\n0.01 release 0\n0.02 press 0 10 10\n0.02 press 1 50 50\n"
                                    "0.5 release 0\n0.5 release 1\n",
                                    "order.txt");
    script.Feed(0.0, 1280, 720);
    script.Feed(1 / 30.0, 1280, 720);
    EXPECT_EQ(Engine::Input::FindTouch(1), nullptr) << "finger 1 waits behind finger 0's second press";
    script.Feed(2 / 30.0, 1280, 720);
    ASSERT_NE(Engine::Input::FindTouch(1), nullptr);
    EXPECT_EQ(Engine::Input::FindTouch(0)->Phase, Engine::TouchPhase::Began);
    Engine::Input::Reset();
}

TEST(OptionChecksTest, SeedsAreWholeNumbersThatFitSixtyFourBits)
{
    for (const char* good : {"0", "4", "18446744073709551615"}) {
        EXPECT_EQ(App::OptionChecks::Seed(good), "") << good;
    }
    for (const char* bad : {"-1", "18446744073709551616", "99999999999999999999999", "+1", " 1", "1e3", "0x10", ""}) {
        EXPECT_NE(App::OptionChecks::Seed(bad), "") << bad;
    }
    EXPECT_NE(App::OptionChecks::NotEmpty(""), "");
    EXPECT_EQ(App::OptionChecks::NotEmpty("saves"), "");
}
