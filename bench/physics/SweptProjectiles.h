#pragma once

#include "bench/physics/ArenaLayout.h"
#include "engine/physics/PhysicsServer.h"

#include <vector>

namespace Engine::Bench {

// The other way to fly small fast projectiles: not as rigid bodies but as
// spheres swept along their path each step with the server's sphere cast,
// reflected exactly where they touch (bounciness 1, no friction) and swept on
// for the rest of the step. Measured beside the rigid-body projectiles.
class SweptProjectiles {
public:
    SweptProjectiles(PhysicsServer& server, const std::vector<ArenaLayout::Flyer>& starts);

    void Step(int step);
    int HitsLastStep() const { return hits; }

private:
    void Fly(size_t index);

    static constexpr int MostBouncesPerStep = 3;

    PhysicsServer& server;
    const std::vector<ArenaLayout::Flyer>& starts;
    std::vector<Vector3> positions;
    std::vector<Vector3> velocities;
    QueryFilter filter;
    int hits = 0;
};

} // namespace Engine::Bench
