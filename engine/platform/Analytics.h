#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// Parameter names and text values in the order they were added.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsEvent {
    std::string Name;
    AnalyticsParameters Parameters;
};

// The analytics service: events with a name and text parameters, buffered
// until Flush (or until the service sends on its own).
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Report(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void Flush() = 0;
};

} // namespace Engine
