#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Engine {

enum class SliderDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

template <>
struct EnumNames<SliderDirection> {
    static constexpr std::array<std::pair<SliderDirection, std::string_view>, 4> Entries{{
        {SliderDirection::LeftToRight, "LeftToRight"},
        {SliderDirection::RightToLeft, "RightToLeft"},
        {SliderDirection::BottomToTop, "BottomToTop"},
        {SliderDirection::TopToBottom, "TopToBottom"},
    }};
};

// A value between MinValue and MaxValue shown as a bar: the fill covers the
// value's share of the slider and the handle sits at its end. Pressing or
// dragging along an interactable slider sets the value. Bars that only show
// a value (health, level) are sliders that are not interactable.
class Slider : public ComponentOf<Slider, Selectable> {
public:
    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    bool WholeNumbers = false;
    SliderDirection Direction = SliderDirection::LeftToRight;
    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;
    Event<float> OnValueChanged;

    template <class F>
    static void Fields(F& f)
    {
        Selectable::Fields(f);
        f("MinValue", &Slider::MinValue);
        f("MaxValue", &Slider::MaxValue);
        f("WholeNumbers", &Slider::WholeNumbers);
        f("Direction", &Slider::Direction);
        f("Value", &Slider::value);
        f("FillRect", &Slider::FillRect);
        f("HandleRect", &Slider::HandleRect);
    }

    // Within the range, however the range was changed since it was set.
    float GetValue() const;
    // Raises OnValueChanged when the shown value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // The value's share of the range, 0 .. 1 (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float share);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    float Clamped(float candidate) const;
    void SetFromPointer(const Vector2& position);
    void ShowValue();

    float value = 0.0f;
};

} // namespace Engine
