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
    std::filesystem::create_directories(file.parent_path(), error);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        return errno;
    }
    int failure = 0;
    while (!text.empty() && failure == 0) {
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

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, const IClock& clock)
    : file(std::move(file)), clock(clock)
{
}

JsonLinesAnalytics::~JsonLinesAnalytics()
{
    Flush();
}

void JsonLinesAnalytics::Report(std::string_view name, const AnalyticsParameters& parameters)
{
    nlohmann::ordered_json event;
    event["time"] = XmlDateTime::Format(clock.Now());
    event["name"] = std::string(name);
    nlohmann::ordered_json& values = event["parameters"] = nlohmann::ordered_json::object();
    for (const auto& [parameter, value] : parameters) {
        values[parameter] = value;
    }
    pending += event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    pending += '\n';
    if (++pendingCount >= BufferedEventLimit) {
        Flush();
    }
}

void JsonLinesAnalytics::Flush()
{
    if (pending.empty()) {
        return;
    }
    if (const int failure = AppendToFile(file, pending); failure != 0) {
        Log::Warning(Format("Analytics: could not write {} events to {}: {}", pendingCount, file.string(),
                            std::strerror(failure)));
    }
    pending.clear();
    pendingCount = 0;
}

} // namespace Engine
