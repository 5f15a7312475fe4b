/*
 * Fills a RenderFrame from a runtime's enabled components. Build empties the scene lists first,
 * then sets the view and appends meshes, decals, lines and particles, each type coming from its
 * own enabled list. The components are only read, so whatever they hold at the time of the call is
 * what gets drawn.
 */
#include "engine/render/RenderFrameBuilder.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"

namespace Engine {

namespace {

// RenderFrame::Clear would also empty Ui, which Build must leave alone.
void ClearScene(RenderFrame& frame)
{
    frame.Meshes.clear();
    frame.Decals.clear();
    frame.LineStripPoints.clear();
    frame.LineStrips.clear();
    frame.Particles.clear();
}

void AddView(const Runtime& runtime, RenderFrame& frame)
{
    // Without a main camera or an enabled light, the frame keeps the view or lighting it already
    // had.
    if (const Camera* camera = Camera::MainOf(runtime)) {
        frame.Camera = camera->View();
    }
    const std::vector<Light*>& lights = Light::Enabled(runtime);
    if (!lights.empty()) {
        // The list is reordered when an entry leaves: with lights A, B, C, disabling A puts C in
        // front.
        frame.Lighting = lights.front()->Lighting();
    }
}

void AddMeshes(const Runtime& runtime, RenderFrame& frame)
{
    for (const MeshRenderer* renderer : MeshRenderer::Enabled(runtime)) {
        // Applied before the object's matrix, so Size scales the shape about its own centre and
        // Centre is an offset in object space.
        const Matrix4x4 shape = Matrix4x4::TRS(renderer->Centre, Quaternion::Identity(), renderer->Size);
        frame.Meshes.push_back({renderer->Shape, renderer->GetTransform().LocalToWorldMatrix() * shape,
                                renderer->Material.Color, renderer->Material.Transparency});
    }
}

void AddLine(const LineRenderer& line, RenderFrame& frame)
{
    // A ribbon needs at least one segment.
    if (line.Positions.size() < 2) {
        return;
    }
    if (line.UseWorldSpace) {
        frame.AddLineStrip(line.Positions.data(), static_cast<std::uint32_t>(line.Positions.size()), line.Width,
                           line.Color, line.Loop);
        return;
    }
    const Matrix4x4 toWorld = line.GetTransform().LocalToWorldMatrix();
    LineStripDraw& strip = frame.LineStrips.emplace_back();
    // The start index must be taken before the loop below appends points. The reference stays
    // valid because the loop grows only LineStripPoints, not LineStrips.
    strip = {static_cast<std::uint32_t>(frame.LineStripPoints.size()),
             static_cast<std::uint32_t>(line.Positions.size()), line.Width, line.Color, line.Loop};
    for (const Vector3& point : line.Positions) {
        frame.LineStripPoints.push_back(toWorld.MultiplyPoint(point));
    }
}

void AddEffects(const Runtime& runtime, RenderFrame& frame)
{
    for (const Decal* decal : Decal::Enabled(runtime)) {
        frame.Decals.push_back(decal->Draw());
    }
    for (const LineRenderer* line : LineRenderer::Enabled(runtime)) {
        AddLine(*line, frame);
    }
    for (const ParticleEffect* effect : ParticleEffect::Enabled(runtime)) {
        effect->AppendDraws(frame.Particles);
    }
}

} // namespace

void RenderFrameBuilder::Build(const Runtime& runtime, RenderFrame& frame)
{
    ClearScene(frame);
    AddView(runtime, frame);
    AddMeshes(runtime, frame);
    AddEffects(runtime, frame);
}

void RenderFrameBuilder::RegisterComponents(ComponentRegistry& registry)
{
    registry.Register<MeshRenderer>();
    registry.Register<Camera>();
    registry.Register<Light>();
    registry.Register<Decal>();
    registry.Register<LineRenderer>();
    registry.Register<ParticleEffect>();
    registry.Register<Animator>();
}

} // namespace Engine
