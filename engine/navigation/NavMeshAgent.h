#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavPathFollower.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Engine {

// A navigation agent on the loaded scene's mesh (SceneNavigation). It plans
// and follows a path but never moves its object: the owner steers the body
// (a bot through its input, toward the second path corner) and the agent
// reads where the body has got to whenever it is asked.
//
// PathCorners runs from the agent's place on the mesh to the path's end.
// Within StoppingDistance of the end the agent has arrived (IsArrived) and
// keeps its path. Without a path RemainingDistance is 0.
class NavMeshAgent : public ComponentOf<NavMeshAgent> {
public:
    float StoppingDistance = 0.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("StoppingDistance", &NavMeshAgent::StoppingDistance);
    }

    // False when no path leads there (no mesh, or the agent or the point off it).
    bool SetDestination(const Vector3& target);
    Vector3 GetDestination() const { return follower.GetDestination(); }
    void ResetPath();
    bool HasPath() const;
    NavPathStatus PathStatus() const;
    float RemainingDistance() const;
    bool IsArrived() const;
    std::span<const Vector3> PathCorners() const;
    // Puts the object at `target`, snapped onto the mesh in the ground plane
    // (its height is kept), and plans from there. False, moving nothing, when
    // no mesh lies near.
    bool Warp(const Vector3& target);

    // The closest point of the loaded scene's mesh within `maxDistance`.
    static std::optional<Vector3> SamplePosition(const Vector3& source, float maxDistance);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Brings the follower up to the current mesh, the stopping distance and the
    // body's place; cheap when none of them changed since the last call.
    void Sync() const;

    mutable NavPathFollower follower;
    mutable uint64_t syncedStamp = 0;
    mutable bool positionSynced = false;
};

} // namespace Engine
