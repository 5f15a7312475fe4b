#pragma once

#include "engine/render/RenderFrame.h"
#include "frontend/GlProgram.h"
#include "frontend/StreamBuffer.h"

#include <vector>

namespace Frontend {

class TextureStore;

// Ground decals: each projector becomes a quad lying on the ground whose
// shape (disc, ring, line, cone ...) the fragment shader cuts out.
class DecalPass {
public:
    bool Init();
    void Prepare(const Engine::RenderFrame& frame);
    void Draw(const Engine::Matrix4x4& viewProjection, const TextureStore& textures) const;
    int DecalCount() const { return static_cast<int>(vertices.size() / (FloatsPerVertex * 6)); }

private:
    static constexpr int FloatsPerVertex = 13;
    struct Run {
        Engine::TextureId Texture;
        int First;
        int Count;
    };
    void Append(const Engine::DecalDraw& decal, float groundHeight);

    GlProgram program;
    int viewProjectionUniform = -1;
    int textureUniform = -1;
    StreamBuffer buffer;
    std::vector<float> vertices;
    std::vector<Run> runs;
};

} // namespace Frontend
