#pragma once

#include "engine/platform/Analytics.h"

#include <filesystem>

namespace Engine {

class IClock;

// Analytics appended to a JSON-lines file ("analytics.jsonl" in the data
// folder), one object per event: {"time": XML Schema dateTime, "name": ...,
// "parameters": {name: value, ...}} with the parameters in order. Events are
// buffered and written at Flush, when the buffer is full, and at destruction.
// A failed write logs a warning and drops that batch: analytics never stop play.
class JsonLinesAnalytics final : public IAnalytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr size_t BufferedEventLimit = 64;

    JsonLinesAnalytics(std::filesystem::path file, const IClock& clock);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void Report(std::string_view name, const AnalyticsParameters& parameters) override;
    void Flush() override;

    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
    const IClock& clock;
    std::string pending;
    size_t pendingCount = 0;
};

} // namespace Engine
