#pragma once

#include "engine/input/InputFrame.h"

#include <string_view>
#include <vector>

namespace Engine {

// What the devices said this frame, for game code. The front end (or a test,
// or a headless script) feeds one InputFrame before each runtime frame; every
// read during that frame sees the same values. Main thread only.
class Input {
public:
    // Until a frame says otherwise, the screen is a phone held sideways.
    static constexpr int DefaultScreenWidth = 1280;
    static constexpr int DefaultScreenHeight = 720;

    // Copies `frame`, keeping the storage of the last one, so a steady feed allocates nothing.
    static void Feed(const InputFrame& frame);
    // Back to no touches, no keys and the default screen (tests).
    static void Reset();
    static const InputFrame& Current();

    static const std::vector<Touch>& Touches();
    static int TouchCount();
    static const Touch& GetTouch(int index);
    static const Touch* FindTouch(int id);

    static bool IsKeyDown(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);

    static Vector2 MousePosition();
    static float MouseWheel();
    static const GamepadState& Gamepad();
    // UTF-8 typed this frame.
    static std::string_view TypedText();

    static int ScreenWidth();
    static int ScreenHeight();
    static bool HasFocus();
};

} // namespace Engine
