#pragma once

#include "engine/input/InputFrame.h"
#include "engine/input/Key.h"

#include <cstdint>

namespace Frontend {

// SDL's device codes (scancodes, mouse and controller button numbers) in the
// engine's terms. Scancodes keep keys where they are on any keyboard layout.
Engine::Key KeyFromScancode(int scancode);

struct MouseTouch {
    int Id = 0; // 0: this button is not a touch
    Engine::TouchSource Source = Engine::TouchSource::MouseLeft;
};
MouseTouch MouseTouchOf(std::uint8_t sdlButton);

// GamepadButton::Count for a button the game does not use.
Engine::GamepadButton GamepadButtonOf(std::uint8_t sdlButton);

} // namespace Frontend
