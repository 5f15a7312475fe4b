/*
 * Announces itself once through OnControllerInited, then polls the button and raises the attack
 * event with true on each frame it is held.
 */
#include "game/characters/ButtonShootController.h"

#include "game/shell/EventManager.h"
#include "game/ui/PointerHoldHandler.h"

namespace Development::Characters {

void ButtonShootController::OnFirstFrame()
{
    Events::EventManager::OnControllerInited.Raise(this);
}

void ButtonShootController::OnFrame()
{
    Ui::PointerHoldHandler* button = FireButton.Get();
    if (button != nullptr && button->IsHolding()) {
        onAttack.Raise(true);
    }
}

} // namespace Development::Characters
