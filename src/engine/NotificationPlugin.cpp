/*
 * Keeps the scheduled notifications and a log of accepted calls in one state shared by the whole
 * process. The LN methods refuse an empty class name before they touch that state; any other name
 * is accepted and not used further. Entries leave the list by unregistering, replacement or Reset,
 * not by coming due.
 */
#include "engine/NotificationPlugin.h"

#include <algorithm>
#include <chrono>

#include "engine/Settings.h"

namespace engine {

namespace {

struct State {
    bool initialized = false;
    std::vector<NotificationPlugin::Registration> scheduled;
    std::vector<std::string> calls;
};

State g_state;

}  // namespace

bool NotificationPlugin::LNInitialize(const std::string& className) {
    if (className.empty()) return false;
    g_state.initialized = true;
    g_state.calls.push_back("LNInitialize");
    return true;
}

std::optional<bool> NotificationPlugin::LNIsEnable(const std::string& className) {
    // None marks a refused call, which keeps it apart from a false read from the setting.
    if (className.empty()) return std::nullopt;
    g_state.calls.push_back("LNIsEnable");
    return Settings::GetBool("notifications.enabled", true);
}

bool NotificationPlugin::LNRegisterNotification(const std::string& className, int id,
                                                const std::string& title, const std::string& message,
                                                int seconds) {
    if (className.empty()) return false;
    // Erasing first keeps at most one entry per id and moves a replaced one to the end:
    // registering 1, 2, then 1 again leaves 2, 1.
    std::erase_if(g_state.scheduled, [id](const Registration& r) { return r.id == id; });
    g_state.scheduled.push_back(
        Registration{id, title, message, seconds, Clock::UtcNow() + std::chrono::seconds(seconds)});
    g_state.calls.push_back("LNRegisterNotification " + std::to_string(id) + " " + std::to_string(seconds));
    return true;
}

bool NotificationPlugin::LNUnregisterNotification(const std::string& className, int id) {
    if (className.empty()) return false;
    // An id that is not scheduled erases nothing, yet the call is still logged and returns true.
    std::erase_if(g_state.scheduled, [id](const Registration& r) { return r.id == id; });
    g_state.calls.push_back("LNUnregisterNotification " + std::to_string(id));
    return true;
}

bool NotificationPlugin::Initialized() { return g_state.initialized; }
std::vector<NotificationPlugin::Registration> NotificationPlugin::Scheduled() { return g_state.scheduled; }
std::vector<std::string> NotificationPlugin::Calls() { return g_state.calls; }
void NotificationPlugin::Reset() { g_state = State{}; }

}  // namespace engine
