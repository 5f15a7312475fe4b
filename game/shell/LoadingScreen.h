#pragma once

#include "engine/core/ComponentOf.h"

namespace Development {
namespace Ui {
class WindowManager;
}

// The menu's start-up screen: shown for `Time` seconds on the first entry of a
// run only, then the menu's start window opens.
class LoadingScreen : public Engine::ComponentOf<LoadingScreen> {
public:
    static inline bool Showed = false;

    float Time = 1.5f;

    template <class F>
    static void Fields(F& f)
    {
        f("Time", &LoadingScreen::Time);
    }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    Engine::Routine ShowOnce();
    void Finish();

    Engine::Ref<Ui::WindowManager> windowManager;
};

} // namespace Development
