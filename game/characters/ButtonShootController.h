#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/characters/IShootController.h"

namespace Development::Ui {
class PointerHoldHandler;
}

namespace Development::Characters {

// The fire button as the shooting control (on the control canvas): an
// instant attack every frame the button is held. It never aims; the
// character faces its enemies through its LookAtEnemyRotation.
class ButtonShootController : public Engine::ComponentOf<ButtonShootController>, public IShootController {
public:
    Engine::Ref<Ui::PointerHoldHandler> FireButton;

    template <class F>
    static void Fields(F& f)
    {
        f("FireButton", &ButtonShootController::FireButton);
    }

    bool IsAiming() override { return aiming; }
    void SetIsAiming(bool value) override { aiming = value; }
    Events::AttackEvent& OnAttack() override { return onAttack; }
    void SetAutoShooting(bool) override {}

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Events::AttackEvent onAttack;
    bool aiming = false;
};

} // namespace Development::Characters
