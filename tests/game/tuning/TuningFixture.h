#pragma once

#include "tests/support/RuntimeFixture.h"

#include "engine/platform/TestServices.h"
#include "tests/game/tuning/RepositoryKinds.h"

#include <string>

namespace Testing {

// Repositories on a test platform: a runtime stepped by hand and a test remote
// configuration.
class TuningFixture : public RuntimeFixture {
public:
    TuningFixture();
    ~TuningFixture() override;

    Engine::TestServices& Platform() { return services; }
    Engine::TestRemoteConfig& Remote() { return services.RemoteConfig(); }

    // A new object holding a new repository, created (and, with `firstFrame`,
    // through its first frame).
    // (Made through the registry, so that a test does not build the
    // component code of every class it names once more.)
    template <class T>
    T& Make(bool firstFrame = true)
    {
        return static_cast<T&>(Make(TypeNameOf<T>(), firstFrame));
    }
    Engine::Component& Make(const RepositoryKind& kind, bool firstFrame = true);
    Engine::Component& Make(const std::string& typeName, bool firstFrame = true);

    // Replaces the remote values and announces a finished fetch.
    void Fetch(const std::string& jsonObject);

private:
    Engine::TestServices services;
};

// A table-driven test over repository classes.
template <class Kind>
class KindTest : public TuningFixture, public ::testing::WithParamInterface<Kind> {
};

} // namespace Testing
