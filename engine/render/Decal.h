#pragma once

#include "engine/math/Color.h"
#include "engine/render/DecalShape.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderFrame.h"

namespace Engine {

// A projector that paints on the ground along its object's forward (a tilt of
// 90 degrees about x looks straight down). Its picture is 2 * Size high and
// 2 * Size * Aspect wide: aim lines, range circles, markers under characters.
class Decal : public RenderComponent<Decal> {
public:
    float Size = 1.0f;
    float Aspect = 1.0f;
    Engine::Color Color = Engine::Color::White();
    DecalShape Shape = DecalShape::Disc;
    float Thickness = 0.15f; // of a ring, as a share of its radius

    template <class F>
    static void Fields(F& f)
    {
        f("Size", &Decal::Size);
        f("Aspect", &Decal::Aspect);
        f("Color", &Decal::Color);
        f("Shape", &Decal::Shape);
        f("Thickness", &Decal::Thickness);
    }

    DecalDraw Draw() const;
};

} // namespace Engine
