#pragma once
// Stand-in for the maker's local-notification plug-in, reached by its class name (a setting of
// the game). Nothing is shown: registrations are kept and can be inspected. A second
// registration under a scheduled id replaces the first. A call on an empty class name fails as
// a missing class would on the device: it is refused (false / none) and logged by the caller.
// "notifications.enabled" (default true) is what LNIsEnable reports.
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"

namespace engine {

class NotificationPlugin {
public:
    struct Registration {
        int id = 0;
        std::string title;
        std::string message;
        int seconds = 0;
        TimePoint due;  // registration time + seconds
    };

    static bool LNInitialize(const std::string& className);
    static std::optional<bool> LNIsEnable(const std::string& className);
    static bool LNRegisterNotification(const std::string& className, int id, const std::string& title,
                                       const std::string& message, int seconds);
    static bool LNUnregisterNotification(const std::string& className, int id);

    static bool Initialized();
    // The notifications scheduled now, in registration order.
    static std::vector<Registration> Scheduled();
    // Every accepted call, e.g. "LNRegisterNotification 1 5", "LNUnregisterNotification 1".
    static std::vector<std::string> Calls();
    static void Reset();
};

}  // namespace engine
