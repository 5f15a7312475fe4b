/*
 * Pointer clicks and the shortcut key both go through Click, whose usable test decides whether
 * OnClick is raised.
 */
#include "engine/ui/Button.h"

#include "engine/input/Input.h"

namespace Engine {

void Button::Click()
{
    if (IsUsable()) {
        OnClick.Raise();
    }
}

void Button::OnPointerClick(const PointerEvent&)
{
    Click();
}

void Button::OnFrame()
{
    Selectable::OnFrame();
    if (Shortcut != Key::Unknown && Input::WasKeyPressed(Shortcut)) {
        Click();
    }
}

} // namespace Engine
