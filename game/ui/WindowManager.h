#pragma once

#include "engine/core/ComponentOf.h"
#include "game/ui/Window.h"

#include <vector>

namespace Development::Ui {

// Keeps one window of its scene open at a time: opening one closes the current one.
class WindowManager : public Engine::ComponentOf<WindowManager> {
public:
    Engine::Ref<Window> StartWindow;

    template <class F>
    static void Fields(F& f)
    {
        f("StartWindow", &WindowManager::StartWindow);
    }

    void OpenWindow(Window& window);
    void CloseWindow(Window& window);
    void OpenStartWindow();
    void SetWindowState(Window& window, bool state);
    void SetWindowsState(bool state);
    Window* GetCurrentWindow() const { return current.Get(); }

protected:
    void OnCreated() override;

private:
    std::vector<Engine::Ref<Window>> windows;
    Engine::Ref<Window> current;
};

} // namespace Development::Ui
