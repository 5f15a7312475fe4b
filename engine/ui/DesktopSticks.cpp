/*
 * Turns keys, mouse and gamepad into the position of a virtual stick, as a vector no longer than
 * 1. Nullopt means that no device holds the stick, while a zero vector means it is held at its
 * centre; callers must keep the two apart. Within each role the devices are tried in a fixed order
 * and the first one in use wins.
 */
#include "engine/ui/DesktopSticks.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace Engine::DesktopSticks {

namespace {

// Opposite keys held together cancel to 0; a key and its alternative count once.
float Axis(Key positive, Key positiveAlternative, Key negative, Key negativeAlternative)
{
    const bool up = Input::IsKeyDown(positive) || Input::IsKeyDown(positiveAlternative);
    const bool down = Input::IsKeyDown(negative) || Input::IsKeyDown(negativeAlternative);
    return (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f);
}

bool AnyMoveKeyDown()
{
    for (const Key key : {Key::W, Key::A, Key::S, Key::D, Key::Up, Key::Down, Key::Left, Key::Right}) {
        if (Input::IsKeyDown(key)) {
            return true;
        }
    }
    return false;
}

Vector2 ClampLength(const Vector2& value)
{
    return value.SqrMagnitude() > 1.0f ? value.Normalized() : value;
}

std::optional<Vector2> MouseAim()
{
    const Touch* mouse = Input::FindTouch(MouseRightTouchId);
    // A button that came up this frame no longer holds the stick, which lets the caller see the
    // release.
    if (mouse == nullptr || mouse->Phase == TouchPhase::Ended) {
        return std::nullopt;
    }
    const Vector2 centre{Input::ScreenWidth() * 0.5f, Input::ScreenHeight() * 0.5f};
    // On a 1280x720 screen full length is 180 pixels, so a pointer 90 pixels right of the centre
    // gives (0.5, 0). The floor of 1 avoids dividing by zero when the screen has no size.
    const float fullLength = std::max(1.0f, std::min(Input::ScreenWidth(), Input::ScreenHeight()) * 0.25f);
    return ClampLength((mouse->Position - centre) / fullLength);
}

bool FireHeld()
{
    const GamepadState& pad = Input::Gamepad();
    const bool padFire = pad.Connected && (pad.IsDown(GamepadButton::South) || pad.RightTrigger > TriggerPressed);
    return Input::IsKeyDown(Key::Space) || padFire;
}

} // namespace

std::optional<Vector2> ReadMove()
{
    // Tests for held keys, not for a non-zero result: W and S together still hold the stick and
    // keep the gamepad out.
    if (AnyMoveKeyDown()) {
        return Vector2{Axis(Key::D, Key::Right, Key::A, Key::Left), Axis(Key::W, Key::Up, Key::S, Key::Down)}
            .Normalized();
    }
    const GamepadState& pad = Input::Gamepad();
    if (pad.Connected && pad.LeftStick.Magnitude() > GamepadMoveDeadZone) {
        return ClampLength(pad.LeftStick);
    }
    return std::nullopt;
}

std::optional<Vector2> ReadAim()
{
    if (const auto mouse = MouseAim()) {
        return mouse;
    }
    const GamepadState& pad = Input::Gamepad();
    if (pad.Connected && pad.RightStick.Magnitude() > GamepadAimDeadZone) {
        // Past the dead zone the aim is stretched to length 1, unlike the move stick, which keeps
        // its partial length.
        return pad.RightStick.Normalized();
    }
    // Comes last, so a fire button gives the centred press only when neither the mouse nor the
    // right stick is aiming.
    if (FireHeld()) {
        return Vector2::Zero();
    }
    return std::nullopt;
}

std::optional<Vector2> Read(JoystickRole role)
{
    switch (role) {
    case JoystickRole::Move:
        return ReadMove();
    case JoystickRole::Aim:
        return ReadAim();
    case JoystickRole::None:
        break;
    }
    return std::nullopt;
}

} // namespace Engine::DesktopSticks
