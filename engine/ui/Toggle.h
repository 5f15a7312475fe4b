#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// An on/off switch: a click flips it; its check mark shows while it is on.
class Toggle : public ComponentOf<Toggle, Selectable> {
public:
    Ref<Graphic> Checkmark;
    Event<bool> OnValueChanged;

    template <class F>
    static void Fields(F& f)
    {
        Selectable::Fields(f);
        f("IsOn", &Toggle::isOn);
        f("Checkmark", &Toggle::Checkmark);
    }

    bool IsOn() const { return isOn; }
    // Raises OnValueChanged when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    void ShowState();

    bool isOn = false;
};

} // namespace Engine
