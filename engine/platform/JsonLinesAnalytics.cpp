/*
 * Queues analytics events in reusable slots and appends them to a file as lines of JSON. Report
 * fills the next slot and flushes once the last is taken; Flush turns the filled slots into one
 * text, appends it and starts again at the first slot. The destructor flushes what is left.
 */
#include "engine/platform/JsonLinesAnalytics.h"

#include "engine/platform/Clock.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/XmlDateTime.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {

namespace {

// Zero, or the errno of the step that failed.
int AppendToFile(const std::filesystem::path& file, std::string_view text)
{
    std::error_code error;
    // The error is ignored, since open fails and reports the reason if the folder is really
    // lacking.
    std::filesystem::create_directories(file.parent_path(), error);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        return errno;
    }
    int failure = 0;
    while (!text.empty() && failure == 0) {
        // A write may take only part of the text, so the loop goes on with the rest; one
        // interrupted by a signal is tried again.
        const ssize_t count = ::write(fd, text.data(), text.size());
        if (count >= 0) {
            text.remove_prefix(static_cast<size_t>(count));
        } else if (errno != EINTR) {
            failure = errno;
        }
    }
    if (::close(fd) != 0 && failure == 0) {
        failure = errno;
    }
    return failure;
}

} // namespace

namespace {

// Room of each queued event: as many parameters as most events have, with
// names and values of usual length.
constexpr size_t ParameterRoom = 8;
constexpr size_t NameRoom = 32;
constexpr size_t ValueRoom = 64;

} // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, const IClock& clock)
    : file(std::move(file)), clock(clock), queue(BufferedEventLimit)
{
    for (Queued& slot : queue) {
        slot.Name.reserve(NameRoom);
        slot.Parameters.resize(ParameterRoom);
        for (auto& [name, value] : slot.Parameters) {
            name.reserve(NameRoom);
            value.reserve(ValueRoom);
        }
    }
}

JsonLinesAnalytics::~JsonLinesAnalytics()
{
    Flush();
}

void JsonLinesAnalytics::Report(std::string_view name, const AnalyticsParameters& parameters)
{
    // Always a valid slot: the count goes back to 0 as soon as it reaches the limit.
    Queued& slot = queue[pendingCount];
    slot.Time = clock.Now();
    slot.Name.assign(name);
    // Grows only. An event with 3 parameters in a slot of 8 leaves the last 5 strings in place,
    // and Used tells Write to stop after 3.
    if (slot.Parameters.size() < parameters.size()) {
        slot.Parameters.resize(parameters.size());
    }
    for (size_t i = 0; i < parameters.size(); ++i) {
        slot.Parameters[i].first.assign(parameters[i].first);
        slot.Parameters[i].second.assign(parameters[i].second);
    }
    slot.Used = parameters.size();
    if (++pendingCount >= BufferedEventLimit) {
        Flush();
    }
}

void JsonLinesAnalytics::Write(const Queued& event, std::string& into) const
{
    nlohmann::ordered_json line;
    line["time"] = XmlDateTime::Format(event.Time);
    line["name"] = event.Name;
    // The reference points into the line, so add no more members to the line while it is in use:
    // ordered_json keeps them in a vector that may move.
    nlohmann::ordered_json& values = line["parameters"] = nlohmann::ordered_json::object();
    for (size_t i = 0; i < event.Used; ++i) {
        values[event.Parameters[i].first] = event.Parameters[i].second;
    }
    // Without indentation dump puts no line breaks in, and those inside strings are escaped, so
    // each event stays on one line.
    into += line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    into += '\n';
}

void JsonLinesAnalytics::Flush()
{
    if (pendingCount == 0) {
        return;
    }
    std::string text;
    for (size_t i = 0; i < pendingCount; ++i) {
        Write(queue[i], text);
    }
    if (const int failure = AppendToFile(file, text); failure != 0) {
        Log::Warning(Format("Analytics: could not write {} events to {}: {}", pendingCount, file.string(),
                            std::strerror(failure)));
    }
    // Reset after a failure too, or Report would run past the last slot.
    pendingCount = 0;
}

} // namespace Engine
