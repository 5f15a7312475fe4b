/*
 * Declares the pass that draws a frame's primitive meshes with instancing. Renderer::Create gives
 * up when Init returns false. In each frame Renderer::DrawScene calls Prepare first, then
 * DrawOpaque with blending off and depth writes on, and later DrawTransparent with blending on and
 * depth writes off. The draw calls receive only the matrix and the lighting, so the instances they
 * show come from the last Prepare.
 */
#pragma once

#include "engine/render/RenderFrame.h"
#include "frontend/GlProgram.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Frontend {

// Draws the frame's primitive meshes, instanced: opaque ones grouped by mesh,
// then the see-through ones from back to front.
class MeshPass {
public:
    MeshPass() = default;
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    bool Init();
    // Sorts this frame's meshes and uploads their instances.
    void Prepare(const Engine::RenderFrame& frame);
    void DrawOpaque(const Engine::Matrix4x4& viewProjection, const Engine::RenderLighting& lighting) const;
    void DrawTransparent(const Engine::Matrix4x4& viewProjection, const Engine::RenderLighting& lighting) const;

    int OpaqueCount() const { return opaqueTotal; }
    int TransparentCount() const { return static_cast<int>(transparent.size()); }

private:
    // Floats alone, so there is no padding between the arrays: 16 + 9 + 4 = 29 floats, 116 bytes
    // per instance.
    struct Instance {
        std::array<float, 16> World;
        std::array<float, 9> Normal;
        std::array<float, 4> Color;
    };
    struct GpuMesh {
        unsigned int VertexArray = 0;
        unsigned int Vertices = 0;
        unsigned int Indices = 0;
        int IndexCount = 0;
    };
    struct SortKey {
        float Depth;
        std::uint32_t Draw;
    };

    void UploadMesh(Engine::PrimitiveShape mesh);
    void Use(const Engine::Matrix4x4& viewProjection, const Engine::RenderLighting& lighting) const;
    void DrawRun(Engine::PrimitiveShape mesh, int firstInstance, int count) const;
    static Instance MakeInstance(const Engine::MeshDraw& draw, float alpha);

    GlProgram program;
    // -1 is what GL itself returns for a uniform it does not find; setting a uniform at that
    // location does nothing.
    int viewProjectionUniform = -1;
    int toLightUniform = -1;
    int lightColorUniform = -1;
    int ambientUniform = -1;
    std::array<GpuMesh, Engine::PrimitiveShapeCount> meshes{};
    unsigned int instanceBuffer = 0;
    size_t instanceCapacity = 0;

    std::vector<Instance> staging;
    std::vector<SortKey> transparent;
    std::vector<Engine::PrimitiveShape> transparentMeshes;
    std::array<int, Engine::PrimitiveShapeCount> opaqueFirst{};
    std::array<int, Engine::PrimitiveShapeCount> opaqueCount{};
    int opaqueTotal = 0;
};

} // namespace Frontend
