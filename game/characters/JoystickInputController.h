#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/ui/Joystick.h"
#include "game/characters/IInputController.h"

namespace Development::Characters {

// The player's two on-screen sticks as an input source (on the control canvas).
class JoystickInputController : public Engine::ComponentOf<JoystickInputController>, public IInputController {
public:
    template <class F>
    static void Fields(F& f)
    {
        f("moveJoystick", &JoystickInputController::moveJoystick);
        f("rotationJoystick", &JoystickInputController::rotationJoystick);
    }

    // The move stick's Direction as (x, 0, y); zero without a move stick.
    Engine::Vector3 GetMoveDirection() override;
    // The aim stick's Direction as (x, 0, y) once it leaves the dead zone.
    Engine::Vector3 GetRotationDirection() override;

    void SetMoveJoystick(Engine::Joystick* stick) { moveJoystick = stick; }
    void SetRotationJoystick(Engine::Joystick* stick) { rotationJoystick = stick; }
    Engine::Joystick* GetRotationJoystick() const { return rotationJoystick.Get(); }

private:
    Engine::Ref<Engine::Joystick> moveJoystick;
    Engine::Ref<Engine::Joystick> rotationJoystick;
};

} // namespace Development::Characters
