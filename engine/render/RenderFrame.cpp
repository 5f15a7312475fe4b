/*
 * Builds the camera's matrices and manages the frame's draw lists.
 */
#include "engine/render/RenderFrame.h"

namespace Engine {

Matrix4x4 RenderCamera::ViewMatrix() const
{
    // Mirroring z turns the left-handed camera frame (looking along +z) into
    // OpenGL's, which looks along -z.
    return Matrix4x4::TRS(Position, Rotation, {1.0f, 1.0f, -1.0f}).Inverse();
}

Matrix4x4 RenderCamera::ProjectionMatrix(float aspect) const
{
    if (Orthographic) {
        // Size 5 at aspect 2 shows 20 by 10 units.
        const float halfWidth = OrthographicSize * aspect;
        return Matrix4x4::Orthographic(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, NearClip, FarClip);
    }
    return Matrix4x4::Perspective(FieldOfView, aspect, NearClip, FarClip);
}

void RenderFrame::Clear()
{
    Meshes.clear();
    Decals.clear();
    LineStripPoints.clear();
    LineStrips.clear();
    Particles.clear();
    Ui.Clear();
}

void RenderFrame::AddLineStrip(const Vector3* points, std::uint32_t count, float width, const Color& tint, bool loop)
{
    LineStripDraw& strip = LineStrips.emplace_back();
    // Read before the points are appended, so it indexes the strip's first point. The source must
    // not lie inside LineStripPoints, which the insert may reallocate.
    strip.First = static_cast<std::uint32_t>(LineStripPoints.size());
    strip.Count = count;
    strip.Width = width;
    strip.Tint = tint;
    strip.Loop = loop;
    LineStripPoints.insert(LineStripPoints.end(), points, points + count);
}

} // namespace Engine
