/*
 * Registers the graphic with its element's RectTransform while enabled, and multiplies its colour
 * by the state tint for drawing.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

Color Graphic::ShownColor() const
{
    return {Color.r * stateTint.r, Color.g * stateTint.g, Color.b * stateTint.b, Color.a * stateTint.a};
}

void Graphic::OnEnabled()
{
    RectTransform* rect = GetComponent<RectTransform>();
    attachedTo = rect;
    if (rect != nullptr) {
        rect->AttachGraphic(this);
    }
}

void Graphic::OnDisabled()
{
    RectTransform* rect = attachedTo.Get();
    // Another graphic may have attached itself since; clearing the slot then would detach that
    // one.
    if (rect != nullptr && rect->GetGraphic() == this) {
        rect->AttachGraphic(nullptr);
    }
    attachedTo.Reset();
}

} // namespace Engine
