#pragma once

#include "engine/platform/Reachability.h"

#include <chrono>
#include <memory>
#include <string>

namespace Engine {

// Reachability found by opening a TCP connection to a public host on a worker
// thread, with a short connection timeout. Current() is None until a probe
// has succeeded; a desktop reports LocalNetwork, never Carrier. A probe is
// started at creation. Probes still running when this object goes away finish
// on their own and report nothing.
class ProbingReachability final : public IReachability {
public:
    static constexpr const char* DefaultHost = "example.com";
    static constexpr const char* DefaultPort = "80";

    explicit ProbingReachability(std::string host = DefaultHost, std::string port = DefaultPort,
                                 std::chrono::milliseconds timeout = std::chrono::seconds(3));
    ~ProbingReachability() override;
    ProbingReachability(const ProbingReachability&) = delete;
    ProbingReachability& operator=(const ProbingReachability&) = delete;

    NetworkReachability Current() const override;
    void CheckConnection(ConnectionChecked checked) override;

private:
    struct State;
    std::shared_ptr<State> state;
};

} // namespace Engine
