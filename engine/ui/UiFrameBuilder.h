#pragma once

namespace Engine {

class Runtime;
class UiDrawList;

// Lays out a runtime's canvases for a screen of the given size and paints
// their graphics, in drawing order, into an overlay list (cleared first).
// Elements inside a scroll view are clipped to it; those wholly outside it
// are skipped. Needs no graphics context: the front end draws the list.
class UiFrameBuilder {
public:
    static void Build(const Runtime& runtime, int screenWidth, int screenHeight, UiDrawList& list);
};

} // namespace Engine
