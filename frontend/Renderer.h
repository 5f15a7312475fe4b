#pragma once

#include "engine/render/RenderFrame.h"
#include "frontend/Image.h"
#include "frontend/UiFonts.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Frontend {

struct RendererStats {
    int OpaqueMeshes = 0;
    int TransparentMeshes = 0;
    int Decals = 0;
    int SpriteVertices = 0;
    int UiCommands = 0;
    int GlErrors = 0; // over the renderer's life; anything but 0 is a fault
};

// Draws a RenderFrame with OpenGL ES 3: the scene from its camera (meshes,
// ground decals, see-through meshes, lines and particles), then the overlay
// through Dear ImGui's draw lists. Everything is made once at creation and
// reused, so a steady frame allocates nothing. Needs the window's GL context
// current on this thread for its whole life.
class Renderer {
public:
    // Null, with a log line, when a shader does not build.
    static std::unique_ptr<Renderer> Create(const FontFiles& fonts = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Render(const Engine::RenderFrame& frame, int width, int height);
    // The picture just rendered (before the window presents it).
    Image ReadPixels(int width, int height) const;

    Engine::TextureId CreateTexture(int width, int height, const std::uint8_t* rgba);
    Engine::TextureId LoadTexture(const std::string& path);

    const RendererStats& Stats() const;

private:
    struct Parts;
    explicit Renderer(std::unique_ptr<Parts> parts);

    void DrawScene(const Engine::RenderFrame& frame, int width, int height);
    void BuildOverlay(const Engine::RenderFrame& frame, int width, int height);
    void CountErrors();

    std::unique_ptr<Parts> parts;
};

} // namespace Frontend
