/*
 * Connects a scene object to a path follower. Questions about the path, and new destinations,
 * first go through Sync, which passes on the body's position, the current mesh and the stopping
 * distance. Control runs the other way only in Warp, which moves the body to where the follower
 * was placed.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshRegistry.h"
#include "engine/navigation/SceneNavigation.h"

namespace Engine {

namespace {

NavMeshHandle CurrentMesh()
{
    const SceneNavigation* navigation = SceneNavigation::Current();
    return navigation != nullptr ? navigation->GetMesh() : NavMeshHandle{};
}

} // namespace

void NavMeshAgent::Sync() const
{
    const Transform& transform = GetTransform();
    // The position is passed on only when the transform's stamp differs from the one last seen, or
    // after enabling.
    if (!positionSynced || transform.GetWorldStamp() != syncedStamp) {
        follower.SetPosition(transform.GetPosition());
        syncedStamp = transform.GetWorldStamp();
        positionSynced = true;
    }
    // Fetched anew each time, since the current scene navigation may change or be absent; an
    // absent one gives an empty handle.
    follower.SetMesh(CurrentMesh());
    follower.SetStoppingDistance(StoppingDistance);
}

bool NavMeshAgent::SetDestination(const Vector3& target)
{
    Sync();
    return follower.SetDestination(target);
}

void NavMeshAgent::ResetPath()
{
    follower.ResetPath();
}

bool NavMeshAgent::HasPath() const
{
    Sync();
    return follower.HasPath();
}

NavPathStatus NavMeshAgent::PathStatus() const
{
    Sync();
    return follower.PathStatus();
}

float NavMeshAgent::RemainingDistance() const
{
    Sync();
    return follower.RemainingDistance();
}

bool NavMeshAgent::IsArrived() const
{
    Sync();
    return follower.IsArrived();
}

std::span<const Vector3> NavMeshAgent::PathCorners() const
{
    Sync();
    return follower.PathCorners();
}

bool NavMeshAgent::Warp(const Vector3& target)
{
    Sync();
    // On failure this returns before the transform is touched.
    if (!follower.Warp(target)) {
        return false;
    }
    const Vector3 onMesh = follower.GetPosition();
    GetTransform().SetPosition({onMesh.x, target.y, onMesh.z});
    // The body now stands where the follower already is.
    syncedStamp = GetTransform().GetWorldStamp();
    return true;
}

std::optional<Vector3> NavMeshAgent::SamplePosition(const Vector3& source, float maxDistance)
{
    const NavMesh* mesh = NavMeshRegistry::Shared().Get(CurrentMesh());
    return mesh != nullptr ? mesh->SamplePosition(source, maxDistance) : std::nullopt;
}

void NavMeshAgent::OnEnabled()
{
    // Forces the next Sync to pass on the position even if the stamp still matches.
    positionSynced = false;
}

void NavMeshAgent::OnDisabled()
{
    follower.ResetPath();
}

} // namespace Engine
