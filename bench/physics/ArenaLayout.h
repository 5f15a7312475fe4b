#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/ShapeDesc.h"

#include <memory>
#include <vector>

namespace Engine::Bench {

// The work of a busy match, as plain data both benchmark worlds are built
// from: a walled 60 m arena with obstacles, a rock mesh, bush and pickup
// triggers, walking capsules and fast projectiles bouncing between walls.
struct ArenaLayout {
    struct Box {
        Vector3 Centre;
        Vector3 Size;
        bool Ground = false;
    };
    struct Trigger {
        Vector3 Centre;
        Vector3 Size;
        bool Pickup = false;
    };
    struct Flyer {
        Vector3 Position;
        Vector3 Velocity;
    };

    static constexpr float ProjectileRadius = 0.15f;
    static constexpr float ProjectileMass = 0.1f;
    static constexpr float CapsuleRadius = 0.5f;
    static constexpr float CapsuleHeight = 2.0f;
    static constexpr float StepSeconds = 0.02f;

    // `statics` more static boxes stand in a field beside the arena, out of
    // every flight's and walk's way: the scenery of a bigger arena.
    static ArenaLayout Make(int walkers, int flyers, int statics = 0);
    // Feet position of a walker at a step: circles of 3 m at 4 m/s.
    Vector3 WalkerPosition(int walker, int step) const;
    // Projectiles fly for a while and are launched again from their start, as
    // the game's pool does when a flight ends (after the range, or on leaving
    // the arena). Flights are staggered so that every step relaunches a few.
    static constexpr int FlightSteps = 25;
    static bool FlightEnds(int flyer, int step, const Vector3& position);

    std::vector<Box> Boxes;
    std::vector<Trigger> Triggers;
    std::shared_ptr<TriangleMesh> Rock; // world coordinates
    std::vector<Vector3> WalkCentres;
    std::vector<Flyer> Flyers;
};

} // namespace Engine::Bench
