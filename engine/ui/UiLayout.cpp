/*
 * Flattens the canvases of a runtime into an array of placed elements. Update sorts the root
 * canvases, PlaceCanvas finds each one's screen area and scale, and AddTree descends from there,
 * handing area, clip, scale and rotation from parent to child. Parent and End indices keep the
 * tree readable in the flat array, and HitTest scans that array backwards. Each Update rebuilds
 * the array, so indices and node references hold only until the next one.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine {

namespace {

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b)
{
    const float left = std::max(a.X, b.X);
    const float bottom = std::max(a.Y, b.Y);
    const float right = std::min(a.X + a.Width, b.X + b.Width);
    const float top = std::min(a.Y + a.Height, b.Y + b.Height);
    // Rectangles that do not meet give zero width or height rather than a negative size.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// The on-screen turn of a rotation about the view axis.
float ScreenAngle(const Quaternion& rotation)
{
    // Skips the trigonometry for turns below about 0.16 degrees. The absolute value matters
    // because a quaternion and its negative are the same rotation.
    if (std::abs(rotation.w) > 0.999999f) {
        return 0.0f;
    }
    // Follows where the local x axis points: a quarter turn about z takes (1, 0) to (0, 1), and
    // atan2(1, 0) gives 90 degrees.
    const Vector3 right = rotation * Vector3::Right();
    return std::atan2(right.y, right.x) * Mathf::Rad2Deg;
}

bool CatchesTouches(const UiNode& node)
{
    if (node.Graphic != nullptr && node.Graphic->RaycastTarget) {
        return true;
    }
    return node.Rect != nullptr && node.Rect->CatchesTouches();
}

// An element without a RectTransform has no wiring to its graphic: look it up.
Graphic* EnabledGraphic(const SceneObject& object)
{
    Graphic* graphic = object.GetComponent<Graphic>();
    return graphic != nullptr && graphic->IsActiveAndEnabled() ? graphic : nullptr;
}

} // namespace

void UiLayout::Update(const Runtime& runtime, int screenWidth, int screenHeight)
{
    width = screenWidth;
    height = screenHeight;
    nodes.clear();
    SortCanvases(runtime);
    const ScreenRect screen{0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    for (const Canvas* canvas : canvases) {
        ScreenRect area;
        float scale = 1.0f;
        if (PlaceCanvas(*canvas, area, scale)) {
            AddTree(*canvas->GetSceneObject(), -1, *canvas, area, screen, {scale, scale}, 0.0f);
        }
    }
}

void UiLayout::SortCanvases(const Runtime& runtime)
{
    canvases.clear();
    for (Canvas* canvas : Canvas::Enabled(runtime)) {
        if (canvas->IsRoot()) {
            canvases.push_back(canvas);
        }
    }
    // Insertion sort: a handful of canvases, and no buffer to allocate.
    for (size_t i = 1; i < canvases.size(); ++i) {
        // Neighbours swap only when the earlier draws after the later, so canvases that DrawsAfter
        // does not separate keep the order in which Enabled listed them.
        for (size_t j = i; j > 0 && canvases[j - 1]->DrawsAfter(*canvases[j]); --j) {
            std::swap(canvases[j - 1], canvases[j]);
        }
    }
}

// Returns false when the canvas cannot be shown, and Update then adds none of its elements. An
// overlay canvas covers the whole screen; the others are placed around their projected position.
bool UiLayout::PlaceCanvas(const Canvas& canvas, ScreenRect& area, float& scale) const
{
    scale = canvas.ScaleFactor(width, height);
    if (canvas.RenderMode == CanvasRenderMode::ScreenSpaceOverlay) {
        area = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        return true;
    }
    const Camera* camera = Camera::MainOf(*canvas.GetSceneObject()->GetScene()->GetRuntime());
    if (camera == nullptr) {
        return false;
    }
    const Vector3 seen = camera->WorldToScreenPoint(canvas.GetTransform().GetPosition(), width, height);
    // At or behind the camera there is no usable screen position.
    if (seen.z <= 0.0f) {
        return false;
    }
    const RectTransform* rect = canvas.GetComponent<RectTransform>();
    const Vector2 size = rect != nullptr ? rect->SizeDelta * scale : Vector2{100.0f, 100.0f} * scale;
    const Vector2 pivot = rect != nullptr ? rect->Pivot : Vector2{0.5f, 0.5f};
    // The projected point is where the pivot lands, so the corner lies pivot times size before it:
    // a width of 200 with pivot 0.5 seen at x = 400 starts at 300.
    area = {seen.x - size.x * pivot.x, seen.y - size.y * pivot.y, size.x, size.y};
    return true;
}

void UiLayout::AddTree(SceneObject& object, int parent, const Canvas& canvas, const ScreenRect& parentArea,
                       const ScreenRect& clip, const Vector2& parentScale, float parentRotation)
{
    const auto index = static_cast<int>(nodes.size());
    UiNode& node = nodes.emplace_back();
    node.Object = &object;
    node.Canvas = &canvas;
    node.Parent = parent;
    node.Rect = object.GetComponent<RectTransform>();
    node.Graphic = node.Rect != nullptr ? node.Rect->GetGraphic() : EnabledGraphic(object);
    const Transform& transform = object.GetTransform();
    const Vector3 localScale = transform.GetLocalScale();
    const Vector2 ownScale{localScale.x, localScale.y};
    // The root already has its area and scale from PlaceCanvas, so its own local scale and
    // rotation are not applied on top.
    const bool isCanvasRoot = parent < 0;
    node.Area = isCanvasRoot || node.Rect == nullptr ? parentArea : node.Rect->Place(parentArea, parentScale, ownScale);
    node.Scale = isCanvasRoot ? parentScale : Vector2::Scale(parentScale, ownScale);
    node.Rotation = parentRotation + (isCanvasRoot ? 0.0f : ScreenAngle(transform.GetLocalRotation()));
    node.Clip = clip;
    if (node.Rect != nullptr) {
        // Writes the result back to the component, so the RectTransform also holds the area and
        // scale of the latest layout.
        node.Rect->StoreLayout(node.Area, node.Scale);
    }
    // Narrows the clip for children only; the element itself keeps the inherited one. Nested
    // clipping elements intersect, so an inner one cannot show more than the outer allows.
    const ScreenRect childClip = node.Rect != nullptr && node.Rect->ClipsChildren() ? Intersect(clip, node.Area) : clip;
    // Copies: `node` may move when the list grows.
    const ScreenRect area = node.Area;
    const Vector2 scale = node.Scale;
    const float rotation = node.Rotation;
    for (Transform* child : transform.GetChildren()) {
        SceneObject& childObject = child->GetSceneObject();
        // Checking the object's own flag is enough here, since the descent has already stopped at
        // an inactive ancestor.
        if (childObject.IsActiveSelf() && !childObject.IsPendingDestroy()) {
            AddTree(childObject, index, canvas, area, childClip, scale, rotation);
        }
    }
    // Only known once all descendants are added. Looked up by index because the recursion may have
    // moved the array. A leaf at index 4 gets End 5.
    nodes[static_cast<size_t>(index)].End = static_cast<int>(nodes.size());
}

int UiLayout::HitTest(const Vector2& point) const
{
    // Later elements are drawn on top, so the first match from the end is the topmost. The clip
    // test keeps parts scrolled out of view from catching touches.
    for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i) {
        const UiNode& node = nodes[static_cast<size_t>(i)];
        if (CatchesTouches(node) && node.Area.Contains(point) && node.Clip.Contains(point)) {
            return i;
        }
    }
    return -1;
}

} // namespace Engine
