#pragma once

#include "engine/navigation/NavMesh.h"

#include <cmath>
#include <memory>

namespace Engine::Testing {

// Distance in the ground plane: the mesh floats a little above the ground.
inline float HorizontalDistance(Vector3 a, Vector3 b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A 20 by 20 m yard, x and z in [-10, 10]: a wall 0.5 m thick along x = 0 from
// z = -10 up to z = 6 (a 4 m gap at the far end), and a walled pen around
// (7, -7) that nothing can walk into.
struct NavTestLevel {
    static constexpr float WallFaceX = 0.25f;
    static constexpr float GapStartZ = 6.0f;

    static NavMeshInput Input()
    {
        NavMeshInput input;
        input.AddGroundRectangle(-10.0f, -10.0f, 10.0f, 10.0f);
        input.BlockingBoxes.push_back({{0.0f, 1.5f, -2.0f}, {WallFaceX, 1.5f, 8.0f}});
        // The pen: four walls around x in [5, 9], z in [-9, -5].
        input.BlockingBoxes.push_back({{7.0f, 1.5f, -5.0f}, {2.25f, 1.5f, 0.25f}});
        input.BlockingBoxes.push_back({{7.0f, 1.5f, -9.0f}, {2.25f, 1.5f, 0.25f}});
        input.BlockingBoxes.push_back({{5.0f, 1.5f, -7.0f}, {0.25f, 1.5f, 2.25f}});
        input.BlockingBoxes.push_back({{9.0f, 1.5f, -7.0f}, {0.25f, 1.5f, 2.25f}});
        return input;
    }

    static Vector3 InsidePen() { return {7.0f, 0.0f, -7.0f}; }

    static std::unique_ptr<NavMesh> Build(const NavMeshBuildSettings& settings = {})
    {
        return NavMesh::Build(Input(), settings);
    }
};

} // namespace Engine::Testing
