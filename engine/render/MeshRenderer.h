#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Material.h"

#include <array>
#include <string>

namespace Engine {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Quad };

template <>
struct EnumNames<PrimitiveShape> {
    static constexpr std::array<std::pair<PrimitiveShape, std::string_view>, 6> Entries{{
        {PrimitiveShape::Box, "Box"},
        {PrimitiveShape::Sphere, "Sphere"},
        {PrimitiveShape::Capsule, "Capsule"},
        {PrimitiveShape::Cylinder, "Cylinder"},
        {PrimitiveShape::Plane, "Plane"},
        {PrimitiveShape::Quad, "Quad"},
    }};
};

// Draws a primitive shape (unit size: a 1 m box, a 1 m-diameter sphere, a 2 m
// capsule) scaled by Size, offset by Centre, in its object's transform. A
// disabled renderer, or one on an inactive object, is not drawn.
class MeshRenderer : public ComponentOf<MeshRenderer> {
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
