#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/ui/Joystick.h"
#include "game/characters/IShootController.h"

namespace Development::Characters {

// The player's aim stick as the shooting control (on the control canvas).
// Aiming while the stick is out of its dead zone; a swipe fires once when
// the finger lifts (pulling back into the dead zone first cancels it); a tap
// fires at once with single-shot weapons, and holding keeps firing with
// automatic ones.
class SwipeShootController : public Engine::ComponentOf<SwipeShootController>, public IShootController {
public:
    template <class F>
    static void Fields(F& f)
    {
        f("rotationJoystick", &SwipeShootController::rotationJoystick);
    }

    bool IsAiming() override;
    // Aiming follows the stick alone.
    void SetIsAiming(bool) override {}
    Events::AttackEvent& OnAttack() override { return onAttack; }
    // Exactly one of the tap and hold handlers stays on the stick.
    void SetAutoShooting(bool state) override;

    Engine::Joystick* GetJoystick() const { return rotationJoystick.Get(); }
    void SetJoystick(Engine::Joystick* stick) { rotationJoystick = stick; }

    void OnTapped() { onAttack.Raise(true); }
    void OnHeld() { onAttack.Raise(false); }

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    Engine::Routine Swipe();

private:
    float StickLength() const;
    void RemoveHandlers();

    Engine::Ref<Engine::Joystick> rotationJoystick;
    Events::AttackEvent onAttack;
    // The stick length of the last frame before the finger lifted.
    float previousLength = 0.0f;
    float length = 0.0f;
};

} // namespace Development::Characters
