/*
 * Keeps one scroll offset and moves the content to match it. Drags and the wheel both end in
 * SetContentOffset, which limits the offset, places the content and raises the event. Placement is
 * relative to the content's resting position, so that must be recorded before the content is first
 * moved.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"

#include <algorithm>

namespace Engine {

void ScrollView::SetContentOffset(const Vector2& value)
{
    KeepContentOrigin();
    const Vector2 limit = MaxContentOffset();
    // A direction that is switched off is forced to 0. The limit is never negative, as std::clamp
    // needs.
    const Vector2 clamped{Horizontal ? std::clamp(value.x, 0.0f, limit.x) : 0.0f,
                          Vertical ? std::clamp(value.y, 0.0f, limit.y) : 0.0f};
    // Dragging on past an edge stops here and raises no event.
    if (clamped == offset) {
        return;
    }
    offset = clamped;
    PlaceContent();
    OnValueChanged.Raise(offset);
}

Vector2 ScrollView::MaxContentOffset() const
{
    const RectTransform* content = Content.Get();
    const RectTransform* view = viewport.Get();
    if (content == nullptr || view == nullptr) {
        return {};
    }
    const Vector2 scale = content->GetPixelScale();
    const ScreenRect& inner = content->GetScreenRect();
    const ScreenRect& outer = view->GetScreenRect();
    // Pixels back to canvas units: content 900 wide in a view 300 wide at scale 2 can scroll 300.
    // The tiny floor prevents a division by zero.
    return {std::max(0.0f, (inner.Width - outer.Width) / std::max(scale.x, 1e-6f)),
            std::max(0.0f, (inner.Height - outer.Height) / std::max(scale.y, 1e-6f))};
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const RectTransform* content = Content.Get();
    if (content == nullptr) {
        return;
    }
    const Vector2 scale = content->GetPixelScale();
    // At scale 2, a finger moving up 20 pixels adds 10 to the y offset, while moving right 20
    // takes 10 from x.
    SetContentOffset(offset + Vector2{-event.Delta.x / scale.x, event.Delta.y / scale.y});
}

void ScrollView::OnScroll(float notches)
{
    SetContentOffset(offset - Vector2{0.0f, notches * ScrollSensitivity});
}

void ScrollView::OnEnabled()
{
    RectTransform* rect = GetComponent<RectTransform>();
    viewport = rect;
    if (rect != nullptr) {
        rect->RequestClipping(true);
        rect->RequestTouches(true);
    }
    KeepContentOrigin();
}

void ScrollView::OnFrame()
{
    UiEvents::Update(*GetSceneObject()->GetScene()->GetRuntime());
}

void ScrollView::OnDisabled()
{
    // Takes back the two requests made in OnEnabled; they are counted, so each needs its
    // counterpart.
    if (RectTransform* rect = viewport.Get()) {
        rect->RequestClipping(false);
        rect->RequestTouches(false);
    }
    viewport.Reset();
}

void ScrollView::KeepContentOrigin()
{
    // The content may be wired after the view was enabled (code-built lists).
    if (const RectTransform* content = Content.Get(); content != nullptr && !originKnown) {
        // Undoes the current offset, the reverse of PlaceContent, to get the position at offset
        // zero.
        contentOrigin = content->AnchoredPosition + Vector2{offset.x, -offset.y};
        originKnown = true;
    }
}

void ScrollView::PlaceContent()
{
    if (RectTransform* content = Content.Get()) {
        content->AnchoredPosition = contentOrigin + Vector2{-offset.x, offset.y};
    }
}

} // namespace Engine
