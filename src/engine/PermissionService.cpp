/*
 * Simulates permission checks and requests from a policy per permission. The first look at a
 * permission builds its record from the policy, and later requests change that record. A request
 * settles the answer immediately but leaves the dialog marked open; a step early in the next frame
 * closes it between the pause and resume events.
 */
#include "engine/PermissionService.h"

#include <map>
#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine {

namespace {

struct Permission {
    bool granted = false;
    int refusals = 0;
    bool neverAskAgain = false;
};

struct State {
    std::map<std::string, std::string> policies;
    std::map<std::string, Permission> permissions;
    std::vector<std::string> requests;
    std::vector<PermissionService::Intent> activities;
    bool dialogOpen = false;
    // Shared with the registered step, so Reset can switch that step off even though this state is
    // replaced.
    std::shared_ptr<bool> stepOn;  // see EnsureFrameStep
};

State g_state;

std::string Policy(const std::string& permission) {
    // A policy given through SetPolicy wins over the setting.
    auto it = g_state.policies.find(permission);
    if (it != g_state.policies.end()) return it->second;
    const size_t dot = permission.rfind('.');
    const std::string shortName = dot == std::string::npos ? permission : permission.substr(dot + 1);
    return Settings::GetString("permissions." + shortName, "grant");
}

Permission& Get(const std::string& permission) {
    auto [it, inserted] = g_state.permissions.try_emplace(permission);
    if (inserted) {
        // Only "granted" and "blocked" shape a new record. The other policies take effect when a
        // request is made.
        const std::string policy = Policy(permission);
        it->second.granted = policy == "granted";
        it->second.neverAskAgain = policy == "blocked";
    }
    return it->second;
}

// The system dialog takes the app out of the frame loop and gives it back: at the start of the
// next frame the app hears focus lost and pause, the answer is taken, then resume and focus.
void EnsureFrameStep() {
    // One live step serves all requests. After Reset the pointer is empty, so the next dialog
    // registers a new step.
    if (g_state.stepOn && *g_state.stepOn) return;
    g_state.stepOn = std::make_shared<bool>(true);
    Engine::AddStep(FrameSlot::EarlyUpdate, [on = g_state.stepOn] {
        // The step runs every frame and does nothing unless a dialog is open.
        if (!*on || !PermissionService::DialogOpen()) return;
        Engine::SendApplicationFocus(false);
        Engine::SendApplicationPause(true);
        PermissionService::TakeDialogAnswer();
        Engine::SendApplicationPause(false);
        Engine::SendApplicationFocus(true);
    });
}

}  // namespace

bool PermissionService::HasUserAuthorizedPermission(const std::string& permission) {
    return !permission.empty() && Get(permission).granted;
}

int PermissionService::CheckSelfPermission(const std::string& permission) {
    return HasUserAuthorizedPermission(permission) ? 0 : -1;
}

bool PermissionService::ShouldShowRequestPermissionRationale(const std::string& permission) {
    if (permission.empty()) return false;
    const Permission& p = Get(permission);
    return !p.granted && !p.neverAskAgain && p.refusals > 0;
}

void PermissionService::RequestUserPermission(const std::string& permission) {
    FN_FAIL_COND(permission.empty(), "permission request without a permission name");
    Permission& p = Get(permission);
    // Recorded before the early return, so requests that show no dialog are listed too.
    g_state.requests.push_back(permission);
    if (p.granted || p.neverAskAgain) return;  // the system shows nothing
    const std::string policy = Policy(permission);
    // With "refuse_once" the first ask finds refusals at 0 and is refused, which makes it 1, and
    // the second ask is granted. A policy string not named here refuses.
    const bool grants = policy == "grant" || (policy == "refuse_once" && p.refusals > 0);
    if (grants) {
        p.granted = true;
    } else {
        ++p.refusals;
        // Under "refuse" the second refusal sets this, so a third request returns above without
        // opening a dialog.
        if (p.refusals >= 2) p.neverAskAgain = true;
    }
    // The dialog opens for grants and refusals alike. The record already holds the answer, so a
    // check made before the dialog closes sees the new value.
    g_state.dialogOpen = true;
    EnsureFrameStep();
}

bool PermissionService::DialogOpen() { return g_state.dialogOpen; }
void PermissionService::TakeDialogAnswer() { g_state.dialogOpen = false; }

int PermissionService::SdkInt() { return Settings::GetInt("android.sdk_int", 29); }
std::string PermissionService::PackageName() { return Settings::GetString("app.package_name", "fennigo.cat"); }

void PermissionService::StartActivity(const Intent& intent) { g_state.activities.push_back(intent); }
std::vector<PermissionService::Intent> PermissionService::StartedActivities() { return g_state.activities; }

void PermissionService::SetPolicy(const std::string& permission, const std::string& policy) {
    g_state.policies[permission] = policy;
    // Dropping the record also forgets its grant and refusal count; the next use builds it again
    // from the new policy.
    g_state.permissions.erase(permission);
}

std::vector<std::string> PermissionService::Requests() { return g_state.requests; }
void PermissionService::Reset() {
    // The flag has to be cleared before the state is replaced, because the pointer to it goes with
    // the old state.
    if (g_state.stepOn) *g_state.stepOn = false;
    g_state = State{};
}

}  // namespace engine
