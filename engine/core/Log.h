#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The game's console log with its three levels. Messages go to standard error
// (through spdlog) and to any listener, which is how tests read them.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static int AddListener(Listener listener);
    static void RemoveListener(int token);
    // Messages below `level` are not printed (listeners still get them).
    static void SetConsoleLevel(LogLevel level);
};

struct LogRecord {
    LogLevel Level;
    std::string Message;
};

// Collects every message written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& Records() const { return records; }
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { records.clear(); }

private:
    std::vector<LogRecord> records;
    int token;
};

} // namespace Engine
