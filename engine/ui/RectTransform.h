#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/math/Vector2.h"
#include "engine/render/ScreenRect.h"

#include <vector>

namespace Engine {

class Graphic;
class PointerHandler;

// The box of a user-interface element, laid out inside its parent's box (the
// canvas for a top element). The anchors mark a share of the parent's box
// (0,0 its bottom-left, 1,1 its top-right); the element's size is the span
// between them plus SizeDelta, and its pivot sits AnchoredPosition away from
// the pivot's place in that span. Sizes and offsets are canvas units, which the
// canvas scales to pixels. The object's local scale (x, y) scales the box about
// its pivot and everything inside it; a turn about z turns the drawing.
class RectTransform : public ComponentOf<RectTransform> {
public:
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 SizeDelta{100.0f, 100.0f};
    Vector2 AnchoredPosition;

    template <class F>
    static void Fields(F& f)
    {
        f("AnchorMin", &RectTransform::AnchorMin);
        f("AnchorMax", &RectTransform::AnchorMax);
        f("Pivot", &RectTransform::Pivot);
        f("SizeDelta", &RectTransform::SizeDelta);
        f("AnchoredPosition", &RectTransform::AnchoredPosition);
    }

    // Both anchors at one point of the parent, with a fixed size.
    void SetAnchors(const Vector2& anchor);
    void SetAnchors(const Vector2& anchorMin, const Vector2& anchorMax);
    // Stretches over the whole parent box, inset by nothing.
    void Stretch();

    // The box in screen pixels (origin bottom-left, y up) as of the last
    // layout, which runs before input is delivered and before drawing.
    const ScreenRect& GetScreenRect() const { return screenRect; }
    // Pixels per canvas unit at this element, as of the last layout.
    Vector2 GetPixelScale() const { return pixelScale; }
    // The element's box in pixels inside a parent box whose canvas units are
    // `parentScale` pixels, grown by the element's own scale about its pivot.
    ScreenRect Place(const ScreenRect& parent, const Vector2& parentScale, const Vector2& ownScale = {1, 1}) const;

    Graphic* GetGraphic() const { return graphic; }
    bool ClipsChildren() const { return clipRequests > 0; }
    // A control with no graphic (a stick's touch zone) still catches touches.
    bool CatchesTouches() const { return catchRequests > 0; }

    // The element's components that handle touches, found again only when
    // its components change, so a tap allocates nothing.
    const std::vector<PointerHandler*>& FindPointerHandlers();

    // Wiring kept by the element's sibling components (no search per frame).
    void AttachGraphic(Graphic* value) { graphic = value; }
    void RequestClipping(bool clip) { clipRequests += clip ? 1 : -1; }
    void RequestTouches(bool catches) { catchRequests += catches ? 1 : -1; }
    void StoreLayout(const ScreenRect& rect, const Vector2& scale)
    {
        screenRect = rect;
        pixelScale = scale;
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    ScreenRect screenRect;
    Vector2 pixelScale{1.0f, 1.0f};
    Graphic* graphic = nullptr;
    int clipRequests = 0;
    int catchRequests = 0;
    std::vector<PointerHandler*> pointerHandlers;
    int handlersFoundAmong = -1; // the component count when they were found
};

} // namespace Engine
