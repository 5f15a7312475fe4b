#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {

// An upright box, turned about the vertical axis by YawDegrees.
struct NavBox {
    Vector3 Center;
    Vector3 HalfExtents;
    float YawDegrees = 0.0f;
};

// An upright cylinder standing on Base.
struct NavCylinder {
    Vector3 Base;
    float Radius = 0.5f;
    float Height = 1.0f;
};

// The level as navigation sees it: ground an agent may walk on and the solid
// shapes that cut holes into it. Triangles are three corners each, in any winding.
struct NavMeshInput {
    std::vector<Vector3> Ground;
    std::vector<Vector3> BlockingTriangles;
    std::vector<NavBox> BlockingBoxes;
    std::vector<NavCylinder> BlockingCylinders;

    // A flat walkable rectangle at `height`, spanning x in [minX, maxX] and z in [minZ, maxZ].
    void AddGroundRectangle(float minX, float minZ, float maxX, float maxZ, float height = 0.0f);
    bool HasGround() const { return !Ground.empty(); }
};

} // namespace Engine
