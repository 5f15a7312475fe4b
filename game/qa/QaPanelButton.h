#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/Window.h"

namespace Development::Qa {

// A menu button of the test tools: it opens its window (the match meter's
// panel, or back to the start) and is there only in debug builds.
class QaPanelButton : public Engine::ComponentOf<QaPanelButton> {
public:
    Engine::Ref<Ui::Window> Target;

    template <class F>
    static void Fields(F& f)
    {
        f("Target", &QaPanelButton::Target);
    }

    void Open();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool listening = false;
};

} // namespace Development::Qa
