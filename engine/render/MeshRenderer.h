#pragma once

#include "engine/render/Material.h"
#include "engine/render/PrimitiveShape.h"
#include "engine/render/RenderComponent.h"

namespace Engine {

// Draws a primitive shape (unit size: a 1 m box, a 1 m-diameter sphere, a 2 m
// capsule) scaled by Size, offset by Centre, in its object's transform. A
// disabled renderer, or one on an inactive object, is not drawn.
class MeshRenderer : public RenderComponent<MeshRenderer> {
public:
    PrimitiveShape Shape = PrimitiveShape::Box;
    Vector3 Centre;
    Vector3 Size = Vector3::One();
    Engine::Material Material;

    template <class F>
    static void Fields(F& f)
    {
        f("Shape", &MeshRenderer::Shape);
        f("Centre", &MeshRenderer::Centre);
        f("Size", &MeshRenderer::Size);
        f("Material", &MeshRenderer::Material);
    }
};

} // namespace Engine
