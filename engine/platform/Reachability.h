#pragma once

#include <functional>

namespace Engine {

enum class NetworkReachability { None, Carrier, LocalNetwork };

using ConnectionChecked = std::function<void(bool connected)>;

// Whether the internet can be reached.
class IReachability {
public:
    virtual ~IReachability() = default;
    // The latest known state; cheap, for every frame.
    virtual NetworkReachability Current() const = 0;
    // Tries to reach a fixed public host; `checked` runs once with the answer,
    // possibly on another thread. Current() follows the answer.
    virtual void CheckConnection(ConnectionChecked checked) = 0;
};

} // namespace Engine
