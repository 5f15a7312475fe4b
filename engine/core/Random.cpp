/*
 * Expands one 64-bit seed into four words of state and derives integers and floats from the
 * numbers drawn. The same seed gives the same results only if the calls also come in the same
 * order.
 */
#include "engine/core/Random.h"

namespace Engine {

namespace {

uint64_t SplitMix(uint64_t& x)
{
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

Random::Random(uint64_t seed)
{
    Seed(seed);
}

void Random::Seed(uint64_t seed)
{
    uint64_t x = seed;
    // SplitMix advances x on each turn, so the words differ even for seed 0. An all-zero state
    // would yield zeros forever.
    for (uint64_t& word : state) {
        word = SplitMix(x);
    }
    draws = 0;
}

uint64_t Random::NextU64()
{
    ++draws;
    const uint64_t result = RotateLeft(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = RotateLeft(state[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive) {
        // Returns before drawing, so an empty range leaves the sequence untouched.
        return minInclusive;
    }
    // Widened first, because the span from INT_MIN to INT_MAX overflows an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the draw unbiased enough for spans far below 2^32.
    const uint64_t value = ((NextU64() >> 32) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(value));
}

float Random::Value()
{
    // The top 24 bits reach at most 16777215, so the result can be exactly 1.
    return static_cast<float>(NextU64() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

Random& Random::Shared()
{
    static Random shared;
    return shared;
}

} // namespace Engine
