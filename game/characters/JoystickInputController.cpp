/*
 * Turns the two sticks' directions into ground-plane vectors, stick y becoming z; a missing stick
 * reads as zero.
 */
#include "game/characters/JoystickInputController.h"

#include "engine/ui/Joystick.h"

namespace Development::Characters {

using Engine::Vector3;

Vector3 JoystickInputController::GetMoveDirection()
{
    Engine::Joystick* stick = moveJoystick.Get();
    if (stick == nullptr) {
        return Vector3::Zero();
    }
    const Engine::Vector2 direction = stick->Direction();
    return {direction.x, 0.0f, direction.y};
}

Vector3 JoystickInputController::GetRotationDirection()
{
    Engine::Joystick* stick = rotationJoystick.Get();
    if (stick == nullptr) {
        return Vector3::Zero();
    }
    const Engine::Vector2 direction = stick->Direction();
    // A stick exactly at the dead zone's edge still counts as at rest; the move direction has no
    // such check here.
    if (direction.Magnitude() <= stick->GetDeadZone()) {
        return Vector3::Zero();
    }
    return {direction.x, 0.0f, direction.y};
}

} // namespace Development::Characters
