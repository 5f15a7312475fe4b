/*
 * Flips an on/off state on a click and shows it by enabling or disabling the checkmark, which is
 * updated before the event is raised.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool value)
{
    if (value == isOn) {
        return;
    }
    SetIsOnWithoutNotify(value);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    isOn = value;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsUsable()) {
        SetIsOn(!isOn);
    }
}

void Toggle::OnEnabled()
{
    Selectable::OnEnabled();
    // SetIsOn skips unchanged values, so the starting state is shown here.
    ShowState();
}

void Toggle::ShowState()
{
    if (Graphic* mark = Checkmark.Get()) {
        mark->SetEnabled(isOn);
    }
}

} // namespace Engine
