/*
 * Works out a canvas's scale and its place in the drawing order, and has UiEvents deliver touches
 * from the frame step.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UiEvents.h"

#include <cmath>

namespace Engine {

float Canvas::ScaleFactor(int screenWidth, int screenHeight) const
{
    if (ReferenceWidth <= 0.0f || ReferenceHeight <= 0.0f || screenWidth <= 0 || screenHeight <= 0) {
        return 1.0f;
    }
    // Blending in log space keeps a 2x wider and 2x taller screen symmetric.
    const float widthLog = std::log2(static_cast<float>(screenWidth) / ReferenceWidth);
    // With a 1280x720 reference on a 2560x720 screen, widthLog is 1 and heightLog 0: match 0
    // scales by 2, match 1 by 1, and 0.5 by about 1.41.
    const float heightLog = std::log2(static_cast<float>(screenHeight) / ReferenceHeight);
    const float match = Mathf::Clamp01(MatchWidthOrHeight);
    return std::exp2(widthLog + (heightLog - widthLog) * match);
}

bool Canvas::DrawsAfter(const Canvas& other) const
{
    if (SortOrder != other.SortOrder) {
        return SortOrder > other.SortOrder;
    }
    return sequence > other.sequence;
}

bool Canvas::IsRoot() const
{
    const Transform* parent = GetTransform().GetParent();
    return parent == nullptr || parent->GetSceneObject().GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::OnCreated()
{
    // One counter serves all canvases, so a later one gets a higher sequence and wins in
    // DrawsAfter when SortOrder is equal.
    static std::uint64_t created = 0;
    sequence = ++created;
}

} // namespace Engine

namespace Engine {

void Canvas::OnFrame()
{
    UiEvents::Update(*GetSceneObject()->GetScene()->GetRuntime());
}

} // namespace Engine
