#pragma once

#include "engine/platform/Analytics.h"

namespace Engine {

// Analytics kept in memory, for tests.
class MemoryAnalytics final : public IAnalytics {
public:
    void Report(std::string_view name, const AnalyticsParameters& parameters) override
    {
        events.push_back({std::string(name), parameters});
    }
    void Flush() override
    {
        ++flushCount;
        flushedEventCount = events.size();
    }

    const std::vector<AnalyticsEvent>& Events() const { return events; }
    int FlushCount() const { return flushCount; }
    // How many of Events() had been reported at the last flush.
    size_t FlushedEventCount() const { return flushedEventCount; }
    void Clear()
    {
        events.clear();
        flushCount = 0;
        flushedEventCount = 0;
    }

private:
    std::vector<AnalyticsEvent> events;
    int flushCount = 0;
    size_t flushedEventCount = 0;
};

} // namespace Engine
