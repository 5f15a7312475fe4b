#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderComponent.h"

#include <span>
#include <vector>

namespace Engine {

// A ribbon through its points, facing the camera: trajectories, beams.
// Points are in world space, or in the object's space with UseWorldSpace off.
class LineRenderer : public RenderComponent<LineRenderer> {
public:
    std::vector<Vector3> Positions;
    float Width = 0.1f;
    Engine::Color Color = Engine::Color::White();
    bool Loop = false;
    bool UseWorldSpace = true;

    template <class F>
    static void Fields(F& f)
    {
        f("Positions", &LineRenderer::Positions);
        f("Width", &LineRenderer::Width);
        f("Color", &LineRenderer::Color);
        f("Loop", &LineRenderer::Loop);
        f("UseWorldSpace", &LineRenderer::UseWorldSpace);
    }

    int GetPositionCount() const { return static_cast<int>(Positions.size()); }
    // Growing keeps the storage of earlier counts, so a line redrawn every frame allocates once.
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> positions);
};

} // namespace Engine
