#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/input/Key.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiFieldNames.h"

namespace Development::Ui {

// A press-and-hold control (the fire button): holding from the moment a touch
// goes down on it until that touch lifts or is taken away. On a desktop its
// Shortcut key, held, holds it too. The element needs a graphic that catches
// touches.
class PointerHoldHandler : public Engine::ComponentOf<PointerHoldHandler>, public Engine::PointerHandler {
public:
    Engine::Key Shortcut = Engine::Key::Unknown;

    template <class F>
    static void Fields(F& f)
    {
        f("Shortcut", &PointerHoldHandler::Shortcut);
    }

    // Reads this frame's touches first, so a reader stepping before the
    // canvas is not a frame late.
    bool IsHolding();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

protected:
    void OnDisabled() override { touches = 0; }

private:
    int touches = 0;
};

} // namespace Development::Ui
