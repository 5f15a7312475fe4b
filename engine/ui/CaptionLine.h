#pragma once

namespace Engine {

class Runtime;
class Text;
class Transform;

// A line of small white text across the top of a canvas, for the captions of
// the tools (the free camera, the sandbox). `opacity` is the text's alpha.
Text& AddCaptionLine(Runtime& runtime, Transform& canvas, float opacity);

} // namespace Engine
