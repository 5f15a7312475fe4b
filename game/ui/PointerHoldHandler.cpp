/*
 * Counts the touches on one control and reports it held while at least one is down or its shortcut
 * key is.
 */
#include "game/ui/PointerHoldHandler.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEvents.h"

namespace Development::Ui {

bool PointerHoldHandler::IsHolding()
{
    if (!IsActiveAndEnabled()) {
        return false;
    }
    Engine::UiEvents::Update(Engine::Runtime::Current());
    const bool keyHeld = Shortcut != Engine::Key::Unknown && Engine::Input::IsKeyDown(Shortcut);
    return touches > 0 || keyHeld;
}

void PointerHoldHandler::OnPointerDown(const Engine::PointerEvent&)
{
    ++touches;
}

void PointerHoldHandler::OnPointerUp(const Engine::PointerEvent&)
{
    // OnDisabled clears the count, so a lift can arrive after it; going to -1 would hide the next
    // press.
    if (touches > 0) {
        --touches;
    }
}

} // namespace Development::Ui
