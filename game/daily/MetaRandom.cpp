#include "game/daily/MetaRandom.h"

namespace Development::Daily {

namespace {

// Keeps the two streams apart for any one seed.
constexpr uint64_t StreamKey = 0x6d6574612d67616dULL;

} // namespace

Engine::Random& MetaRandom::Get()
{
    static Engine::Random random(StreamKey);
    return random;
}

void MetaRandom::Seed(uint64_t runSeed)
{
    Get().Seed(runSeed ^ StreamKey);
}

} // namespace Development::Daily
