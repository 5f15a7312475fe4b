#pragma once

#include "engine/render/RenderFrame.h"

namespace Engine {

class ComponentRegistry;
class Runtime;

// Walks a runtime's live scenes into a RenderFrame: the main camera, the first
// light, and every enabled mesh renderer, decal, line and particle effect on an
// active object. Inactive objects and disabled components are not drawn. The
// frame's scene parts are cleared first; its overlay list is left to the UI.
class RenderFrameBuilder {
public:
    static void Build(const Runtime& runtime, RenderFrame& frame);

    // The render components by the names data files use for them.
    static void RegisterComponents(ComponentRegistry& registry);
};

} // namespace Engine
