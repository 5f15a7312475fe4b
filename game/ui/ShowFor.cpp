/*
 * A routine that shows a panel, waits and hides it; if stopped during the wait, it leaves the
 * panel shown.
 */
#include "game/ui/ShowFor.h"

#include "engine/core/SceneObject.h"
#include "game/ui/UiText.h"

namespace Development::Ui {

Engine::Routine ShowFor(Engine::Ref<Engine::SceneObject> panel, float seconds)
{
    UiText::Show(panel.Get(), true);
    co_await Engine::WaitSeconds{seconds};
    UiText::Show(panel.Get(), false);
}

} // namespace Development::Ui
