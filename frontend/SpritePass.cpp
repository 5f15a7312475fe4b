/*
 * Builds triangles for line strips and particles on the CPU and draws them in one call. Prepare
 * must run before Draw: it clears the vertex list, stores the camera values that RibbonSide reads,
 * appends strips and then particles, and uploads the result. Particles therefore come later in
 * draw order than the strips. Init must succeed before either.
 */
#include "frontend/SpritePass.h"

#include "frontend/Shaders.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Frontend {

using Engine::Vector3;

bool SpritePass::Init()
{
    if (!program.Build("sprite", Shaders::SpriteVertex, Shaders::SpriteFragment)) {
        return false;
    }
    viewProjectionUniform = program.Uniform("uViewProjection");
    // Position takes floats 0 to 2, the corner 3 and 4, the colour 5 to 8, nine in all;
    // AppendVertex must write them in this order.
    buffer.Init(FloatsPerVertex, {{0, 3, 0}, {1, 2, 3}, {2, 4, 5}});
    vertices.reserve(4096 * FloatsPerVertex);
    sides.reserve(256);
    return true;
}

void SpritePass::Prepare(const Engine::RenderFrame& frame)
{
    vertices.clear();
    eye = frame.Camera.Position;
    viewForward = frame.Camera.Rotation * Vector3::Forward();
    viewRight = frame.Camera.Rotation * Vector3::Right();
    orthographic = frame.Camera.Orthographic;
    for (const Engine::LineStripDraw& strip : frame.LineStrips) {
        AppendStrip(frame, strip);
    }
    const Vector3 up = frame.Camera.Rotation * Vector3::Up();
    for (const Engine::ParticleDraw& particle : frame.Particles) {
        AppendParticle(particle, viewRight, up);
    }
    buffer.Upload(vertices.data(), vertices.size() / FloatsPerVertex);
}

void SpritePass::AppendVertex(const Vector3& position, float cornerX, float cornerY, const Engine::Color& tint)
{
    vertices.insert(vertices.end(),
                    {position.x, position.y, position.z, cornerX, cornerY, tint.r, tint.g, tint.b, tint.a});
}

Vector3 SpritePass::RibbonSide(const Vector3& point, const Vector3& tangent, float halfWidth) const
{
    // Under an orthographic camera the view direction is the same at any point, so the eye's
    // position must not matter.
    const Vector3 toEye = orthographic ? -viewForward : (eye - point).Normalized();
    const Vector3 side = Vector3::Cross(tangent, toEye).Normalized();
    // Seen end on, a ribbon has no side; the screen's right keeps it visible.
    return (side.SqrMagnitude() > 0.0f ? side : viewRight) * halfWidth;
}

void SpritePass::AppendStrip(const Engine::RenderFrame& frame, const Engine::LineStripDraw& strip)
{
    const size_t end = static_cast<size_t>(strip.First) + strip.Count;
    if (strip.Count < 2 || end > frame.LineStripPoints.size()) {
        return;
    }
    const Vector3* points = frame.LineStripPoints.data() + strip.First;
    const int count = static_cast<int>(strip.Count);
    // A loop wraps, with count added first because -1 % count would stay negative; an open strip
    // clamps, so its end tangents use one neighbour.
    const auto point = [&](int i) { return points[strip.Loop ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    sides.clear();
    for (int i = 0; i < count; ++i) {
        const Vector3 tangent = (point(i + 1) - point(i - 1)).Normalized();
        sides.push_back(RibbonSide(points[i], tangent, strip.Width * 0.5f));
    }
    // Four points make 4 segments and 24 vertices as a loop, but 3 segments and 18 vertices when
    // open.
    const int segments = strip.Loop ? count : count - 1;
    for (int i = 0; i < segments; ++i) {
        const int j = (i + 1) % count;
        const Vector3 a0 = points[i] - sides[static_cast<size_t>(i)];
        const Vector3 a1 = points[i] + sides[static_cast<size_t>(i)];
        const Vector3 b0 = points[j] - sides[static_cast<size_t>(j)];
        const Vector3 b1 = points[j] + sides[static_cast<size_t>(j)];
        // A zero corner gives the shader radius 0, so ribbons keep their full alpha.
        for (const Vector3& corner : {a0, b0, b1, a0, b1, a1}) {
            AppendVertex(corner, 0.0f, 0.0f, strip.Tint);
        }
    }
}

void SpritePass::AppendParticle(const Engine::ParticleDraw& particle, const Vector3& right, const Vector3& up)
{
    const float half = particle.Size * 0.5f;
    // The quad's corners lie at length 1.41, past the shader's fade to zero at 1, so what shows is
    // a disc of diameter Size.
    const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const auto& corner : corners) {
        const Vector3 position = particle.Position + right * (corner[0] * half) + up * (corner[1] * half);
        AppendVertex(position, corner[0], corner[1], particle.Tint);
    }
}

void SpritePass::Draw(const Engine::Matrix4x4& viewProjection) const
{
    if (vertices.empty()) {
        return;
    }
    program.Use();
    glUniformMatrix4fv(viewProjectionUniform, 1, GL_FALSE, viewProjection.m.data());
    buffer.Draw(0, VertexCount());
}

} // namespace Frontend
