/*
 * Eases a control's size towards a scaled one while its PointerHoldHandler reports a hold, and
 * back afterwards.
 */
#include "game/ui/PointerHoldZoom.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PointerHoldHandler.h"

#include <algorithm>

namespace Development::Ui {

void PointerHoldZoom::OnCreated()
{
    rect = GetComponent<Engine::RectTransform>();
    pointerHoldHandler = GetComponent<PointerHoldHandler>();
}

void PointerHoldZoom::OnFirstFrame()
{
    if (const Engine::RectTransform* box = rect.Get()) {
        startSize = box->SizeDelta;
    }
}

void PointerHoldZoom::OnFrame()
{
    Engine::RectTransform* box = rect.Get();
    PointerHoldHandler* holder = pointerHoldHandler.Get();
    if (box == nullptr || holder == nullptr) {
        return;
    }
    const float step = ZoomPerSecond * Engine::Time::DeltaTime();
    t = std::clamp(t + (holder->IsHolding() ? step : -step), 0.0f, 1.0f);
    // Computed from the size kept at the first frame, so errors do not add up: a width of 100 with
    // factor 0.9 gives 100 + (90 - 100) * 0.5 = 95 at t = 0.5.
    box->SizeDelta = startSize + (startSize * ScaleFactor - startSize) * t;
}

} // namespace Development::Ui
