/*
 * Works out an element's pixel box from its anchors, pivot, size and offset, and finds the sibling
 * components that draw it or handle its touches. Place only computes; GetScreenRect shows a new
 * box once StoreLayout is given one.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

void RectTransform::SetAnchors(const Vector2& anchor)
{
    SetAnchors(anchor, anchor);
}

void RectTransform::SetAnchors(const Vector2& anchorMin, const Vector2& anchorMax)
{
    AnchorMin = anchorMin;
    AnchorMax = anchorMax;
}

void RectTransform::Stretch()
{
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SizeDelta = {};
    AnchoredPosition = {};
}

ScreenRect RectTransform::Place(const ScreenRect& parent, const Vector2& parentScale, const Vector2& ownScale) const
{
    const Vector2 low{parent.X + AnchorMin.x * parent.Width, parent.Y + AnchorMin.y * parent.Height};
    const Vector2 high{parent.X + AnchorMax.x * parent.Width, parent.Y + AnchorMax.y * parent.Height};
    const Vector2 span = high - low;
    // On one axis, a parent from 0 to 400 at scale 2 with both anchors and pivot at 0.5, SizeDelta
    // 100 and AnchoredPosition 10 gives size 200, pivot at 220 and a box from 120 to 320.
    const Vector2 size = Vector2::Scale(span + Vector2::Scale(SizeDelta, parentScale), ownScale);
    const Vector2 pivotAt = low + Vector2::Scale(span, Pivot) + Vector2::Scale(AnchoredPosition, parentScale);
    return {pivotAt.x - size.x * Pivot.x, pivotAt.y - size.y * Pivot.y, size.x, size.y};
}

const std::vector<PointerHandler*>& RectTransform::FindPointerHandlers()
{
    const SceneObject& object = *GetSceneObject();
    // The stored count starts at -1, so the first call always searches.
    if (handlersFoundAmong != object.GetComponentCount()) {
        pointerHandlers.clear();
        for (PointerHandler* handler : object.GetComponents<PointerHandler>()) {
            pointerHandlers.push_back(handler);
        }
        handlersFoundAmong = object.GetComponentCount();
    }
    return pointerHandlers;
}

void RectTransform::OnEnabled()
{
    // A graphic that is already attached is kept.
    if (graphic == nullptr) {
        if (Graphic* found = GetComponent<Graphic>(); found != nullptr && found->IsActiveAndEnabled()) {
            graphic = found;
        }
    }
}

void RectTransform::OnDisabled()
{
    screenRect = {};
}

} // namespace Engine
