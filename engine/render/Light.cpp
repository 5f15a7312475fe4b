/*
 * Packs the light's forward direction, colours and intensity into a RenderLighting.
 */
#include "engine/render/Light.h"

namespace Engine {

RenderLighting Light::Lighting() const
{
    return {GetTransform().Forward(), Color, Intensity, Ambient};
}

} // namespace Engine
