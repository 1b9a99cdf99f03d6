#pragma once
// Stand-in for the device's runtime permissions and the Android calls around them. Each
// permission ("android.permission.CAMERA", ...) follows a policy, from the setting
// "permissions.<last name part>" ("permissions.CAMERA") or SetPolicy:
//   "granted"     already granted;
//   "grant"       not granted; the player grants when asked (default);
//   "refuse"      the player refuses every time; after the second refusal the system stops
//                 asking (no rationale, no dialog), as a device does;
//   "refuse_once" the player refuses the first ask and grants the next;
//   "blocked"     refused for good: no rationale, and a request shows no dialog.
// A request that shows the system dialog pauses the app the way the device does: at the start
// of the next frame every behaviour hears focus lost and pause, the answer is taken, then
// resume and focus gained (DialogOpen until then). Opening the app's settings is recorded.
#include <string>
#include <vector>

namespace engine {

class PermissionService {
public:
    static bool HasUserAuthorizedPermission(const std::string& permission);
    // 0 granted, -1 not granted.
    static int CheckSelfPermission(const std::string& permission);
    static bool ShouldShowRequestPermissionRationale(const std::string& permission);
    // Asks the player (when the system would show its dialog); the answer is taken at once.
    static void RequestUserPermission(const std::string& permission);

    // True between a request that showed the system dialog and TakeDialogAnswer().
    static bool DialogOpen();
    // Closes the open dialog (the frame loop calls it and delivers the app events).
    static void TakeDialogAnswer();

    // Android version (setting "android.sdk_int", default 29) and the app's package name
    // (setting "app.package_name", default "fennigo.cat").
    static int SdkInt();
    static std::string PackageName();

    struct Intent {
        std::string action;
        std::string data;  // the data URI
        std::string category;
        int flags = 0;
    };
    static void StartActivity(const Intent& intent);
    static std::vector<Intent> StartedActivities();

    static void SetPolicy(const std::string& permission, const std::string& policy);
    // Every request that reached the system, in order.
    static std::vector<std::string> Requests();
    static void Reset();
};

}  // namespace engine
