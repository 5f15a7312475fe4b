#pragma once

// The inside of the navigation library: Detour's objects behind NavMesh. Only
// the library's own sources include this header.

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>

namespace Engine {

using DetourPoint = std::array<float, 3>;

inline DetourPoint ToDetour(const Vector3& v)
{
    return {v.x, v.y, v.z};
}

inline Vector3 FromDetour(const float* v)
{
    return {v[0], v[1], v[2]};
}

// Polygon flags: every polygon the builder keeps can be walked.
constexpr unsigned short NavPolygonWalkable = 1;

struct NavMeshDetour {
    static constexpr int MaxSearchNodes = 4096;

    dtNavMesh* Mesh = nullptr;
    dtNavMeshQuery* Query = nullptr;
    dtQueryFilter Filter;
    DetourPoint HalfExtents{};

    // Scratch for one query at a time, reused so that queries never allocate.
    std::array<dtPolyRef, NavMesh::MaxPathPolygons> PathPolygons{};
    std::array<float, NavMesh::MaxCorners * 3> CornerPoints{};
    std::array<unsigned char, NavMesh::MaxCorners> CornerFlags{};
    std::array<dtPolyRef, NavMesh::MaxCorners> CornerPolygons{};

    NavMeshDetour() = default;
    ~NavMeshDetour();
    NavMeshDetour(const NavMeshDetour&) = delete;
    NavMeshDetour& operator=(const NavMeshDetour&) = delete;

    // The polygon nearest to `point` within `halfExtents`, 0 when none; `nearest` gets the point on it.
    dtPolyRef FindNearest(const Vector3& point, const DetourPoint& halfExtents, Vector3& nearest) const;
    dtPolyRef FindNearest(const Vector3& point, Vector3& nearest) const
    {
        return FindNearest(point, HalfExtents, nearest);
    }
};

} // namespace Engine
