/*
 * Turns the aim stick into attack events. Two paths raise onAttack: the tap or hold handler that
 * SetAutoShooting leaves on the stick, and the Swipe routine, which watches the stick's length
 * each frame and decides when it drops to zero. Only a tap raises it with true. The stick must be
 * set before the component is enabled, as OnEnabled starts the routine.
 */
#include "game/characters/SwipeShootController.h"

#include "engine/ui/Joystick.h"
#include "game/shell/EventManager.h"

namespace Development::Characters {

bool SwipeShootController::IsAiming()
{
    const Engine::Joystick* stick = rotationJoystick.Get();
    return stick != nullptr && StickLength() > stick->GetDeadZone();
}

float SwipeShootController::StickLength() const
{
    Engine::Joystick* stick = rotationJoystick.Get();
    return stick != nullptr ? stick->Direction().Magnitude() : 0.0f;
}

void SwipeShootController::SetAutoShooting(bool state)
{
    Engine::Joystick* stick = rotationJoystick.Get();
    if (stick == nullptr) {
        return;
    }
    // Taking both off first keeps a repeated call from adding the same handler twice.
    RemoveHandlers();
    if (state) {
        stick->OnHold.Add(this, &SwipeShootController::OnHeld);
    } else {
        stick->OnTap.Add(this, &SwipeShootController::OnTapped);
    }
}

void SwipeShootController::RemoveHandlers()
{
    if (Engine::Joystick* stick = rotationJoystick.Get()) {
        stick->OnHold.Remove(this, &SwipeShootController::OnHeld);
        stick->OnTap.Remove(this, &SwipeShootController::OnTapped);
    }
}

void SwipeShootController::OnFirstFrame()
{
    Events::EventManager::OnControllerInited.Raise(this);
}

void SwipeShootController::OnEnabled()
{
    if (rotationJoystick.Get() != nullptr) {
        StartRoutine(Swipe());
    }
}

void SwipeShootController::OnDestroyed()
{
    // The handlers point at this object, so they must not stay on a stick that outlives it.
    RemoveHandlers();
}

Engine::Routine SwipeShootController::Swipe()
{
    for (;;) {
        const Engine::Joystick* stick = rotationJoystick.Get();
        if (stick == nullptr) {
            co_return;
        }
        const float deadZone = stick->GetDeadZone();
        while (StickLength() < deadZone) {
            co_await Engine::WaitFrame{};
        }
        // Out of the dead zone: follow the stick until the finger lifts.
        length = StickLength();
        while (length > 0.0f) {
            previousLength = length;
            co_await Engine::WaitFrame{};
            length = StickLength();
        }
        // With a dead zone of 0.2, lengths 0.6, 0.5, 0 fire, as the last before the lift is 0.5;
        // 0.6, 0.1, 0 do not.
        if (previousLength >= deadZone) {
            onAttack.Raise(false);
        }
    }
}

} // namespace Development::Characters
