/*
 * Counts the touches held on a control and turns that count, with Interactable, into its graphic's
 * tint every frame.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvents.h"

namespace Engine {

void Selectable::OnPointerDown(const PointerEvent&)
{
    ++pressCount;
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    // A release can arrive after OnDisabled has cleared the count, which must not go below zero.
    if (pressCount > 0) {
        --pressCount;
    }
}

void Selectable::OnEnabled()
{
    if (TargetGraphic.Get() == nullptr) {
        TargetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnFrame()
{
    UiEvents::Update(*GetSceneObject()->GetScene()->GetRuntime());
    if (Graphic* graphic = TargetGraphic.Get()) {
        graphic->SetStateTint(StateTint());
    }
}

void Selectable::OnDisabled()
{
    pressCount = 0;
    if (Graphic* graphic = TargetGraphic.Get()) {
        graphic->SetStateTint(Color::White());
    }
}

Color Selectable::StateTint() const
{
    // Comes before the press check, so a held control that stops being interactable shows
    // DisabledColor.
    if (!Interactable) {
        return DisabledColor;
    }
    return pressCount > 0 ? PressedColor : NormalColor;
}

} // namespace Engine
