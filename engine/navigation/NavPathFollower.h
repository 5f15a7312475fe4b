#pragma once

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHandle.h"
#include "engine/navigation/NavMeshRegistry.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

struct NavPathCorridor;

// One agent's path over a mesh: its destination, the corners still ahead and
// how far it has to go. It never moves anything; the owner reports where the
// agent's body has got to (SetPosition) and the path follows, so that a bot can
// steer its body toward the next corner through its own input.
//
// Corners run from the agent's place on the mesh to the path's end, so with two
// or more corners the second is the next point to head for. Arriving (being
// within the stopping distance) keeps the path: the agent still has a way to
// its destination, only no need to walk it further.
class NavPathFollower {
public:
    // Moving further than this off the corridor in one step (a shove, a respawn)
    // plans the path again from the new place.
    static constexpr float RepathDistance = 1.0f;

    explicit NavPathFollower(NavMeshRegistry& registry = NavMeshRegistry::Shared());
    ~NavPathFollower();
    NavPathFollower(const NavPathFollower&) = delete;
    NavPathFollower& operator=(const NavPathFollower&) = delete;

    // A new mesh drops the current path and plans again toward the destination.
    void SetMesh(NavMeshHandle handle);
    NavMeshHandle GetMesh() const { return mesh; }

    void SetPosition(Vector3 bodyPosition);
    // The agent's place on the mesh while it has a path; else its last reported position.
    Vector3 GetPosition() const;
    // Puts the agent at `target` (snapped to the mesh) without walking there, and
    // plans again toward the destination. False, changing nothing, when no mesh lies near.
    bool Warp(Vector3 target);

    // Plans from the current position; false when no path exists (no mesh, or
    // start or destination off it). Asking again for the same destination only
    // keeps following the current path.
    bool SetDestination(Vector3 target);
    Vector3 GetDestination() const { return destination; }
    void ResetPath();

    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float distance);

    bool HasPath() const;
    NavPathStatus PathStatus() const;
    // Along the corners; 0 without a path, so that a caller waiting to arrive
    // moves on instead of waiting for good.
    float RemainingDistance() const;
    // Has a path and is within the stopping distance of its end.
    bool IsArrived() const;
    std::span<const Vector3> PathCorners() const;

private:
    NavMesh* ResolveMesh();
    bool IsMeshAlive() const;
    void Replan(NavMesh& navMesh);
    void Advance(NavMesh& navMesh);
    void RefreshCorners(NavMesh& navMesh);
    void DropPath();

    std::unique_ptr<NavPathCorridor> corridor;
    NavMeshRegistry* registry;
    NavMeshHandle mesh;
    Vector3 position;
    Vector3 destination;
    float stoppingDistance = 0.0f;
    float remainingDistance = 0.0f;
    bool hasDestination = false;
    bool hasPath = false;
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vector3> corners;
};

} // namespace Engine
