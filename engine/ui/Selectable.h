#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

// The common part of the controls a player presses (button, toggle, slider,
// input field): whether it takes input at all, and the tint its target
// graphic shows while normal, pressed or not interactable. A control that is
// not interactable still covers what lies under it; it just does nothing.
class Selectable : public ComponentOf<Selectable>, public PointerHandler {
public:
    bool Interactable = true;
    Ref<Graphic> TargetGraphic; // the object's own graphic when left empty
    Color NormalColor = Color::White();
    Color PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    template <class F>
    static void Fields(F& f)
    {
        f("Interactable", &Selectable::Interactable);
        f("TargetGraphic", &Selectable::TargetGraphic);
        f("NormalColor", &Selectable::NormalColor);
        f("PressedColor", &Selectable::PressedColor);
        f("DisabledColor", &Selectable::DisabledColor);
    }

    // True while a touch that went down on it is still down (and it is interactable).
    bool IsPressed() const { return Interactable && pressCount > 0; }
    // Interactable, enabled and on an active object.
    bool IsUsable() const { return Interactable && IsActiveAndEnabled(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;
    // The tint for the current state.
    Color StateTint() const;

private:
    int pressCount = 0;
};

} // namespace Engine
