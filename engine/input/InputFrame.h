#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended };

// Where a touch comes from: a finger, or a held mouse button standing in for one.
enum class TouchSource : std::uint8_t { Finger, MouseLeft, MouseRight, MouseMiddle };

// Touch ids of the mouse buttons; fingers get 0, 1, 2 ... (the lowest free one).
inline constexpr int MouseLeftTouchId = -1;
inline constexpr int MouseRightTouchId = -2;
inline constexpr int MouseMiddleTouchId = -3;

// Positions are screen pixels: origin at the bottom-left of the window, y up.
struct Touch {
    int Id = 0;
    Vector2 Position;
    Vector2 DeltaPosition; // moved since the last frame
    TouchPhase Phase = TouchPhase::Began;
    TouchSource Source = TouchSource::Finger;
};

enum class GamepadButton : std::uint8_t {
    South, // A on most pads
    East,  // B
    West,  // X
    North, // Y
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    LeftStick,
    RightStick,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

// The first connected gamepad. Sticks are -1 .. 1 with y up, without a dead zone.
struct GamepadState {
    bool Connected = false;
    Vector2 LeftStick;
    Vector2 RightStick;
    float LeftTrigger = 0.0f;
    float RightTrigger = 0.0f;
    std::bitset<static_cast<size_t>(GamepadButton::Count)> Down;
    std::bitset<static_cast<size_t>(GamepadButton::Count)> Pressed;
    std::bitset<static_cast<size_t>(GamepadButton::Count)> Released;

    bool IsDown(GamepadButton button) const { return Down[static_cast<size_t>(button)]; }
    bool WasPressed(GamepadButton button) const { return Pressed[static_cast<size_t>(button)]; }
    bool WasReleased(GamepadButton button) const { return Released[static_cast<size_t>(button)]; }
};

// Everything the devices said during one frame, as plain data: the front end
// writes it, the engine reads it. A press and release inside one frame shows
// both edges; a touch that begins and ends inside one frame is reported as
// began in that frame and ended in the next, so nothing misses a quick tap.
struct InputFrame {
    std::vector<Touch> Touches; // this frame's touches, in the order they began
    std::bitset<KeyCount> KeysDown;
    std::bitset<KeyCount> KeysPressed;
    std::bitset<KeyCount> KeysReleased;
    Vector2 MousePosition;
    float MouseWheel = 0.0f; // notches this frame, positive away from the user
    GamepadState Gamepad;
    std::string Text; // characters typed this frame, UTF-8
    int WindowWidth = 0;
    int WindowHeight = 0;
    bool WindowResized = false;
    bool HasFocus = true;
    bool FocusChanged = false;
    bool QuitRequested = false;

    bool IsKeyDown(Key key) const { return KeysDown[static_cast<size_t>(key)]; }
    bool WasKeyPressed(Key key) const { return KeysPressed[static_cast<size_t>(key)]; }
    bool WasKeyReleased(Key key) const { return KeysReleased[static_cast<size_t>(key)]; }
    // Null when no touch of that id is in this frame.
    const Touch* FindTouch(int id) const;
};

} // namespace Engine
