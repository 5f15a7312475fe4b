#include "tests/game/tuning/TuningFixture.h"

#include "game/tuning/RemoteConfigFetcher.h"

namespace Testing {

TuningFixture::TuningFixture()
{
    Development::Tuning::RemoteConfigFetcher::Fetched = false;
}

TuningFixture::~TuningFixture() = default;

void TuningFixture::Fetch(const std::string& jsonObject)
{
    ASSERT_TRUE(Remote().SetAll(jsonObject));
    Remote().Fetch();
}

} // namespace Testing
