#pragma once

#include "engine/core/Event.h"
#include "engine/input/Key.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFieldNames.h"

namespace Engine {

// A press-and-release control. It clicks when a touch goes down and comes up
// on it while it is interactable, or when its shortcut key is pressed on a
// desktop while it is usable. Something drawn over it takes the touches
// instead; a touch that slides off before coming up does not click.
class Button : public ComponentOf<Button, Selectable> {
public:
    Event<> OnClick;
    Key Shortcut = Key::Unknown;

    template <class F>
    static void Fields(F& f)
    {
        Selectable::Fields(f);
        f("Shortcut", &Button::Shortcut);
    }

    // Clicks it from code (as a shortcut does): nothing unless usable.
    void Click();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnFrame() override;
};

} // namespace Engine
