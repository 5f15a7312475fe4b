#include "frontend/DecalGeometry.h"

namespace Frontend {

using Engine::Vector3;

namespace {

// A projector tilted further than this from straight down smears its picture
// into a streak, so it is not drawn.
constexpr float MinimumDownward = 0.1f;

} // namespace

std::optional<GroundQuad> ProjectDecal(const Engine::DecalDraw& decal, float groundHeight)
{
    const Vector3 forward = decal.Rotation * Vector3::Forward();
    if (forward.y > -MinimumDownward) {
        return std::nullopt;
    }
    const float distance = (groundHeight - decal.Position.y) / forward.y;
    if (distance < 0.0f) {
        return std::nullopt;
    }
    // Moving along forward until y is back where it was flattens an axis onto the ground.
    const auto flatten = [&forward](const Vector3& axis) { return axis - forward * (axis.y / forward.y); };
    const Vector3 width = decal.Rotation * Vector3::Right() * (decal.Size * decal.Aspect);
    const Vector3 height = decal.Rotation * Vector3::Up() * decal.Size;
    return GroundQuad{decal.Position + forward * distance, flatten(width), flatten(height)};
}

} // namespace Frontend
