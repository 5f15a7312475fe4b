#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

// What the mesh is built for: the agent's size and the voxel grid that samples
// the level. Distances in metres, the slope in degrees.
struct NavMeshBuildSettings {
    float AgentRadius = 0.5f;
    float AgentHeight = 2.0f;
    // Highest step an agent walks up; taller blockers cut the mesh.
    float AgentMaxClimb = 0.4f;
    float AgentMaxSlope = 45.0f;
    // Horizontal voxel size: smaller follows walls closer and builds slower.
    float CellSize = 0.2f;
    float CellHeight = 0.1f;
    // Islands smaller than this (square metres) are dropped as unreachable slivers.
    float MinRegionArea = 1.0f;
    // How far around a point the mesh is searched when snapping agents and
    // destinations onto it (half the size of the search box on each axis).
    Vector3 QueryHalfExtents{2.0f, 2.0f, 2.0f};
};

} // namespace Engine
