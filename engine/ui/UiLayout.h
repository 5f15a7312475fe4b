#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/ScreenRect.h"

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class RectTransform;
class Runtime;
class SceneObject;

// One laid-out element of a canvas, in pixels.
struct UiNode {
    SceneObject* Object = nullptr;
    RectTransform* Rect = nullptr; // null for an object without one: it fills its parent
    Engine::Graphic* Graphic = nullptr;
    const Engine::Canvas* Canvas = nullptr;
    ScreenRect Area;
    ScreenRect Clip;       // what of the screen it may paint and be touched in
    Vector2 Scale;         // pixels per canvas unit here
    float Rotation = 0.0f; // degrees, counter-clockwise on the screen
    int Parent = -1;
    int End = 0; // index after its last descendant
};

// Lays out every enabled canvas of a runtime into a flat list of elements in
// drawing order: canvases by sort order, and inside one, each element before
// its children, children in order. Inactive objects are left out with their
// whole subtree. Touches are tested against the list from its end (the top).
// The list keeps its storage, so laying out a steady screen allocates nothing.
class UiLayout {
public:
    void Update(const Runtime& runtime, int screenWidth, int screenHeight);
    const std::vector<UiNode>& Nodes() const { return nodes; }
    int ScreenWidth() const { return width; }
    int ScreenHeight() const { return height; }

    // The topmost element under `point` that catches touches (a raycast-target
    // graphic, or a control that catches touches by itself); -1 when none.
    int HitTest(const Vector2& point) const;

private:
    void SortCanvases(const Runtime& runtime);
    bool PlaceCanvas(const Canvas& canvas, ScreenRect& area, float& scale) const;
    void AddTree(SceneObject& object, int parent, const Canvas& canvas, const ScreenRect& parentArea,
                 const ScreenRect& clip, const Vector2& parentScale, float parentRotation);

    std::vector<UiNode> nodes;
    std::vector<Canvas*> canvases;
    int width = 0;
    int height = 0;
};

} // namespace Engine
