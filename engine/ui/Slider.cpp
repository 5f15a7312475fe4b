/*
 * Maps a touch position to a value and the value to the anchors of the fill and handle. Touches
 * pass through SetNormalizedValue to SetValue, which raises the event, and ShowValue moves the
 * anchors. The value is limited both when stored and when read, because the range may change in
 * between.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool IsReversed(SliderDirection direction)
{
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

int AxisOf(SliderDirection direction)
{
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

// Returns a reference, so ShowValue can write one axis of an anchor and leave the other alone.
float& Along(Vector2& vector, int axis)
{
    return axis == 0 ? vector.x : vector.y;
}

} // namespace

float Slider::Clamped(float candidate) const
{
    // std::clamp needs its bounds in order, so a range with MinValue above MaxValue is sorted
    // first.
    float clamped = std::clamp(candidate, std::min(MinValue, MaxValue), std::max(MinValue, MaxValue));
    if (WholeNumbers) {
        clamped = std::round(clamped);
    }
    return clamped;
}

float Slider::GetValue() const
{
    // The stored value stays as it was: 80 reads as 50 while MaxValue is 50, and as 80 again once
    // it is back at 100.
    return Clamped(value);
}

void Slider::SetValue(float newValue)
{
    const float before = GetValue();
    SetValueWithoutNotify(newValue);
    // Compares values after limiting and rounding, so with WholeNumbers going from 3 to 3.3 raises
    // nothing.
    if (GetValue() != before) {
        OnValueChanged.Raise(GetValue());
    }
}

void Slider::SetValueWithoutNotify(float newValue)
{
    value = Clamped(newValue);
    ShowValue();
}

float Slider::NormalizedValue() const
{
    return Mathf::InverseLerp(MinValue, MaxValue, GetValue());
}

void Slider::SetNormalizedValue(float share)
{
    SetValue(MinValue + (MaxValue - MinValue) * Mathf::Clamp01(share));
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    SetFromPointer(event.Position);
}

void Slider::OnPointerMove(const PointerEvent& event)
{
    SetFromPointer(event.Position);
}

void Slider::SetFromPointer(const Vector2& position)
{
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!IsUsable() || rect == nullptr) {
        return;
    }
    const ScreenRect& area = rect->GetScreenRect();
    const int axis = AxisOf(Direction);
    const float length = axis == 0 ? area.Width : area.Height;
    if (length <= 0.0f) {
        return;
    }
    const float share = ((axis == 0 ? position.x - area.X : position.y - area.Y)) / length;
    // With the area starting at 100 and 200 long, a touch at 150 gives 0.25, or 0.75 when
    // reversed. A finger beyond the ends gives a share outside 0 to 1, which SetNormalizedValue
    // limits.
    SetNormalizedValue(IsReversed(Direction) ? 1.0f - share : share);
}

void Slider::OnEnabled()
{
    Selectable::OnEnabled();
    ShowValue();
}

void Slider::OnFrame()
{
    Selectable::OnFrame();
    // The range is plain data that game code may change at any time.
    ShowValue();
}

void Slider::ShowValue()
{
    const int axis = AxisOf(Direction);
    const float share = NormalizedValue();
    // A share of 0.25 fills 0 to 0.25, or 0.75 to 1 when reversed; the handle takes the inner end.
    const float low = IsReversed(Direction) ? 1.0f - share : 0.0f;
    const float high = IsReversed(Direction) ? 1.0f : share;
    if (RectTransform* fill = FillRect.Get()) {
        Along(fill->AnchorMin, axis) = low;
        Along(fill->AnchorMax, axis) = high;
    }
    if (RectTransform* handle = HandleRect.Get()) {
        const float at = IsReversed(Direction) ? low : high;
        Along(handle->AnchorMin, axis) = at;
        Along(handle->AnchorMax, axis) = at;
    }
}

} // namespace Engine
