#pragma once

#include "engine/core/ComponentOf.h"

namespace Development::Tuning {

// Asks the remote configuration service for its values once per run, at its
// first frame, when every repository of the scene exists and listens: each
// repository then refreshes from the fetch-completed event. Later copies (the
// menu loaded again) do nothing.
class RemoteConfigFetcher : public Engine::ComponentOf<RemoteConfigFetcher> {
public:
    static inline bool Fetched = false;

protected:
    void OnFirstFrame() override;
};

} // namespace Development::Tuning
