/*
 * Appends each accepted custom event to a file as one line of JSON and reads the same file back on
 * request. One process-wide set of switches decides whether events are taken, and it must be set
 * before the events it should affect. CustomEvent checks the switches, then the name, then the
 * parameter count, and touches the file only when all three pass. The file is opened afresh for
 * each write and each read, so no handle is kept between calls.
 */
#include "engine/AnalyticsService.h"

#include <chrono>
#include <fstream>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Settings.h"

namespace engine {

namespace {

struct State {
    bool enabled = true;
    bool deviceStats = true;
    bool performance = true;
    bool initializeOnStartup = true;
    bool resumed = false;
};

State g_state;

}  // namespace

const char* AnalyticsService::ResultName(Result result) {
    switch (result) {
        case Result::Ok: return "Ok";
        case Result::NotInitialized: return "NotInitialized";
        case Result::TooManyParameters: return "TooManyParameters";
        case Result::InvalidName: return "InvalidName";
        case Result::WriteFailed: return "WriteFailed";
    }
    return "Unknown";
}

void AnalyticsService::SetEnabled(bool on) { g_state.enabled = on; }
void AnalyticsService::SetDeviceStatsEnabled(bool on) { g_state.deviceStats = on; }
void AnalyticsService::SetPerformanceReportingEnabled(bool on) { g_state.performance = on; }
void AnalyticsService::SetInitializeOnStartup(bool on) { g_state.initializeOnStartup = on; }
bool AnalyticsService::Enabled() { return g_state.enabled; }
bool AnalyticsService::DeviceStatsEnabled() { return g_state.deviceStats; }
bool AnalyticsService::PerformanceReportingEnabled() { return g_state.performance; }
bool AnalyticsService::InitializeOnStartup() { return g_state.initializeOnStartup; }

AnalyticsService::Result AnalyticsService::ResumeInitialization() {
    g_state.resumed = true;
    return Result::Ok;
}

// Either the start-up switch or a resume is enough. A resume lasts until Reset, so turning the
// switch off afterwards does not hold events back again.
bool AnalyticsService::Initialized() { return g_state.initializeOnStartup || g_state.resumed; }

std::string AnalyticsService::EventFilePath() {
    std::string name = Settings::GetString("analytics.event_file", "analytics_events.jsonl");
    // The name comes from a setting and is joined to the persistent folder, so a refused name
    // falls back to the default and the event is still written.
    if (!Paths::IsSafeRelative(name)) {
        Log::Error("analytics.event_file must be a plain relative name; using the default");
        name = "analytics_events.jsonl";
    }
    return Paths::PersistentDataPath() + "/" + name;
}

AnalyticsService::Result AnalyticsService::CustomEvent(const std::string& name,
                                                       const Parameters& parameters) {
    if (!Initialized() || !g_state.enabled) return Result::NotInitialized;
    if (name.empty()) return Result::InvalidName;
    // Exactly ten parameters pass and eleven are refused. Pairs are counted here, before repeated
    // keys merge below.
    if (parameters.size() > static_cast<size_t>(MaxParameters)) return Result::TooManyParameters;
    nlohmann::ordered_json line;
    line["name"] = name;
    line["parameters"] = nlohmann::ordered_json::object();
    // Insertion order is kept; a repeated key keeps its first position but takes the last value.
    for (const auto& [key, value] : parameters) line["parameters"][key] = value;
    // Milliseconds since the Unix epoch, taken from Clock so that a fixed clock gives repeatable
    // times.
    line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                       Clock::UtcNow().time_since_epoch())
                       .count();
    // Append mode creates a missing file and keeps earlier events. A failed open makes the write
    // below do nothing, so the one check after it covers both.
    std::ofstream out(EventFilePath(), std::ios::app);
    // dump() without an indent escapes line breaks inside strings, which keeps an event on the
    // single line that ReadEvents expects.
    out << line.dump() << '\n';
    FN_FAIL_COND_V(!out, Result::WriteFailed, "analytics event file not writable: " + EventFilePath());
    return Result::Ok;
}

std::vector<nlohmann::ordered_json> AnalyticsService::ReadEvents() {
    std::vector<nlohmann::ordered_json> events;
    // A file that cannot be opened ends the loop at once and gives an empty list.
    std::ifstream in(EventFilePath());
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty()) continue;
        try {
            // A line that does not parse is logged and skipped, so the events after it are still
            // returned.
            events.push_back(nlohmann::ordered_json::parse(text));
        } catch (const nlohmann::json::exception& e) {
            Log::Error(std::string("analytics event line unreadable: ") + e.what());
        }
    }
    return events;
}

// Restores the default switches; the event file stays as it is.
void AnalyticsService::Reset() { g_state = State{}; }

}  // namespace engine
