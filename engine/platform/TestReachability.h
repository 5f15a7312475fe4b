#pragma once

#include "engine/platform/Reachability.h"

namespace Engine {

// Reachability set by a test; connection checks answer at once on the caller's
// thread: connected unless the state is None.
class TestReachability final : public IReachability {
public:
    NetworkReachability Current() const override { return current; }
    void CheckConnection(ConnectionChecked checked) override
    {
        ++checkCount;
        if (checked) {
            checked(current != NetworkReachability::None);
        }
    }

    void Set(NetworkReachability value) { current = value; }
    int CheckCount() const { return checkCount; }

private:
    NetworkReachability current = NetworkReachability::LocalNetwork;
    int checkCount = 0;
};

} // namespace Engine
