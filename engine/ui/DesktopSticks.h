#pragma once

#include "engine/core/EnumNames.h"
#include "engine/math/Vector2.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace Engine {

// Which of the player's two sticks a stick widget is, so desktop devices can
// hold it: the walking stick or the aiming (and firing) stick.
enum class JoystickRole : std::uint8_t { None, Move, Aim };

template <>
struct EnumNames<JoystickRole> {
    static constexpr std::array<std::pair<JoystickRole, std::string_view>, 3> Entries{{
        {JoystickRole::None, "None"},
        {JoystickRole::Move, "Move"},
        {JoystickRole::Aim, "Aim"},
    }};
};

// Desktop bindings for the two sticks. They hold a stick as a finger would,
// so the stick's tap, hold and release rules work unchanged:
//   Move: W A S D or the arrow keys (diagonals at full length), else the
//         gamepad's left stick.
//   Aim:  the right mouse button held aims from the middle of the screen
//         toward the pointer (a quarter of the screen's smaller side is full
//         length) and fires as a swipe on release; else the gamepad's right
//         stick aims at full length and fires when let go; Space, the
//         gamepad's A button or its right trigger press the stick where it
//         is (a quick press taps, a long one holds).
// The left mouse button is a touch like a finger, so dragging it over a
// stick's touch zone works as on a phone.
namespace DesktopSticks {

inline constexpr float GamepadMoveDeadZone = 0.2f;
inline constexpr float GamepadAimDeadZone = 0.35f;
inline constexpr float TriggerPressed = 0.5f;

// Where the desktop devices hold a stick of that role this frame; nullopt when
// they leave it alone.
std::optional<Vector2> Read(JoystickRole role);
std::optional<Vector2> ReadMove();
std::optional<Vector2> ReadAim();

} // namespace DesktopSticks

} // namespace Engine
