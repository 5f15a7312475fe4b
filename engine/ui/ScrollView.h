#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// A viewport over a larger Content element: only what lies inside the
// viewport's box is drawn or touched. Dragging (or the mouse wheel) scrolls
// the content. The content is placed from the viewport's top-left corner
// (its pivot and anchors at the top-left), and the offset is how far it has
// been scrolled: x to the right, y down, in canvas units, kept between 0 and
// how much larger than the viewport the content is. A press that turns into
// a drag is taken from the button under the finger, which then does not click.
class ScrollView : public ComponentOf<ScrollView>, public PointerHandler {
public:
    Ref<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    float ScrollSensitivity = 40.0f; // canvas units per wheel notch
    Event<const Vector2&> OnValueChanged;

    template <class F>
    static void Fields(F& f)
    {
        f("Content", &ScrollView::Content);
        f("Horizontal", &ScrollView::Horizontal);
        f("Vertical", &ScrollView::Vertical);
        f("ScrollSensitivity", &ScrollView::ScrollSensitivity);
    }

    Vector2 GetContentOffset() const { return offset; }
    void SetContentOffset(const Vector2& value);
    // The largest offset the content's size allows, as of the last layout.
    Vector2 MaxContentOffset() const;

    bool HandlesDrag() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    bool HandlesScroll() const override { return true; }
    void OnScroll(float notches) override;

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void PlaceContent();
    void KeepContentOrigin();

    Ref<RectTransform> viewport;
    Vector2 offset;
    Vector2 contentOrigin;
    bool originKnown = false;
};

} // namespace Engine
