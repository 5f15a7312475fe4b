/*
 * Draws primitive meshes with instancing, opaque ones grouped by shape and transparent ones from
 * far to near. Init uploads one mesh per shape; Prepare then sorts each frame's draws into a
 * single instance buffer, opaque first, and records where the groups lie. DrawOpaque and
 * DrawTransparent only read those records, so Prepare has to run before them. The pass sets no
 * blend or depth state of its own.
 */
#include "frontend/MeshPass.h"

#include "frontend/PrimitiveGeometry.h"
#include "frontend/Shaders.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Frontend {

using Engine::Vector3;

namespace {

// Alpha at or above this counts as solid and is drawn as exactly 1. Alpha at or below
// InvisibleAlpha is not drawn at all.
constexpr float OpaqueAlpha = 0.999f;
constexpr float InvisibleAlpha = 0.001f;
// A matrix attribute takes one location per column: World uses 2 to 5, Normal 6 to 8 and Color 9.
// The shader's inputs have to agree.
constexpr GLuint WorldLocation = 2;
constexpr GLuint NormalLocation = 6;
constexpr GLuint ColorLocation = 9;

Vector3 Column(const Engine::Matrix4x4& matrix, int column)
{
    return {matrix.At(0, column), matrix.At(1, column), matrix.At(2, column)};
}

const void* ByteOffset(size_t bytes)
{
    // With a buffer bound, OpenGL reads the pointer argument as a byte offset into it.
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

} // namespace

MeshPass::~MeshPass()
{
    for (const GpuMesh& mesh : meshes) {
        glDeleteBuffers(1, &mesh.Vertices);
        glDeleteBuffers(1, &mesh.Indices);
        glDeleteVertexArrays(1, &mesh.VertexArray);
    }
    glDeleteBuffers(1, &instanceBuffer);
}

bool MeshPass::Init()
{
    if (!program.Build("mesh", Shaders::MeshVertex, Shaders::MeshFragment)) {
        return false;
    }
    viewProjectionUniform = program.Uniform("uViewProjection");
    toLightUniform = program.Uniform("uToLight");
    lightColorUniform = program.Uniform("uLightColor");
    ambientUniform = program.Uniform("uAmbient");
    glGenBuffers(1, &instanceBuffer);
    for (int mesh = 0; mesh < Engine::PrimitiveShapeCount; ++mesh) {
        UploadMesh(static_cast<Engine::PrimitiveShape>(mesh));
    }
    // Unbinds the last mesh, because an element buffer bound later would otherwise replace the one
    // stored in its vertex array.
    glBindVertexArray(0);
    return true;
}

void MeshPass::UploadMesh(Engine::PrimitiveShape kind)
{
    const MeshGeometry geometry = BuildPrimitiveGeometry(kind);
    GpuMesh& mesh = meshes[static_cast<size_t>(kind)];
    mesh.IndexCount = static_cast<int>(geometry.Indices.size());
    glGenVertexArrays(1, &mesh.VertexArray);
    glBindVertexArray(mesh.VertexArray);
    glGenBuffers(1, &mesh.Vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.Vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.Vertices.size() * sizeof(MeshVertex)),
                 geometry.Vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), ByteOffset(offsetof(MeshVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), ByteOffset(offsetof(MeshVertex, Normal)));
    glGenBuffers(1, &mesh.Indices);
    // The vertex array remembers this binding, so DrawRun needs to bind only the vertex array to
    // get its indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.Indices.size() * sizeof(std::uint16_t)),
                 geometry.Indices.data(), GL_STATIC_DRAW);
    // Divisor 1 moves these attributes on once per instance instead of once per vertex. Their
    // pointers are not set here but in DrawRun, so a mesh cannot be drawn without going through
    // it.
    for (GLuint location = WorldLocation; location <= ColorLocation; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
}

MeshPass::Instance MeshPass::MakeInstance(const Engine::MeshDraw& draw, float alpha)
{
    Instance instance{};
    instance.World = draw.World.m;
    // Normals take the inverse transpose of the upper 3x3; its columns are the
    // cross products of the other two columns, over the determinant.
    const Vector3 a = Column(draw.World, 0);
    const Vector3 b = Column(draw.World, 1);
    const Vector3 c = Column(draw.World, 2);
    const Vector3 bc = Vector3::Cross(b, c);
    const float determinant = Vector3::Dot(a, bc);
    // A matrix that flattens the mesh has determinant 0. Leaving the cross products unscaled
    // avoids the division and keeps a usable normal: with the y axis scaled to 0, the second
    // column is still (0, 1, 0). For a normal case, stretching x by 2 gives a first column of
    // (0.5, 0, 0).
    const float scale = std::fabs(determinant) > 1e-12f ? 1.0f / determinant : 1.0f;
    const Vector3 columns[3] = {bc * scale, Vector3::Cross(c, a) * scale, Vector3::Cross(a, b) * scale};
    for (size_t i = 0; i < 3; ++i) {
        instance.Normal[i * 3] = columns[i].x;
        instance.Normal[i * 3 + 1] = columns[i].y;
        instance.Normal[i * 3 + 2] = columns[i].z;
    }
    instance.Color = {draw.Tint.r, draw.Tint.g, draw.Tint.b, alpha};
    return instance;
}

void MeshPass::Prepare(const Engine::RenderFrame& frame)
{
    staging.clear();
    transparent.clear();
    transparentMeshes.clear();
    const Vector3 eye = frame.Camera.Position;
    const Vector3 forward = frame.Camera.Rotation * Vector3::Forward();
    // One pass over the draws per shape puts equal shapes side by side, so each shape needs one
    // draw call. Shapes 0, 1, 0 give shape 0 first 0 and count 2, and shape 1 first 2 and count 1.
    for (size_t kind = 0; kind < meshes.size(); ++kind) {
        opaqueFirst[kind] = static_cast<int>(staging.size());
        for (const Engine::MeshDraw& draw : frame.Meshes) {
            const float alpha = draw.Tint.a * draw.Transparency;
            if (static_cast<size_t>(draw.Shape) == kind && alpha >= OpaqueAlpha) {
                staging.push_back(MakeInstance(draw, 1.0f));
            }
        }
        opaqueCount[kind] = static_cast<int>(staging.size()) - opaqueFirst[kind];
    }
    opaqueTotal = static_cast<int>(staging.size());
    for (size_t i = 0; i < frame.Meshes.size(); ++i) {
        const Engine::MeshDraw& draw = frame.Meshes[i];
        const float alpha = draw.Tint.a * draw.Transparency;
        if (alpha > InvisibleAlpha && alpha < OpaqueAlpha) {
            // The fourth column of the world matrix is the translation, so depth is measured at
            // the mesh's origin, along the view direction.
            const Vector3 position{draw.World.At(0, 3), draw.World.At(1, 3), draw.World.At(2, 3)};
            transparent.push_back({Vector3::Dot(position - eye, forward), static_cast<std::uint32_t>(i)});
        }
    }
    // Farthest first, so nearer surfaces blend over those behind them.
    std::sort(transparent.begin(), transparent.end(),
              [](const SortKey& l, const SortKey& r) { return l.Depth > r.Depth; });
    for (const SortKey& key : transparent) {
        const Engine::MeshDraw& draw = frame.Meshes[key.Draw];
        staging.push_back(MakeInstance(draw, draw.Tint.a * draw.Transparency));
        // Kept in step with staging: entry i here belongs to instance opaqueTotal + i.
        transparentMeshes.push_back(draw.Shape);
    }
    // Leaving the old buffer alone is fine, since both draw methods return early when their group
    // is empty.
    if (staging.empty()) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const size_t bytes = staging.size() * sizeof(Instance);
    // Half as much again as the largest frame so far; the size never shrinks.
    instanceCapacity = std::max(instanceCapacity, bytes + bytes / 2);
    // Passing no data asks for fresh storage, so the driver need not wait for draws that still
    // read the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), staging.data());
}

void MeshPass::Use(const Engine::Matrix4x4& viewProjection, const Engine::RenderLighting& lighting) const
{
    program.Use();
    glUniformMatrix4fv(viewProjectionUniform, 1, GL_FALSE, viewProjection.m.data());
    // Direction points the way the light travels, and the shader gets the opposite. Intensity
    // scales the light color below but not the ambient.
    const Vector3 toLight = -lighting.Direction.Normalized();
    glUniform3f(toLightUniform, toLight.x, toLight.y, toLight.z);
    const Engine::Color& light = lighting.LightColor;
    glUniform3f(lightColorUniform, light.r * lighting.Intensity, light.g * lighting.Intensity,
                light.b * lighting.Intensity);
    glUniform3f(ambientUniform, lighting.Ambient.r, lighting.Ambient.g, lighting.Ambient.b);
}

void MeshPass::DrawRun(Engine::PrimitiveShape kind, int firstInstance, int count) const
{
    const GpuMesh& mesh = meshes[static_cast<size_t>(kind)];
    glBindVertexArray(mesh.VertexArray);
    // Has to be bound before the pointer calls, because each of them records the array buffer
    // bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // OpenGL ES 3.0 has no base instance, so the instance attributes are
    // pointed at the run's first instance.
    const size_t base = static_cast<size_t>(firstInstance) * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(WorldLocation + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              ByteOffset(base + offsetof(Instance, World) + column * 4 * sizeof(float)));
    }
    for (GLuint column = 0; column < 3; ++column) {
        glVertexAttribPointer(NormalLocation + column, 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              ByteOffset(base + offsetof(Instance, Normal) + column * 3 * sizeof(float)));
    }
    glVertexAttribPointer(ColorLocation, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          ByteOffset(base + offsetof(Instance, Color)));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount, GL_UNSIGNED_SHORT, nullptr, count);
}

void MeshPass::DrawOpaque(const Engine::Matrix4x4& viewProjection, const Engine::RenderLighting& lighting) const
{
    if (opaqueTotal == 0) {
        return;
    }
    Use(viewProjection, lighting);
    for (size_t kind = 0; kind < meshes.size(); ++kind) {
        if (opaqueCount[kind] > 0) {
            DrawRun(static_cast<Engine::PrimitiveShape>(kind), opaqueFirst[kind], opaqueCount[kind]);
        }
    }
}

void MeshPass::DrawTransparent(const Engine::Matrix4x4& viewProjection, const Engine::RenderLighting& lighting) const
{
    if (transparentMeshes.empty()) {
        return;
    }
    Use(viewProjection, lighting);
    // Neighbours in depth order that share a mesh go in one instanced draw.
    size_t runStart = 0;
    // Runs one step past the end so that the last run is drawn too. Shapes A, A, B, A give runs of
    // 2, 1 and 1; joining the last A to the first two would break the depth order.
    for (size_t i = 1; i <= transparentMeshes.size(); ++i) {
        if (i == transparentMeshes.size() || transparentMeshes[i] != transparentMeshes[runStart]) {
            DrawRun(transparentMeshes[runStart], opaqueTotal + static_cast<int>(runStart),
                    static_cast<int>(i - runStart));
            runStart = i;
        }
    }
}

} // namespace Frontend
