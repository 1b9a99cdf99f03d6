/*
 * Sends each log line to stderr, if it passes the echo settings, and to the registered sinks. One
 * mutex guards the sinks and settings and stays locked while the sinks run, so lines arrive one at
 * a time, but a sink must not log or add or remove sinks: it would wait on its own lock.
 */
#include "engine/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    // Only grows, so the id of a removed sink is not handed to a later one.
    int nextId = 1;
    LogLevel echoLevel = LogLevel::Warning;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    LogLine line{level, std::string(text)};
    std::lock_guard lock(s.mutex);
    // Relies on LogLevel being declared in rising severity. Sinks get the line whatever the echo
    // settings are.
    if (s.echo && level >= s.echoLevel) {
        std::fprintf(stderr, "%s%s\n", Prefix(level), line.text.c_str());
    }
    for (auto& [id, sink] : s.sinks) sink(line);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::SetEchoLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echoLevel = level;
}

void Log::SetEchoEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = enabled;
}

LogCapture::LogCapture() {
    _sink = Log::AddSink([this](const LogLine& line) {
        std::lock_guard lock(_mutex);
        _lines.push_back(line);
    });
}

// RemoveSink waits for a Write in progress, so the callback, which holds this pointer, cannot run
// once the members are destroyed.
LogCapture::~LogCapture() { Log::RemoveSink(_sink); }

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

// Takes no lock here, because Count locks the same non-recursive mutex.
bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    for (const auto& l : _lines)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Counts matching lines, not occurrences within a line.
int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (const auto& l : _lines)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace engine
