#pragma once

#include "engine/render/RenderFrame.h"
#include "frontend/GlProgram.h"
#include "frontend/StreamBuffer.h"

#include <vector>

namespace Frontend {

// Camera-facing geometry built on the CPU each frame: line strips as ribbons
// and particles as soft round sprites, in one buffer and one draw.
class SpritePass {
public:
    bool Init();
    void Prepare(const Engine::RenderFrame& frame);
    void Draw(const Engine::Matrix4x4& viewProjection) const;
    int VertexCount() const { return static_cast<int>(vertices.size() / FloatsPerVertex); }

private:
    static constexpr int FloatsPerVertex = 9;
    void AppendStrip(const Engine::RenderFrame& frame, const Engine::LineStripDraw& strip);
    void AppendParticle(const Engine::ParticleDraw& particle, const Engine::Vector3& right, const Engine::Vector3& up);
    void AppendVertex(const Engine::Vector3& position, float cornerX, float cornerY, const Engine::Color& tint);
    Engine::Vector3 RibbonSide(const Engine::Vector3& point, const Engine::Vector3& tangent, float halfWidth) const;

    GlProgram program;
    int viewProjectionUniform = -1;
    StreamBuffer buffer;
    std::vector<float> vertices;
    std::vector<Engine::Vector3> sides;
    Engine::Vector3 eye;
    Engine::Vector3 viewForward;
    Engine::Vector3 viewRight;
    bool orthographic = false;
};

} // namespace Frontend
