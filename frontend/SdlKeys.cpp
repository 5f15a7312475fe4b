/*
 * Translates SDL's key, mouse button and gamepad button codes into the engine's own. The functions
 * keep no state, and each has an answer for codes it does not know. Letters, digits 1 to 9 and
 * function keys are mapped by their distance from the first of their range, the rest by switches.
 */
#include "frontend/SdlKeys.h"

#include <SDL.h>

namespace Frontend {

using Engine::Key;

namespace {

// Works only while the engine's enum lists each range in the same unbroken order as SDL.
Key OffsetKey(Key first, int offset)
{
    return static_cast<Key>(static_cast<int>(first) + offset);
}

Key ControlKey(int scancode)
{
    switch (scancode) {
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
    // Both Enter keys become one, so the engine cannot tell them apart.
    case SDL_SCANCODE_KP_ENTER:
        return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
        return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_DELETE:
        return Key::Delete;
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
        return Key::LeftControl;
    case SDL_SCANCODE_RCTRL:
        return Key::RightControl;
    case SDL_SCANCODE_LALT:
        return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
        return Key::RightAlt;
    default:
        return Key::Unknown;
    }
}

} // namespace

// Scancodes name a key's place on the keyboard, not the letter that the user's layout prints
// there.
Key KeyFromScancode(int scancode)
{
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        // SDL_SCANCODE_C is 2 past SDL_SCANCODE_A, so it becomes the key 2 past Key::A.
        return OffsetKey(Key::A, scancode - SDL_SCANCODE_A);
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return OffsetKey(Key::Digit1, scancode - SDL_SCANCODE_1);
    }
    // SDL places 0 after 9, not before 1, so it stays out of the range above.
    if (scancode == SDL_SCANCODE_0) {
        return Key::Digit0;
    }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return OffsetKey(Key::F1, scancode - SDL_SCANCODE_F1);
    }
    return ControlKey(scancode);
}

// Each of the three main buttons has a fixed touch id, so the mouse can be handled as touches.
// Other buttons, such as the side ones, give a default MouseTouch.
MouseTouch MouseTouchOf(std::uint8_t sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return {Engine::MouseLeftTouchId, Engine::TouchSource::MouseLeft};
    case SDL_BUTTON_RIGHT:
        return {Engine::MouseRightTouchId, Engine::TouchSource::MouseRight};
    case SDL_BUTTON_MIDDLE:
        return {Engine::MouseMiddleTouchId, Engine::TouchSource::MouseMiddle};
    default:
        return {};
    }
}

// SDL names the face buttons by their Xbox letters, the engine by position: A is the lowest of the
// four, so it becomes South.
Engine::GamepadButton GamepadButtonOf(std::uint8_t sdlButton)
{
    using Engine::GamepadButton;
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
        return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
        return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
        return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
        return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_BACK:
        return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
        return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return GamepadButton::DPadRight;
    default:
        // Count means that there is no matching button, as for the guide button; it is not a
        // button itself.
        return GamepadButton::Count;
    }
}

} // namespace Frontend
