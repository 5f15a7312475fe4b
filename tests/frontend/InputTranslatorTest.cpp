/*
 * Posts hand-built SDL events to SDL's queue, polls the translator once per simulated frame and
 * checks the input frame it fills: touches from fingers and mouse buttons, key edges, text, window
 * changes, quit and gamepad state. One translator and one frame live through a whole test, so what
 * a poll reports depends on the polls before it. The last test needs no queue and checks the
 * mapping from scancodes to engine keys directly.
 */
#include "frontend/InputTranslator.h"
#include "frontend/SdlKeys.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using Engine::Key;
using Engine::TouchPhase;
using Engine::Vector2;

// Pushes synthetic SDL events and reads what the translator makes of them,
// frame by frame, as the main loop would.
class InputTranslatorTest : public ::testing::Test {
protected:
    // Starting only the event subsystem is enough here, since the tests need a queue but no
    // window. The queue belongs to the process, so it is opened once for the suite.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override
    {
        // The queue outlives a single test. Events left over from the last one, or posted by SDL
        // itself at start-up, would otherwise turn up in the first poll.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // Finger positions are scaled by this size, and y is flipped against the height, so the
        // pixel values expected in the tests follow from 1280 by 720.
        frame.WindowWidth = 1280;
        frame.WindowHeight = 720;
    }

    // SDL_PushEvent returns 1 only when the event was queued; 0 means an event filter dropped it.
    // SDL copies the event, so a local one may go out of scope.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // x and y are fractions of the window from 0 to 1, measured from the top left as SDL does it,
    // not pixels.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y)
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }

    // Unlike fingers, the mouse speaks in window pixels with y down. The which value names the
    // device, so a test can pose as the mouse that SDL derives from touches.
    void MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0)
    {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        event.button.which = which;
        Push(event);
    }

    void MouseMotion(int x, int y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        Push(event);
    }

    // Only the scancode is filled in; the layout-dependent keycode stays zero, so these tests pass
    // only if keys are read by their place.
    void KeyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = scancode;
        event.key.repeat = repeat;
        Push(event);
    }

    void NextFrame() { translator.Poll(frame); }

    // EXPECT is used because ASSERT cannot return from a function that has a result. The reference
    // points into the frame, so it is fetched again after each poll.
    const Engine::Touch& OnlyTouch() const
    {
        EXPECT_EQ(frame.Touches.size(), 1u);
        return frame.Touches.front();
    }

    Frontend::InputTranslator translator;
    Engine::InputFrame frame;
};

TEST_F(InputTranslatorTest, AFingerBeginsMovesStaysAndEndsInYUpPixels)
{
    // 0.25 * 1280 = 320, and half way down the window is 360 from either edge.
    Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f);
    NextFrame();
    EXPECT_EQ(OnlyTouch().Id, 0);
    EXPECT_EQ(OnlyTouch().Phase, TouchPhase::Began);
    EXPECT_EQ(OnlyTouch().Position, Vector2(320.0f, 360.0f));
    EXPECT_EQ(OnlyTouch().Source, Engine::TouchSource::Finger);

    // No event arrived, yet the finger is still held, so it must be reported again as Stationary.
    NextFrame();
    EXPECT_EQ(OnlyTouch().Phase, TouchPhase::Stationary);

    // 0.5 * 1280 = 640 and (1 - 0.25) * 720 = 540. The finger moved up, so the delta in y is 540 -
    // 360 = +180.
    Finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f);
    NextFrame();
    EXPECT_EQ(OnlyTouch().Phase, TouchPhase::Moved);
    EXPECT_EQ(OnlyTouch().Position, Vector2(640.0f, 540.0f));
    EXPECT_EQ(OnlyTouch().DeltaPosition, Vector2(320.0f, 180.0f));

    Finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    NextFrame();
    EXPECT_EQ(OnlyTouch().Phase, TouchPhase::Ended);
    // The Ended phase is shown for exactly one poll, then the touch is gone.
    NextFrame();
    EXPECT_TRUE(frame.Touches.empty());
}

TEST_F(InputTranslatorTest, FingersTakeTheLowestFreeIdOnceAnEndedTouchHasGone)
{
    Finger(SDL_FINGERDOWN, 100, 0.1f, 0.1f);
    Finger(SDL_FINGERDOWN, 200, 0.9f, 0.9f);
    NextFrame();
    ASSERT_EQ(frame.Touches.size(), 2u);
    EXPECT_EQ(frame.Touches[0].Id, 0);
    EXPECT_EQ(frame.Touches[1].Id, 1);

    Finger(SDL_FINGERUP, 100, 0.1f, 0.1f);
    Finger(SDL_FINGERDOWN, 300, 0.5f, 0.5f);
    NextFrame();
    // Id 0 still shows its end this frame, so the new finger cannot have it.
    ASSERT_EQ(frame.Touches.size(), 3u);
    EXPECT_EQ(frame.FindTouch(2)->Phase, TouchPhase::Began);

    // The end of id 0 was reported in the last poll, so it is now the lowest free id, although id
    // 2 is still held.
    Finger(SDL_FINGERDOWN, 400, 0.5f, 0.5f);
    NextFrame();
    EXPECT_EQ(frame.FindTouch(0)->Phase, TouchPhase::Began);
    EXPECT_EQ(frame.FindTouch(1)->Phase, TouchPhase::Stationary);
}

TEST_F(InputTranslatorTest, ATapInsideOneFrameBeginsThenEndsOnTheNextFrame)
{
    // One poll can report only one phase per touch, so the end is held back a frame. Otherwise a
    // quick tap would lose its beginning or its end.
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 5, 0.5f, 0.5f);
    NextFrame();
    EXPECT_EQ(OnlyTouch().Phase, TouchPhase::Began);
    NextFrame();
    EXPECT_EQ(OnlyTouch().Phase, TouchPhase::Ended);
    NextFrame();
    EXPECT_TRUE(frame.Touches.empty());
}

TEST_F(InputTranslatorTest, MouseButtonsAreTouchesWithTheirOwnIds)
{
    // 20 pixels from the top of a 720 pixel window is 700 from the bottom.
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 20);
    NextFrame();
    EXPECT_EQ(OnlyTouch().Id, Engine::MouseLeftTouchId);
    EXPECT_EQ(OnlyTouch().Source, Engine::TouchSource::MouseLeft);
    EXPECT_EQ(OnlyTouch().Position, Vector2(100.0f, 700.0f));

    // Moving down the screen from y 20 to 30 lowers the flipped y from 700 to 690, hence a delta
    // of -10.
    MouseMotion(110, 30);
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 110, 30);
    NextFrame();
    ASSERT_EQ(frame.Touches.size(), 2u);
    EXPECT_EQ(frame.FindTouch(Engine::MouseLeftTouchId)->Phase, TouchPhase::Moved);
    EXPECT_EQ(frame.FindTouch(Engine::MouseLeftTouchId)->DeltaPosition, Vector2(10.0f, -10.0f));
    EXPECT_EQ(frame.FindTouch(Engine::MouseRightTouchId)->Phase, TouchPhase::Began);
    EXPECT_EQ(frame.MousePosition, Vector2(110.0f, 690.0f));

    MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 30);
    NextFrame();
    EXPECT_EQ(frame.FindTouch(Engine::MouseLeftTouchId)->Phase, TouchPhase::Ended);
    EXPECT_EQ(frame.FindTouch(Engine::MouseRightTouchId)->Phase, TouchPhase::Stationary);
}

TEST_F(InputTranslatorTest, MouseEventsThatSdlMadeFromTouchesAreIgnored)
{
    // SDL can send a mouse event for a finger too and marks it with this device id. Taking both
    // would report one finger as two touches.
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 20, SDL_TOUCH_MOUSEID);
    NextFrame();
    EXPECT_TRUE(frame.Touches.empty());
}

TEST_F(InputTranslatorTest, KeysReportDownAndBothEdges)
{
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W);
    NextFrame();
    EXPECT_TRUE(frame.IsKeyDown(Key::W));
    EXPECT_TRUE(frame.WasKeyPressed(Key::W));

    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, 1); // auto-repeat
    NextFrame();
    EXPECT_TRUE(frame.IsKeyDown(Key::W));
    EXPECT_FALSE(frame.WasKeyPressed(Key::W));

    KeyEvent(SDL_KEYUP, SDL_SCANCODE_W);
    NextFrame();
    EXPECT_FALSE(frame.IsKeyDown(Key::W));
    EXPECT_TRUE(frame.WasKeyReleased(Key::W));

    // Both edges fall in one frame. The press must still be seen even though the key is already up
    // when the poll ends.
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F);
    KeyEvent(SDL_KEYUP, SDL_SCANCODE_F);
    NextFrame();
    EXPECT_TRUE(frame.WasKeyPressed(Key::F));
    EXPECT_TRUE(frame.WasKeyReleased(Key::F));
    EXPECT_FALSE(frame.IsKeyDown(Key::F));
    NextFrame();
    EXPECT_FALSE(frame.WasKeyPressed(Key::F));
    EXPECT_FALSE(frame.WasKeyReleased(Key::F));
}

TEST_F(InputTranslatorTest, TextWindowAndQuitEvents)
{
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Three Cyrillic letters take six bytes in UTF-8 and must come through unchanged.
    std::strcpy(text.text.text, "Жук");
    Push(text);
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 800;
    resize.window.data2 = 480;
    Push(resize);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    NextFrame();
    EXPECT_EQ(frame.Text, "Жук");
    EXPECT_EQ(frame.WindowWidth, 800);
    EXPECT_EQ(frame.WindowHeight, 480);
    EXPECT_TRUE(frame.WindowResized);
    EXPECT_FALSE(frame.HasFocus);
    EXPECT_TRUE(frame.FocusChanged);
    EXPECT_FALSE(frame.QuitRequested);

    // The second poll also shows that text and the two change flags last one frame, as nothing new
    // of that kind was pushed.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    NextFrame();
    EXPECT_TRUE(frame.Text.empty());
    EXPECT_FALSE(frame.WindowResized);
    EXPECT_FALSE(frame.FocusChanged);
    EXPECT_TRUE(frame.QuitRequested);
}

TEST_F(InputTranslatorTest, GamepadSticksPointUpAndButtonsHaveEdges)
{
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.which = 3;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL counts a stick pushed away as negative, so the sign is flipped: -32767 becomes +1.
    // Likewise 16384 / 32767 is about 0.5 on the x axis, which keeps its sign.
    axis.caxis.value = -32767; // pushed away from the player
    Push(axis);
    axis.caxis.axis = SDL_CONTROLLER_AXIS_RIGHTX;
    axis.caxis.value = 16384;
    Push(axis);
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.which = 3;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    Push(button);
    NextFrame();
    EXPECT_TRUE(frame.Gamepad.Connected);
    EXPECT_NEAR(frame.Gamepad.LeftStick.y, 1.0f, 1e-4f);
    EXPECT_NEAR(frame.Gamepad.RightStick.x, 0.5f, 1e-3f);
    EXPECT_TRUE(frame.Gamepad.WasPressed(Engine::GamepadButton::South));
    EXPECT_TRUE(frame.Gamepad.IsDown(Engine::GamepadButton::South));

    button.type = SDL_CONTROLLERBUTTONUP;
    Push(button);
    // Pad 3 was heard first, so B from pad 9 must not show as East.
    button.cbutton.which = 9; // a second pad is not listened to
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    Push(button);
    NextFrame();
    EXPECT_TRUE(frame.Gamepad.WasReleased(Engine::GamepadButton::South));
    EXPECT_FALSE(frame.Gamepad.WasPressed(Engine::GamepadButton::South));
    EXPECT_FALSE(frame.Gamepad.IsDown(Engine::GamepadButton::East));
    EXPECT_NEAR(frame.Gamepad.LeftStick.y, 1.0f, 1e-4f); // sticks hold until they move
}

TEST(SdlKeys, ScancodesMapToTheKeysAtThatPlace)
{
    struct Case {
        int Scancode;
        Key Expected;
    };
    // SDL numbers the digit row 1 to 9 and then 0, so Digit0 needs its own check. Both Enter keys
    // share one engine key, and Caps Lock has none.
    const Case cases[] = {{SDL_SCANCODE_A, Key::A},
                          {SDL_SCANCODE_Z, Key::Z},
                          {SDL_SCANCODE_1, Key::Digit1},
                          {SDL_SCANCODE_9, Key::Digit9},
                          {SDL_SCANCODE_0, Key::Digit0},
                          {SDL_SCANCODE_F12, Key::F12},
                          {SDL_SCANCODE_RETURN, Key::Enter},
                          {SDL_SCANCODE_KP_ENTER, Key::Enter},
                          {SDL_SCANCODE_LSHIFT, Key::LeftShift},
                          {SDL_SCANCODE_CAPSLOCK, Key::Unknown}};
    for (const Case& c : cases) {
        EXPECT_EQ(Frontend::KeyFromScancode(c.Scancode), c.Expected) << c.Scancode;
    }
}

} // namespace
