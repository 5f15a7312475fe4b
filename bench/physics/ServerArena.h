#pragma once

#include "bench/physics/ArenaLayout.h"
#include "engine/physics/PhysicsServer.h"

#include <vector>

namespace Engine::Bench {

// The arena in the game's physics server, with the game's layers.
class ServerArena {
public:
    // Projectiles fly by sweeps (the game's way) or, for comparison, as
    // continuous rigid bodies (as they did before).
    enum class Projectiles { Swept, RigidBodies };

    explicit ServerArena(const ArenaLayout& layout, Projectiles projectiles = Projectiles::Swept);

    // Places the walkers on their circles, then steps.
    void Step();
    // Walks the walkers with sweeps (the game's way), then steps.
    void StepWithMoves();
    void MoveWalkers();

    PhysicsServer& Server() { return server; }
    CharacterId Walker(int index) const { return walkers[static_cast<size_t>(index)]; }
    int StepIndex() const { return step; }
    int ContactsLastStep() const { return contacts; }

private:
    static PhysicsLayers LoadLayers();
    void Build();
    void Relaunch();

    const ArenaLayout& layout;
    Projectiles projectiles;
    PhysicsServer server;
    std::vector<CharacterId> walkers;
    std::vector<BodyId> flyers;
    int step = 0;
    int contacts = 0;
};

} // namespace Engine::Bench
