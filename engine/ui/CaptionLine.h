#pragma once

namespace Engine {

class Runtime;
class Text;
class Transform;

enum class CaptionEdge { Top, Bottom };

// A line of small white text across the top (or the bottom) of a canvas, for
// the captions of the tools (the free camera, the sandbox). `opacity` is the
// text's alpha.
Text& AddCaptionLine(Runtime& runtime, Transform& canvas, float opacity, CaptionEdge edge = CaptionEdge::Top);

} // namespace Engine
