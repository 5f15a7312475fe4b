/*
 * Plans a path through the mesh's Detour query and keeps it in a corridor of the follower's own. A
 * new destination, mesh or warp plans afresh, while reported positions normally just move the
 * corridor's start along. Either way RefreshCorners then derives the corners and remaining
 * distance. The mesh is looked up by handle on each use, since it may have been removed in
 * between. Query and result buffers belong to the mesh and are shared by its followers, so two of
 * them must not plan or advance on different threads at once.
 */
#include "engine/navigation/NavPathFollower.h"

#include "engine/navigation/internal/NavMeshDetour.h"

#include <DetourPathCorridor.h>

#include <stdexcept>

namespace Engine {

namespace {

// A destination that moved less than this is the same destination.
constexpr float SameDestination = 0.01f;

// Leaves height out, so a body whose origin sits above the mesh does not count as having strayed.
float HorizontalDistance(const Vector3& a, const Vector3& b)
{
    return Vector3::Distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z});
}

} // namespace

struct NavPathCorridor {
    dtPathCorridor Corridor;

    NavPathCorridor()
    {
        // Allocates the corridor's polygon buffer; throwing on failure means no follower exists
        // without one.
        if (!Corridor.init(NavMesh::MaxPathPolygons)) {
            throw std::bad_alloc();
        }
    }
};

NavPathFollower::NavPathFollower(NavMeshRegistry& meshRegistry)
    : corridor(std::make_unique<NavPathCorridor>()), registry(&meshRegistry)
{
    // The end point may be added to the straightened corners.
    corners.reserve(NavMesh::MaxCorners + 2);
}

NavPathFollower::~NavPathFollower() = default;

void NavPathFollower::SetMesh(NavMeshHandle handle)
{
    if (handle == mesh) {
        return;
    }
    mesh = handle;
    DropPath();
    if (NavMesh* navMesh = ResolveMesh(); navMesh != nullptr && hasDestination) {
        Replan(*navMesh);
    }
}

void NavPathFollower::SetPosition(Vector3 bodyPosition)
{
    position = bodyPosition;
    NavMesh* navMesh = ResolveMesh();
    if (navMesh != nullptr && hasPath) {
        Advance(*navMesh);
    }
}

Vector3 NavPathFollower::GetPosition() const
{
    // RefreshCorners puts the corridor's position first, so the list is not empty while there is a
    // path.
    return HasPath() ? corners.front() : position;
}

bool NavPathFollower::Warp(Vector3 target)
{
    NavMesh* navMesh = ResolveMesh();
    if (navMesh == nullptr) {
        return false;
    }
    Vector3 onMesh;
    // The search comes before any change of state, so a failed warp leaves position and path as
    // they were.
    const dtPolyRef polygon = navMesh->detour->FindNearest(target, onMesh);
    if (polygon == 0) {
        return false;
    }
    position = onMesh;
    DropPath();
    if (hasDestination) {
        Replan(*navMesh);
    }
    return true;
}

bool NavPathFollower::SetDestination(Vector3 target)
{
    const bool same = hasDestination && Vector3::Distance(target, destination) < SameDestination;
    destination = target;
    hasDestination = true;
    NavMesh* navMesh = ResolveMesh();
    if (navMesh == nullptr) {
        return false;
    }
    // Without a path, even an unchanged destination is tried again, for instance after the body
    // has come back onto the mesh.
    if (!same || !hasPath) {
        Replan(*navMesh);
    }
    return hasPath;
}

void NavPathFollower::ResetPath()
{
    hasDestination = false;
    DropPath();
}

void NavPathFollower::SetStoppingDistance(float distance)
{
    // Negative distances and NaN both become 0.
    stoppingDistance = distance > 0.0f ? distance : 0.0f;
}

bool NavPathFollower::HasPath() const
{
    return hasPath && IsMeshAlive();
}

NavPathStatus NavPathFollower::PathStatus() const
{
    return HasPath() ? status : NavPathStatus::Invalid;
}

float NavPathFollower::RemainingDistance() const
{
    return HasPath() ? remainingDistance : 0.0f;
}

bool NavPathFollower::IsArrived() const
{
    return HasPath() && remainingDistance <= stoppingDistance;
}

std::span<const Vector3> NavPathFollower::PathCorners() const
{
    if (!HasPath()) {
        return {};
    }
    return corners;
}

// Drops a path whose mesh has been removed. The const getters cannot do that, so they check
// IsMeshAlive through HasPath instead.
NavMesh* NavPathFollower::ResolveMesh()
{
    NavMesh* navMesh = registry->Get(mesh);
    if (navMesh == nullptr && hasPath) {
        DropPath();
    }
    return navMesh;
}

bool NavPathFollower::IsMeshAlive() const
{
    return registry->Get(mesh) != nullptr;
}

void NavPathFollower::Replan(NavMesh& navMesh)
{
    NavMeshDetour& detour = *navMesh.detour;
    Vector3 start;
    Vector3 end;
    const dtPolyRef startPolygon = detour.FindNearest(position, start);
    const dtPolyRef endPolygon = detour.FindNearest(destination, end);
    int count = 0;
    DetourPoint from = ToDetour(start);
    DetourPoint to = ToDetour(end);
    if (startPolygon == 0 || endPolygon == 0 ||
        dtStatusFailed(detour.Query->findPath(startPolygon, endPolygon, from.data(), to.data(), &detour.Filter,
                                              detour.PathPolygons.data(), &count, NavMesh::MaxPathPolygons)) ||
        count == 0) {
        DropPath();
        return;
    }
    const dtPolyRef last = detour.PathPolygons[count - 1];
    // When the end cannot be reached, Detour still returns a path to the polygon it found nearest
    // to it. A last polygon other than the wanted one therefore means a partial path.
    status = last == endPolygon ? NavPathStatus::Complete : NavPathStatus::Partial;
    if (status == NavPathStatus::Partial) {
        // Pulls the target onto the last polygon reached; the corridor would otherwise aim at a
        // point outside its own polygons.
        detour.Query->closestPointOnPoly(last, to.data(), to.data(), nullptr);
    }
    // The reset sets the starting position, which setCorridor does not: that call replaces just
    // the target and the polygon list.
    corridor->Corridor.reset(startPolygon, from.data());
    corridor->Corridor.setCorridor(to.data(), detour.PathPolygons.data(), count);
    hasPath = true;
    RefreshCorners(navMesh);
}

void NavPathFollower::Advance(NavMesh& navMesh)
{
    NavMeshDetour& detour = *navMesh.detour;
    const DetourPoint wanted = ToDetour(position);
    const bool moved = corridor->Corridor.movePosition(wanted.data(), detour.Query, &detour.Filter);
    const Vector3 reached = FromDetour(corridor->Corridor.getPos());
    // The corridor's position slides along the mesh and stops at its edges, so it can lag behind
    // the body. A gap of 0.8 m is tolerated, one of 1.5 m plans again.
    if (!moved || HorizontalDistance(reached, position) > RepathDistance) {
        Replan(navMesh);
        return;
    }
    RefreshCorners(navMesh);
}

void NavPathFollower::RefreshCorners(NavMesh& navMesh)
{
    NavMeshDetour& detour = *navMesh.detour;
    dtPathCorridor& path = corridor->Corridor;
    const int count = path.findCorners(detour.CornerPoints.data(), detour.CornerFlags.data(),
                                       detour.CornerPolygons.data(), NavMesh::MaxCorners, detour.Query, &detour.Filter);
    corners.clear();
    corners.push_back(FromDetour(path.getPos()));
    for (int i = 0; i < count; ++i) {
        corners.push_back(FromDetour(&detour.CornerPoints[3 * i]));
    }
    // The end flag on the last corner tells whether the list got as far as the target. If it was
    // cut short, the target is joined on by a straight line, and the remaining distance may be
    // less than the real walk.
    const bool reachesEnd = count > 0 && (detour.CornerFlags[count - 1] & DT_STRAIGHTPATH_END) != 0;
    if (!reachesEnd) {
        // Standing on the end (its corner pruned as too close), or more corners than kept.
        corners.push_back(FromDetour(path.getTarget()));
    }
    remainingDistance = NavMesh::PathLength(corners);
}

// Leaves the destination in place so that SetMesh and Warp can plan toward it again. The corridor
// keeps its old polygons, which are not read until Replan replaces them.
void NavPathFollower::DropPath()
{
    hasPath = false;
    status = NavPathStatus::Invalid;
    remainingDistance = 0.0f;
    corners.clear();
}

} // namespace Engine
