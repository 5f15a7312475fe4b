#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveShape.h"

#include <cstdint>
#include <vector>

namespace Frontend {

struct MeshVertex {
    Engine::Vector3 Position;
    Engine::Vector3 Normal;
};

// Triangles wound so that (b - a) x (c - a) points out of the surface.
struct MeshGeometry {
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint16_t> Indices;
};

// The vertices of a built-in mesh, made on the CPU once and uploaded once.
MeshGeometry BuildPrimitiveGeometry(Engine::PrimitiveShape mesh);

} // namespace Frontend
