#pragma once

#include "engine/platform/Analytics.h"
#include "engine/platform/DateTime.h"

#include <filesystem>

namespace Engine {

class IClock;

// Analytics appended to a JSON-lines file ("analytics.jsonl" in the data
// folder), one object per event: {"time": XML Schema dateTime, "name": ...,
// "parameters": {name: value, ...}} with the parameters in order. Events are
// queued and written at Flush, when the queue is full, and at destruction.
// A failed write logs a warning and drops that batch: analytics never stop play.
//
// Events come mid-match (a perk chosen): the queue's slots are made with room
// up front and keep it, so that reporting an event of usual size copies it
// without allocating; the text is made at Flush.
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
    struct Queued {
        DateTime Time;
        std::string Name;
        // Never shrunk, so that its strings keep their room; the first Used count.
        AnalyticsParameters Parameters;
        size_t Used = 0;
    };

    void Write(const Queued& event, std::string& into) const;

    std::filesystem::path file;
    const IClock& clock;
    std::vector<Queued> queue;
    size_t pendingCount = 0;
};

} // namespace Engine
