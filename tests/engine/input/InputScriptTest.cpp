/*
 * Drives the engine's input from a script, the way a test of game code would. Calls such as Press,
 * KeyDown or Wheel queue what happens, and Feed turns the queue into the next frame, which is then
 * read through the static Input functions. Nothing shows in Input before a Feed, and one-frame
 * facts such as key edges vanish with the following one. Input is shared by the whole process, so
 * the fixture resets it after each test.
 */
#include "engine/input/InputScript.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Engine::Input;
using Engine::InputScript;
using Engine::Key;
using Engine::TouchPhase;
using Engine::Vector2;

class InputScriptTest : public ::testing::Test {
protected:
    // Without the reset, a key or touch still held at the end of one test would be seen by the
    // next.
    ~InputScriptTest() override { Input::Reset(); }

    // The phase of touch 0 in each of the next `frames` fed frames (Ended
    // counts as the last one it appears in).
    std::vector<TouchPhase> PhasesOver(int frames)
    {
        // A frame in which touch 0 does not exist adds nothing, so the list can be shorter than
        // the number of frames fed.
        std::vector<TouchPhase> phases;
        for (int i = 0; i < frames; ++i) {
            script.Feed();
            if (const Engine::Touch* touch = Input::FindTouch(0)) {
                phases.push_back(touch->Phase);
            }
        }
        return phases;
    }

    InputScript script;
};

TEST_F(InputScriptTest, ATouchGoesThroughItsPhasesOneFedFrameAtATime)
{
    script.Press(0, {10, 10});
    EXPECT_EQ(PhasesOver(2), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary}));
    script.MoveTo(0, {15, 10});
    script.Feed();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, Vector2(5, 0));
    script.Release(0);
    // Two frames are fed but one phase is listed: the touch is gone in the second frame.
    EXPECT_EQ(PhasesOver(2), std::vector<TouchPhase>{TouchPhase::Ended});
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputScriptTest, APressAndReleaseBeforeOneFeedShowsBeganThenEnded)
{
    script.Press(0, {10, 10});
    script.Release(0);
    // The release is held back for a frame, so a quick tap is not lost: Began comes in the first
    // frame, Ended in the second, and the third has no touch.
    EXPECT_EQ(PhasesOver(3), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(InputScriptTest, KeyEdgesLastOneFrameWhileTheKeyStaysDown)
{
    script.KeyDown(Key::F);
    script.Feed();
    EXPECT_TRUE(Input::WasKeyPressed(Key::F));
    EXPECT_TRUE(Input::IsKeyDown(Key::F));
    script.Feed();
    EXPECT_FALSE(Input::WasKeyPressed(Key::F));
    EXPECT_TRUE(Input::IsKeyDown(Key::F));
    script.KeyUp(Key::F);
    script.Feed();
    EXPECT_TRUE(Input::WasKeyReleased(Key::F));
    EXPECT_FALSE(Input::IsKeyDown(Key::F));
}

TEST_F(InputScriptTest, TypedTextAndTheWheelLastOneFrame)
{
    // Letters outside ASCII take several bytes each in UTF-8, so this also shows that the text
    // arrives whole.
    script.Type("Жук");
    script.Wheel(1.5f);
    script.Feed();
    EXPECT_EQ(Input::TypedText(), "Жук");
    EXPECT_FLOAT_EQ(Input::MouseWheel(), 1.5f);
    script.Feed();
    EXPECT_TRUE(Input::TypedText().empty());
    EXPECT_FLOAT_EQ(Input::MouseWheel(), 0.0f);
}

TEST_F(InputScriptTest, HeldMouseButtonsAreTouchesThatFollowThePointer)
{
    script.PressMouse(Engine::TouchSource::MouseRight, {100, 100});
    script.Feed();
    script.PointMouse({120, 90});
    script.Feed();
    // A held button is found under a fixed touch id, not under one picked by the script.
    const Engine::Touch* mouse = Input::FindTouch(Engine::MouseRightTouchId);
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->Position, Vector2(120, 90));
    EXPECT_EQ(mouse->Source, Engine::TouchSource::MouseRight);
    EXPECT_EQ(Input::MousePosition(), Vector2(120, 90));
}

TEST_F(InputScriptTest, MisusedTouchesAreRefused)
{
    // The misuse is caught at the call itself, with no Feed in between: touch 0 is already down
    // and touch 1 was never pressed. PressMouse takes mouse buttons, so Finger is a wrong argument
    // and not a wrong order of calls.
    script.Press(0, {});
    EXPECT_THROW(script.Press(0, {}), std::logic_error);
    EXPECT_THROW(script.MoveTo(1, {}), std::logic_error);
    EXPECT_THROW(script.Release(1), std::logic_error);
    EXPECT_THROW(script.PressMouse(Engine::TouchSource::Finger, {}), std::invalid_argument);
}

TEST_F(InputScriptTest, TheScreenIsAPhoneHeldSidewaysUntilAFrameSaysOtherwise)
{
    // The fixture resets Input after a test and not before, so the starting size is set here
    // explicitly.
    Input::Reset();
    EXPECT_EQ(Input::ScreenWidth(), 1280);
    EXPECT_EQ(Input::ScreenHeight(), 720);
    script.Resize(2340, 1080);
    script.Feed();
    EXPECT_EQ(Input::ScreenWidth(), 2340);
    EXPECT_TRUE(Input::Current().WindowResized);
    // The new size stays, but the resized flag belongs to the one frame that brought the change.
    script.Feed();
    EXPECT_FALSE(Input::Current().WindowResized);
}

} // namespace
