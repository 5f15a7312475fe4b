#pragma once

#include <cstdint>

namespace Engine {

// The game's one seedable generator (xoshiro256**), so a match can be replayed
// from its seed. Integer ranges exclude their upper end; float ranges include both.
class Random {
public:
    explicit Random(uint64_t seed = 0x7468696b6574ULL);

    void Seed(uint64_t seed);
    uint64_t NextU64();
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max].
    float Range(float min, float max);
    // Uniform in [0, 1].
    float Value();
    // How many numbers were drawn since seeding (tests check that a rule draws none).
    uint64_t DrawCount() const { return draws; }

    // The generator the game shares (seeded from --seed).
    static Random& Shared();

private:
    uint64_t state[4];
    uint64_t draws = 0;
};

} // namespace Engine
