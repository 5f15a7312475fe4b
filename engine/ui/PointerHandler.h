#pragma once

#include "engine/input/InputFrame.h"
#include "engine/math/Vector2.h"

namespace Engine {

// One touch (or the left mouse button) as a control sees it, in screen pixels.
struct PointerEvent {
    int TouchId = 0;
    Vector2 Position;
    Vector2 PressPosition; // where it went down
    Vector2 Delta;         // moved since the last frame
    TouchSource Source = TouchSource::Finger;
};

// What a user-interface component implements to be told about touches. A
// touch goes down on the topmost element under it that catches touches; the
// nearest element from there up to the canvas that has handlers gets the
// press, every handler of that element alike. Each press ends in exactly one
// OnPointerUp: at release, or when the press is taken away (a scroll view
// starts dragging, the touch vanishes). A click follows the release only when
// the touch comes up over the element it went down on.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    // Each frame the pressing touch moved.
    virtual void OnPointerMove(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    // A dragging handler (a scroll view) takes a press over from the element
    // under the finger once the finger has travelled DragThreshold pixels.
    virtual bool HandlesDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    // The mouse wheel over the element, in notches (positive away from the user).
    virtual bool HandlesScroll() const { return false; }
    virtual void OnScroll(float) {}

    // The selected control (a focused input field) loses the selection.
    virtual void OnDeselect() {}
};

} // namespace Engine
