#pragma once

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshInput.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

enum class NavPathStatus {
    // The path reaches the destination.
    Complete,
    // The destination cannot be reached; the path ends near it, as close as the
    // search found (not always the very closest reachable point).
    Partial,
    // No path: start or destination is off the mesh.
    Invalid,
};

struct NavRaycastHit {
    // True when the mesh's edge stopped the ray before its end.
    bool Hit = false;
    // Where the ray stopped (its end when nothing was hit).
    Vector3 Position;
    // The edge's normal in the ground plane; zero when nothing was hit.
    Vector3 Normal;
    float Distance = 0.0f;
};

struct NavMeshDetour;

// A navigation mesh built once from level geometry, and the queries agents ask
// of it. Queries reuse buffers owned by the mesh and allocate nothing; for that
// they are not safe to call from two threads at once (the game asks from the
// main loop only).
class NavMesh {
public:
    // Longest path kept, in polygons and in corners.
    static constexpr int MaxPathPolygons = 1024;
    static constexpr int MaxCorners = 256;

    // Throws std::invalid_argument for unusable settings and std::runtime_error
    // when the input holds no walkable ground or the build fails.
    static std::unique_ptr<NavMesh> Build(const NavMeshInput& input, const NavMeshBuildSettings& settings = {});

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavMeshBuildSettings& GetSettings() const { return settings; }
    int GetPolygonCount() const;
    Vector3 GetBoundsMin() const { return boundsMin; }
    Vector3 GetBoundsMax() const { return boundsMax; }

    // The closest point of the mesh within `maxDistance` of `point`, if any.
    std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance) const;
    // Corners of the straightened path, start and end included, into `corners`
    // (cleared first; its capacity is reused). Start and end are snapped onto
    // the mesh within the settings' query extents.
    NavPathStatus FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& corners) const;
    // Walks a ray over the mesh surface from `start` toward `end`.
    NavRaycastHit Raycast(Vector3 start, Vector3 end) const;

    static float PathLength(std::span<const Vector3> corners);

private:
    friend class NavMeshBuilder;
    friend class NavPathFollower;

    NavMesh(std::unique_ptr<NavMeshDetour> detour, const NavMeshBuildSettings& settings, Vector3 min, Vector3 max);

    std::unique_ptr<NavMeshDetour> detour;
    NavMeshBuildSettings settings;
    Vector3 boundsMin;
    Vector3 boundsMax;
};

} // namespace Engine
