#pragma once

#include "engine/core/ComponentOf.h"

namespace Development::Ui {

class WindowManager;

// One screen of the menu; its manager keeps one window open at a time.
class Window : public Engine::ComponentOf<Window> {
public:
    Engine::Ref<WindowManager> Manager;

    template <class F>
    static void Fields(F& f)
    {
        f("Manager", &Window::Manager);
    }

    // Opens (true) or closes (false) this window through its manager.
    void SetActive(bool state);
};

} // namespace Development::Ui
