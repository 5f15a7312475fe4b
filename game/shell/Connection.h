#pragma once

#include "engine/core/Routine.h"

#include <functional>

namespace Development {

class Connection {
public:
    // A routine that asks the reachability service to reach its fixed public
    // address once, then calls `errorResult` if that failed and `okResult`
    // otherwise, on the main thread. Start it with StartRoutine.
    static Engine::Routine CheckInternetConnection(std::function<void()> okResult, std::function<void()> errorResult);
};

} // namespace Development
