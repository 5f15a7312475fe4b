/*
 * Prints each message through one spdlog logger, then hands it to the registered listeners. The
 * level functions all funnel into Write, and the logger and listener list live in one state object
 * built on first use. LogCapture is itself such a listener, registered from its constructor to its
 * destructor.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace Engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextToken = 1;
    std::shared_ptr<spdlog::logger> console;

    LogState() : console(spdlog::stderr_color_mt("thicket"))
    {
        console->set_pattern("[%l] %v");
        console->set_level(spdlog::level::info);
    }
};

LogState& State()
{
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level)
{
    switch (level) {
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}

} // namespace

void Log::Info(std::string_view message)
{
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message)
{
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message)
{
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message)
{
    LogState& state = State();
    state.console->log(ToSpdlog(level), "{}", message);
    // The listeners are copied under the lock and called after it is released, because the mutex
    // is not recursive: a listener that logs, or adds or removes a listener, would otherwise lock
    // it twice. Changes made during delivery count from the next message.
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(state.mutex);
        for (const auto& entry : state.listeners) {
            listeners.push_back(entry.second);
        }
    }
    for (const Listener& listener : listeners) {
        listener(level, message);
    }
}

int Log::AddListener(Listener listener)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Tokens count up and are not list positions, so removing one listener leaves the other tokens
    // valid.
    const int token = state.nextToken++;
    state.listeners.emplace_back(token, std::move(listener));
    return token;
}

void Log::RemoveListener(int token)
{
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [token](const auto& entry) { return entry.first == token; });
}

void Log::SetConsoleLevel(LogLevel level)
{
    State().console->set_level(ToSpdlog(level));
}

LogCapture::LogCapture()
    : token(Log::AddListener([this](LogLevel level, std::string_view message) {
          // The view is only good for the duration of the call, so the text is copied.
          records.push_back({level, std::string(message)});
      }))
{
}

LogCapture::~LogCapture()
{
    Log::RemoveListener(token);
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const
{
    return std::any_of(records.begin(), records.end(), [&](const LogRecord& record) {
        return record.Level == level && record.Message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const
{
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [&](const LogRecord& record) { return record.Level == level; }));
}

} // namespace Engine
