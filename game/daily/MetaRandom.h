#pragma once

#include "engine/core/Random.h"

#include <cstdint>

namespace Development::Daily {

// The generator of the game around the matches (boards, ladders, chests),
// apart from the match's own: what the menu draws at start-up depends on what
// was stored, and must not shift the draws of a match replayed from its seed.
class MetaRandom {
public:
    static Engine::Random& Get();
    // From the run's seed, so that a seeded run draws the same boards and chests.
    static void Seed(uint64_t runSeed);
};

} // namespace Development::Daily
