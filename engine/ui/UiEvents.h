#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

class Component;
class PointerHandler;
class Runtime;
class UiLayout;

// Delivers touches to user-interface controls: lays out every canvas, then
// hands each touch that began, moved or ended this frame to the controls as
// PointerHandler describes. It runs once per runtime frame, on the first call
// of Update in that frame: every control calls it at the start of its frame
// step, so all of them see this frame's touches whatever order they step in.
// Fingers and the left mouse button count; the other mouse buttons do not.
class UiEvents {
public:
    static constexpr float DragThreshold = 10.0f; // pixels
    static constexpr int MaxHandlersPerElement = 4;

    static void Update(const Runtime& runtime);
    // The layout made by the last Update.
    static const UiLayout& Layout();

    // Whether a touch went down on an element that catches touches (so the
    // game should not read it as a tap on the world).
    static bool IsTouchOverUi(int touchId);
    static bool IsPointOverUi(const Vector2& point);

    // One control at a time holds the selection (the input field being typed
    // in); a press anywhere else takes it away.
    static void Select(Component& control, PointerHandler& handler);
    static void Deselect(const PointerHandler& handler);
    static PointerHandler* Selected();

    // Forgets every press and the selection, without telling anyone (tests).
    static void Reset();
};

} // namespace Engine
