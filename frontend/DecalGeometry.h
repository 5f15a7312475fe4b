#pragma once

#include "engine/render/RenderFrame.h"

#include <optional>

namespace Frontend {

// Where a projector's picture lands on the ground: its centre and the half
// extents along its width and height, all on the ground plane.
struct GroundQuad {
    Engine::Vector3 Center;
    Engine::Vector3 HalfWidth;
    Engine::Vector3 HalfHeight;
};

// Projects along the projector's forward onto y = groundHeight. Nothing when
// the projector does not look down at the ground.
std::optional<GroundQuad> ProjectDecal(const Engine::DecalDraw& decal, float groundHeight);

} // namespace Frontend
