/*
 * Turns a frame's decals into one vertex list and draws it in texture batches. Init has to succeed
 * before anything is drawn; after that, Prepare rebuilds the vertices and runs for each frame and
 * uploads them, and Draw replays those runs.
 */
#include "frontend/DecalPass.h"

#include "frontend/DecalGeometry.h"
#include "frontend/Shaders.h"
#include "frontend/TextureStore.h"

#include <GLES3/gl3.h>

#include <array>

namespace Frontend {

using Engine::Vector3;

namespace {

// Lifted a little off the ground so a floor mesh at the same height does not flicker through.
constexpr float Lift = 0.01f;

} // namespace

bool DecalPass::Init()
{
    if (!program.Build("decal", Shaders::DecalVertex, Shaders::DecalFragment)) {
        return false;
    }
    viewProjectionUniform = program.Uniform("uViewProjection");
    textureUniform = program.Uniform("uTexture");
    // Each entry is location, float count and float offset. The counts 3 + 2 + 4 + 4 add up to
    // FloatsPerVertex, and the offsets must follow the order in which Append writes its values.
    buffer.Init(FloatsPerVertex, {{0, 3, 0}, {1, 2, 3}, {2, 4, 5}, {3, 4, 9}});
    vertices.reserve(64 * 6 * FloatsPerVertex);
    return true;
}

void DecalPass::Prepare(const Engine::RenderFrame& frame)
{
    vertices.clear();
    runs.clear();
    for (const Engine::DecalDraw& decal : frame.Decals) {
        Append(decal, frame.GroundHeight);
    }
    buffer.Upload(vertices.data(), vertices.size() / FloatsPerVertex);
}

void DecalPass::Append(const Engine::DecalDraw& decal, float groundHeight)
{
    const auto quad = ProjectDecal(decal, groundHeight);
    if (!quad || decal.Tint.a <= 0.0f) {
        return;
    }
    const Vector3 center = quad->Center + Vector3::Up() * Lift;
    const std::array<float, 2> corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    const float halfWidth = quad->HalfWidth.Magnitude();
    const float halfHeight = quad->HalfHeight.Magnitude();
    // Two triangles share the diagonal from corner 0 to corner 2. The corner signs double as
    // coordinates, so (0, 0) is the middle of the decal.
    for (const int corner : order) {
        const auto [u, v] = corners[corner];
        const Vector3 p = center + quad->HalfWidth * u + quad->HalfHeight * v;
        vertices.insert(vertices.end(), {p.x, p.y, p.z, u, v, decal.Tint.r, decal.Tint.g, decal.Tint.b, decal.Tint.a,
                                         static_cast<float>(decal.Shape), decal.Thickness, halfWidth, halfHeight});
    }
    // Counted after the insert: the third decal makes 18 vertices, so its first is 12.
    const int first = static_cast<int>(vertices.size() / FloatsPerVertex) - 6;
    // Only neighbours merge, which keeps the frame's decal order. Textures A, A, B give runs of 12
    // and 6 vertices.
    if (!runs.empty() && runs.back().Texture == decal.Texture) {
        runs.back().Count += 6;
    } else {
        runs.push_back({decal.Texture, first, 6});
    }
}

void DecalPass::Draw(const Engine::Matrix4x4& viewProjection, const TextureStore& textures) const
{
    if (runs.empty()) {
        return;
    }
    program.Use();
    glUniformMatrix4fv(viewProjectionUniform, 1, GL_FALSE, viewProjection.m.data());
    glUniform1i(textureUniform, 0);
    glActiveTexture(GL_TEXTURE0);
    for (const Run& run : runs) {
        glBindTexture(GL_TEXTURE_2D, textures.Resolve(run.Texture));
        buffer.Draw(run.First, run.Count);
    }
}

} // namespace Frontend
