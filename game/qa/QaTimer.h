#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Development::Qa {

// The match timer of debug builds on the match screen: the seconds since the
// screen appeared, with two decimals, on a tab that slides out and back. It
// removes itself unless the run is a debug build and the game manager's
// enableTimer is set.
class QaTimer : public Engine::ComponentOf<QaTimer> {
public:
    // Parked at the screen's left edge with only its tab showing (the element
    // hangs left of its right-hand pivot), and 240 units further right open.
    static constexpr float ParkedX = 80.0f;
    static constexpr float Slide = 240.0f;

    Engine::Ref<Engine::Text> timer;
    Engine::Ref<Engine::Button> label;
    Engine::Ref<Engine::Text> closeOpenText;

    template <class F>
    static void Fields(F& f)
    {
        f("timer", &QaTimer::timer);
        f("label", &QaTimer::label);
        f("closeOpenText", &QaTimer::closeOpenText);
    }

    void CloseOpenLabel();
    bool IsOpen() const { return isOpen; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void MoveBy(float x);

    Engine::DateTime startDt;
    bool isOpen = false;
    bool removed = false;
};

} // namespace Development::Qa
