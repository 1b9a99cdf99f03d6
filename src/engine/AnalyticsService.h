#pragma once
// The platform's analytics service, kept on the device: custom events (a name and at most ten
// named parameters) are appended as JSON lines to a file in the persistent folder (setting
// "analytics.event_file", default "analytics_events.jsonl"); nothing is sent anywhere. Events
// are refused with NotInitialized while collection is off or the held-back initialisation has
// not been resumed. The switches mirror a real service's so start-up can hold it back.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AnalyticsService {
public:
    enum class Result { Ok, NotInitialized, TooManyParameters, InvalidName, WriteFailed };
    static constexpr int MaxParameters = 10;

    using Parameters = std::vector<std::pair<std::string, nlohmann::ordered_json>>;

    static const char* ResultName(Result result);

    static void SetEnabled(bool on);
    static void SetDeviceStatsEnabled(bool on);
    static void SetPerformanceReportingEnabled(bool on);
    static void SetInitializeOnStartup(bool on);
    static bool Enabled();
    static bool DeviceStatsEnabled();
    static bool PerformanceReportingEnabled();
    static bool InitializeOnStartup();

    // Finishes an initialisation held back by SetInitializeOnStartup(false).
    static Result ResumeInitialization();
    static bool Initialized();

    static Result CustomEvent(const std::string& name, const Parameters& parameters);

    // The event file and its events in order, each {"name":..., "parameters": {...}, "time":...}.
    static std::string EventFilePath();
    static std::vector<nlohmann::ordered_json> ReadEvents();

    static void Reset();
};

}  // namespace engine
