#pragma once
// The engine's log: info, warning and error lines, written to stderr (warnings and errors, or
// everything when verbose) and to any number of sinks. Safe to call from worker threads.
// LogCapture collects lines while it lives, which is how tests read what was logged.
// The FN_FAIL_* helpers log an error and return in one line: expected failures are logged and
// returned as false / null / empty, never thrown.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Lowest level echoed to stderr (default Warning); tests and the demo may quiet it.
    static void SetEchoLevel(LogLevel level);
    static void SetEchoEnabled(bool enabled);
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<LogLine> _lines;
    int _sink;
};

}  // namespace engine

#define FN_FAIL_COND(cond, msg)                 \
    do {                                        \
        if (cond) {                             \
            ::engine::Log::Error(msg);          \
            return;                             \
        }                                       \
    } while (0)

#define FN_FAIL_COND_V(cond, ret, msg)          \
    do {                                        \
        if (cond) {                             \
            ::engine::Log::Error(msg);          \
            return ret;                         \
        }                                       \
    } while (0)
