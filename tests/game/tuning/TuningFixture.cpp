/*
 * Builds repositories by their registered type name on the test runtime and feeds them remote
 * values. The constructor clears the static fetched flag, so no test starts with a fetch that an
 * earlier one made.
 */
#include "tests/game/tuning/TuningFixture.h"

#include "game/tuning/RemoteConfigFetcher.h"

namespace Testing {

TuningFixture::TuningFixture()
{
    Development::Tuning::RemoteConfigFetcher::Fetched = false;
}

TuningFixture::~TuningFixture() = default;

Engine::Component& TuningFixture::Make(const RepositoryKind& kind, bool firstFrame)
{
    return Make(kind.Name, firstFrame);
}

Engine::Component& TuningFixture::Make(const std::string& typeName, bool firstFrame)
{
    Engine::Component& repository = AddByName(GetRuntime().CreateObject(typeName), typeName);
    if (firstFrame) {
        Step();
    }
    return repository;
}

void TuningFixture::Fetch(const std::string& jsonObject)
{
    // ASSERT_TRUE returns from this helper alone on a failure: no fetch is announced, but the
    // calling test runs on.
    ASSERT_TRUE(Remote().SetAll(jsonObject));
    Remote().Fetch();
}

} // namespace Testing
