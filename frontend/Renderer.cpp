/*
 * Draws a frame in a fixed order: the overlay is recorded first, then the scene is drawn, then the
 * recorded overlay goes on top. Parts owns the passes, the textures and the ImGui context, and
 * lives as long as the Renderer. DrawScene sets the GL state that the passes rely on and changes
 * it between their draws, so moving a pass also means moving its state. Errors are collected once,
 * at the end of the frame.
 */
#include "frontend/Renderer.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "frontend/DecalPass.h"
#include "frontend/MeshPass.h"
#include "frontend/SpritePass.h"
#include "frontend/TextureStore.h"
#include "frontend/UiPainter.h"

#include <GLES3/gl3.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>

namespace Frontend {

// Painter's callback keeps a pointer to this object, so a Parts must stay at one address; it is
// held by unique_ptr for its whole life. Fonts and Textures are declared before Painter, so they
// outlive it.
struct Renderer::Parts {
    ImGuiContext* Context = nullptr;
    bool BackendReady = false;
    TextureStore Textures;
    MeshPass Meshes;
    DecalPass Decals;
    SpritePass Sprites;
    UiFonts Fonts;
    UiPainter Painter{Fonts, [this](Engine::TextureId id) {
                          return reinterpret_cast<void*>(static_cast<std::uintptr_t>(Textures.Resolve(id)));
                      }};
    RendererStats Stats;
    bool FontPixelsReleased = false;

    // The backend goes before the context it keeps its state in. Both checks matter because Create
    // can drop a half-built Parts on its error paths.
    ~Parts()
    {
        if (BackendReady) {
            ImGui_ImplOpenGL3_Shutdown();
        }
        if (Context != nullptr) {
            ImGui::DestroyContext(Context);
        }
    }
};

std::unique_ptr<Renderer> Renderer::Create(const FontFiles& fonts)
{
    auto parts = std::make_unique<Parts>();
    if (!parts->Meshes.Init() || !parts->Decals.Init() || !parts->Sprites.Init()) {
        return nullptr;
    }
    parts->Context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // the overlay keeps no settings file
    io.LogFilename = nullptr;
    parts->Fonts.Load(fonts);
    if (!ImGui_ImplOpenGL3_Init("#version 300 es")) {
        Engine::Log::Error("The interface cannot be drawn: ImGui's OpenGL ES 3 backend did not start");
        return nullptr;
    }
    parts->BackendReady = true;
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<Renderer>(new Renderer(std::move(parts)));
}

Renderer::Renderer(std::unique_ptr<Parts> rendererParts) : parts(std::move(rendererParts)) {}

// Defined here, where Parts is a complete type, as unique_ptr needs that to delete it.
Renderer::~Renderer() = default;

void Renderer::Render(const Engine::RenderFrame& frame, int width, int height)
{
    // A window without area has nothing to draw, and a height of 0 would break the aspect division
    // in DrawScene.
    if (width <= 0 || height <= 0) {
        return;
    }
    ImGui::SetCurrentContext(parts->Context);
    BuildOverlay(frame, width, height);
    DrawScene(frame, width, height);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    CountErrors();
}

void Renderer::BuildOverlay(const Engine::RenderFrame& frame, int width, int height)
{
    ImGui_ImplOpenGL3_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    if (!parts->FontPixelsReleased) {
        // The atlas is on the GPU now; the glyph tables stay, the pixels can go.
        io.Fonts->ClearTexData();
        parts->FontPixelsReleased = true;
    }
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DeltaTime = 1.0f / 60.0f; // ImGui wants a positive step; the overlay has no timing of its own
    ImGui::NewFrame();
    parts->Painter.Paint(frame.Ui, *ImGui::GetForegroundDrawList(), static_cast<float>(height));
    ImGui::Render();
    parts->Stats.UiCommands = static_cast<int>(frame.Ui.Commands().size());
}

void Renderer::DrawScene(const Engine::RenderFrame& frame, int width, int height)
{
    const Engine::Color& clear = frame.Camera.ClearColor;
    glViewport(0, 0, width, height);
    // glClear obeys the depth mask, so with writes off the old depth values would survive.
    glDepthMask(GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const Engine::Matrix4x4 viewProjection = frame.Camera.ProjectionMatrix(aspect) * frame.Camera.ViewMatrix();
    parts->Meshes.Prepare(frame);
    parts->Decals.Prepare(frame);
    parts->Sprites.Prepare(frame);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view mirrors z (left-handed world), which turns outward faces clockwise on screen.
    glFrontFace(GL_CW);
    parts->Meshes.DrawOpaque(viewProjection, frame.Lighting);

    glEnable(GL_BLEND);
    // Alpha has its own source factor so that the target keeps its coverage: source alpha 0.5 over
    // an opaque pixel gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // From here on things are still tested against the opaque depth but leave none of their own,
    // so a see-through surface does not hide what is drawn after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // The negative offset pulls decals slightly towards the viewer, so they do not flicker against
    // the surface they lie on.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    parts->Decals.Draw(viewProjection, parts->Textures);
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Culling is on for the see-through meshes, so their back faces do not show through the front;
    // decals and sprites are drawn from both sides.
    glEnable(GL_CULL_FACE);
    parts->Meshes.DrawTransparent(viewProjection, frame.Lighting);
    glDisable(GL_CULL_FACE);
    parts->Sprites.Draw(viewProjection);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);

    RendererStats& stats = parts->Stats;
    stats.OpaqueMeshes = parts->Meshes.OpaqueCount();
    stats.TransparentMeshes = parts->Meshes.TransparentCount();
    stats.Decals = parts->Decals.DecalCount();
    stats.SpriteVertices = parts->Sprites.VertexCount();
}

void Renderer::CountErrors()
{
    // GL can hold several error flags and hands out one per call, hence the loop. Only the first
    // error of the renderer's life is logged, for example as 0x0502 for an invalid operation;
    // later ones just raise the count.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        if (parts->Stats.GlErrors == 0) {
            Engine::Log::Error(Engine::Format("OpenGL reported error 0x{:04x} while drawing a frame", error));
        }
        ++parts->Stats.GlErrors;
    }
}

Image Renderer::ReadPixels(int width, int height) const
{
    Image image;
    if (width <= 0 || height <= 0) {
        return image;
    }
    image.Width = width;
    image.Height = height;
    image.Pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    // OpenGL reads bottom row first.
    const size_t row = static_cast<size_t>(width) * 4;
    // Swaps rows from the outside in. With height 5, rows 0 and 4 change places, then 1 and 3, and
    // row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(image.Pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                         image.Pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         image.Pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
    }
    return image;
}

Engine::TextureId Renderer::CreateTexture(int width, int height, const std::uint8_t* rgba)
{
    return parts->Textures.Create(width, height, rgba);
}

Engine::TextureId Renderer::LoadTexture(const std::string& path)
{
    return parts->Textures.Load(path);
}

const RendererStats& Renderer::Stats() const
{
    return parts->Stats;
}

} // namespace Frontend
