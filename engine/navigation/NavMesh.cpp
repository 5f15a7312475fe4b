/*
 * Answers position, path and ray queries on a navigation mesh by way of Detour. Each query first
 * snaps its world points to a polygon, runs the Detour search with the shared filter, and converts
 * the result back to Vector3. A polygon reference of 0 means that nothing was found, and every
 * caller tests for it before going on. Path searches write into buffers held by the NavMeshDetour
 * object, so a later search overwrites them.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/internal/NavMeshDetour.h"

#include <cfloat>

namespace Engine {

NavMeshDetour::~NavMeshDetour()
{
    // The query keeps a pointer to the mesh, so it is freed first. Both come from Detour's
    // allocator and need its matching free functions.
    dtFreeNavMeshQuery(Query);
    dtFreeNavMesh(Mesh);
}

dtPolyRef NavMeshDetour::FindNearest(const Vector3& point, const DetourPoint& halfExtents, Vector3& nearest) const
{
    const DetourPoint centre = ToDetour(point);
    DetourPoint found{};
    dtPolyRef polygon = 0;
    if (dtStatusFailed(Query->findNearestPoly(centre.data(), halfExtents.data(), &Filter, &polygon, found.data()))) {
        return 0;
    }
    // Detour reports success even when the box holds no polygon. nearest is then left as the
    // caller had it.
    if (polygon != 0) {
        nearest = FromDetour(found.data());
    }
    return polygon;
}

std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshInput& input, const NavMeshBuildSettings& settings)
{
    return NavMeshBuilder::Build(input, settings);
}

NavMesh::NavMesh(std::unique_ptr<NavMeshDetour> detourObjects, const NavMeshBuildSettings& buildSettings, Vector3 min,
                 Vector3 max)
    : detour(std::move(detourObjects)), settings(buildSettings), boundsMin(min), boundsMax(max)
{
}

// Defaulted here because unique_ptr needs the complete NavMeshDetour type to delete it, and the
// header only declares that type.
NavMesh::~NavMesh() = default;

int NavMesh::GetPolygonCount() const
{
    const dtNavMesh& mesh = *detour->Mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // getMaxTiles counts slots, and an unused slot has no header.
        if (tile != nullptr && tile->header != nullptr) {
            count += tile->header->polyCount;
        }
    }
    return count;
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float maxDistance) const
{
    // Written as a negation so that NaN is rejected along with negative distances.
    if (!(maxDistance >= 0.0f)) {
        return std::nullopt;
    }
    Vector3 nearest;
    if (detour->FindNearest(point, {maxDistance, maxDistance, maxDistance}, nearest) == 0) {
        return std::nullopt;
    }
    // The search runs over a box; the answer must also lie within the sphere.
    if ((nearest - point).SqrMagnitude() > maxDistance * maxDistance) {
        // With maxDistance 2, a point offset by (1.5, 0, 1.5) fits the box but is about 2.12 away.
        return std::nullopt;
    }
    return nearest;
}

NavPathStatus NavMesh::FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& corners) const
{
    // Cleared before any return, so an Invalid result leaves no corners from an earlier path.
    corners.clear();
    Vector3 startOnMesh;
    Vector3 endOnMesh;
    const dtPolyRef startPolygon = detour->FindNearest(start, startOnMesh);
    const dtPolyRef endPolygon = detour->FindNearest(end, endOnMesh);
    if (startPolygon == 0 || endPolygon == 0) {
        return NavPathStatus::Invalid;
    }
    const DetourPoint from = ToDetour(startOnMesh);
    DetourPoint to = ToDetour(endOnMesh);
    int polygonCount = 0;
    const dtStatus status = detour->Query->findPath(startPolygon, endPolygon, from.data(), to.data(), &detour->Filter,
                                                    detour->PathPolygons.data(), &polygonCount, MaxPathPolygons);
    if (dtStatusFailed(status) || polygonCount == 0) {
        return NavPathStatus::Invalid;
    }
    const dtPolyRef last = detour->PathPolygons[polygonCount - 1];
    // When the goal is out of reach Detour returns the way to the nearest polygon it found. A path
    // cut off at MaxPathPolygons also ends on another polygon and counts as partial.
    const bool partial = last != endPolygon;
    if (partial) {
        // The requested end is not on the last polygon, so the end is moved to the closest point
        // there before straightening.
        detour->Query->closestPointOnPoly(last, to.data(), to.data(), nullptr);
    }
    int cornerCount = 0;
    detour->Query->findStraightPath(from.data(), to.data(), detour->PathPolygons.data(), polygonCount,
                                    detour->CornerPoints.data(), nullptr, nullptr, &cornerCount, MaxCorners);
    for (int i = 0; i < cornerCount; ++i) {
        // The buffer is flat, three floats to a corner: corner 2 starts at index 6.
        corners.push_back(FromDetour(&detour->CornerPoints[3 * i]));
    }
    return partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

NavRaycastHit NavMesh::Raycast(Vector3 start, Vector3 end) const
{
    NavRaycastHit result;
    Vector3 startOnMesh;
    const dtPolyRef startPolygon = detour->FindNearest(start, startOnMesh);
    // A start off the mesh counts as blocked on the spot: a hit at start with zero distance and
    // normal.
    if (startPolygon == 0) {
        result.Hit = true;
        result.Position = start;
        return result;
    }
    const DetourPoint from = ToDetour(startOnMesh);
    const DetourPoint to = ToDetour(end);
    dtRaycastHit hit{};
    detour->Query->raycast(startPolygon, from.data(), to.data(), &detour->Filter, 0, &hit);
    const Vector3 travel = end - startOnMesh;
    // Detour sets t to FLT_MAX when the ray reaches its end without meeting a wall.
    if (hit.t == FLT_MAX) {
        result.Position = end;
        result.Distance = travel.Magnitude();
        return result;
    }
    result.Hit = true;
    // t is the fraction travelled: 0.25 of a 10 unit ray stops 2.5 along. Height is interpolated
    // on the straight line, not read from the mesh.
    result.Position = startOnMesh + travel * hit.t;
    result.Normal = FromDetour(hit.hitNormal);
    result.Distance = (result.Position - startOnMesh).Magnitude();
    return result;
}

float NavMesh::PathLength(std::span<const Vector3> corners)
{
    float length = 0.0f;
    // Starting at 1 gives 0 for an empty list or a single corner. (0,0,0), (3,0,0), (3,0,4) add up
    // to 7.
    for (size_t i = 1; i < corners.size(); ++i) {
        length += Vector3::Distance(corners[i - 1], corners[i]);
    }
    return length;
}

} // namespace Engine
