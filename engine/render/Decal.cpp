/*
 * Snapshots the decal's current transform and settings into a DecalDraw, whose Texture is left at
 * its default.
 */
#include "engine/render/Decal.h"

namespace Engine {

DecalDraw Decal::Draw() const
{
    DecalDraw draw;
    draw.Position = GetTransform().GetPosition();
    draw.Rotation = GetTransform().GetRotation();
    draw.Size = Size;
    draw.Aspect = Aspect;
    draw.Tint = Color;
    draw.Shape = Shape;
    draw.Thickness = Thickness;
    return draw;
}

} // namespace Engine
