/*
 * Holds the start-up screen for a set time, then hides it and opens the start window.
 */
#include "game/shell/LoadingScreen.h"

#include "engine/core/Runtime.h"
#include "game/ui/WindowManager.h"

namespace Development {

void LoadingScreen::OnCreated()
{
    windowManager = Engine::Runtime::Current().FindObjectOfType<Ui::WindowManager>(true);
}

void LoadingScreen::OnFirstFrame()
{
    // The flag is static and outlives this object, so a later menu entry finishes at its first
    // frame without waiting.
    if (Showed) {
        Finish();
        return;
    }
    Showed = true;
    StartRoutine(ShowOnce());
}

Engine::Routine LoadingScreen::ShowOnce()
{
    co_await Engine::WaitSeconds{Time};
    Finish();
}

void LoadingScreen::Finish()
{
    GetSceneObject()->SetActive(false);
    if (Ui::WindowManager* manager = windowManager.Get()) {
        manager->OpenStartWindow();
    }
}

} // namespace Development
