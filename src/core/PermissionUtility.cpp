/*
 * Tracks the state of the microphone, camera and photo library permissions and runs the dialogs
 * that ask for them. Check stores a status per permission; Request raises a flag, calls the system
 * and waits, frame by frame, until FocusCheck lowers the flag after the game regains focus or the
 * wait times out. PermissionDialog builds on this: it settles at once on a known answer, or else
 * explains, requests and settles on the result. The routines hold a handle to the component and
 * test it after each wait, since it may be destroyed in between.
 */
#include "core/PermissionUtility.h"

#include <array>

#include "core/EventNotifier.h"
#include "content/text/TextData.h"
#include "engine/DebugLogManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PermissionService.h"
#include "engine/Preferences.h"
#include "engine/Time.h"

namespace Morvane {

using engine::PermissionService;

namespace {

engine::Ref<PermissionUtility> g_instance;

// The log wording for one permission: the raw pair reports the system's number, the status pair
// the status derived from it by Check.
struct CheckLines {
    PermissionType type;
    const char* rawTag;
    const char* rawText;
    const char* statusTag;
    const char* statusText;
};

// Also decides what Check handles: a type without a row here is left unchecked.
constexpr std::array<CheckLines, 3> kCheckLines{{
    {PermissionType::Microphone, "PermissionMicrophone", "Microphone is : ", "MicrophonePermission",
     "Microphone : "},
    {PermissionType::Camera, "PermissionCamera", "Camera is : ", "CameraPermission", "Camera : "},
    {PermissionType::PhotoLibrary, "PermissionPhotoLibrary", "PhotoLibrary is : ", "PhotoLibraryPermission",
     "PhotoLibrary : "},
}};

// The types that need the player's consent through the dialog flow; PermissionDialog treats the
// others as granted.
bool Dangerous(PermissionType type) {
    return type == PermissionType::Microphone || type == PermissionType::Camera ||
           type == PermissionType::PhotoLibrary;
}

}  // namespace

// Searches for the component when the handle is empty, that is before Awake has set it or after
// the object has gone.
PermissionUtility* PermissionUtility::Instance() {
    if (!g_instance) g_instance = engine::Object::FindObjectOfType<PermissionUtility>();
    return g_instance.get();
}

void PermissionUtility::Reset() { g_instance.reset(); }

std::string PermissionUtility::getPermissionType_Android(PermissionType type) {
    switch (type) {
        case PermissionType::Camera: return "android.permission.CAMERA";
        case PermissionType::PhotoLibrary: return "android.permission.WRITE_EXTERNAL_STORAGE";
        case PermissionType::Microphone: return "android.permission.RECORD_AUDIO";
        default: return "";
    }
}

const char* PermissionUtility::StatusName(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::NotDetermined: return "NotDetermined";
        case PermissionStatus::Restricted: return "Restricted";
        case PermissionStatus::Denied: return "Denied";
        case PermissionStatus::Authorized: return "Authorized";
    }
    return "";
}

// Types other than camera and photo library share the microphone status, so a push notification or
// a combination of types must not be passed here.
PermissionUtility::PermissionStatus& PermissionUtility::StatusOf(PermissionType type) {
    switch (type) {
        case PermissionType::Camera: return m_CameraPermissionStatus;
        case PermissionType::PhotoLibrary: return m_PhotoLibraryPermissionStatus;
        default: return m_MicrophonePermissionStatus;
    }
}

bool& PermissionUtility::FlagOf(PermissionType type) {
    switch (type) {
        case PermissionType::Camera: return m_RequestCameraPermission;
        case PermissionType::PhotoLibrary: return m_RequestPhotoLibraryPermission;
        case PermissionType::PushNotification: return m_RequestPushNotificationPermission;
        default: return m_RequestMicrophonePermission;
    }
}

bool PermissionUtility::IsRequesting(PermissionType type) const {
    // The cast reuses the non-const lookup; the flag is just read.
    return const_cast<PermissionUtility*>(this)->FlagOf(type);
}

void PermissionUtility::Check(PermissionType type) {
    const std::string android = getPermissionType_Android(type);
    for (const CheckLines& lines : kCheckLines) {
        if (lines.type != type) continue;
        const int raw = PermissionService::CheckSelfPermission(android);
        DebugLogManager::addLog(lines.rawTag, lines.rawText + std::to_string(raw), -1.0f,
                                DebugLogManager::logType::def);
        // Restricted is what remains when neither test below applies: not granted, but the system
        // would still show a rationale, as after a first refusal. Android also reports no
        // rationale for a permission never asked for, so Denied alone does not prove a refusal;
        // PermissionDialog allows for that on the first request.
        PermissionStatus status = PermissionStatus::Restricted;
        if (PermissionService::HasUserAuthorizedPermission(android)) status = PermissionStatus::Authorized;
        else if (!PermissionService::ShouldShowRequestPermissionRationale(android)) status = PermissionStatus::Denied;
        StatusOf(type) = status;
        DebugLogManager::addLog(lines.statusTag, lines.statusText + std::string(StatusName(status)), -1.0f,
                                DebugLogManager::logType::def);
    }
}

void PermissionUtility::CheckMicrophonePermission() { Check(PermissionType::Microphone); }
void PermissionUtility::CheckCameraPermission() { Check(PermissionType::Camera); }
void PermissionUtility::CheckPhotoLibraryPermission() { Check(PermissionType::PhotoLibrary); }

engine::Routine PermissionUtility::Request(PermissionType type, RequestFinish requestFinish) {
    // The component may be destroyed while the routine is suspended, so members are reached
    // through this handle after a wait.
    engine::Ref<PermissionUtility> self(this);
    // A granted permission finishes without a system call or a wait.
    if (StatusOf(type) == PermissionStatus::Authorized) {
        if (requestFinish) requestFinish(PermissionStatus::Authorized);
        co_return;
    }
    // Raised before the system is asked, so that the focus gain after its dialog finds the request
    // waiting.
    FlagOf(type) = true;
    PermissionService::RequestUserPermission(getPermissionType_Android(type));
    float elapsed = 0.0f;
    while (self && self->FlagOf(type)) {
        elapsed += engine::Time::deltaTime();
        // Without a focus gain the wait ends here, and the callback gets the status last stored by
        // Check.
        if (elapsed > RequestWaitSeconds) {
            self->FlagOf(type) = false;
            break;
        }
        co_await engine::NextFrame();
    }
    // When the component is gone the callback is dropped, not called with a made-up status.
    if (!self) co_return;
    if (requestFinish) requestFinish(self->StatusOf(type));
}

engine::Routine PermissionUtility::RequestMicrophonePermission(RequestFinish f) {
    return Request(PermissionType::Microphone, std::move(f));
}
engine::Routine PermissionUtility::RequestCameraPermission(RequestFinish f) {
    return Request(PermissionType::Camera, std::move(f));
}
engine::Routine PermissionUtility::RequestPhotoLibraryPermission(RequestFinish f) {
    return Request(PermissionType::PhotoLibrary, std::move(f));
}

// Waits like Request, but there is no status to report: the callback just learns that the wait is
// over, by focus gain or by timeout.
engine::Routine PermissionUtility::RequestPushNotificationPermission(std::function<void()> requestFinish) {
    engine::Ref<PermissionUtility> self(this);
    m_RequestPushNotificationPermission = true;
    float elapsed = 0.0f;
    while (self && self->m_RequestPushNotificationPermission) {
        elapsed += engine::Time::deltaTime();
        if (elapsed > RequestWaitSeconds) {
            self->m_RequestPushNotificationPermission = false;
            break;
        }
        co_await engine::NextFrame();
    }
    if (!self) co_return;
    if (requestFinish) requestFinish();
}

engine::Routine PermissionUtility::RequestPermission(PermissionType type, std::function<void()> requestFinish) {
    engine::Ref<PermissionUtility> self(this);
    // The type is read as a set of bits, so one call can cover several permissions. Each request
    // is awaited before the next starts, which keeps their system dialogs from overlapping.
    const int bits = static_cast<int>(type);
    if (bits & static_cast<int>(PermissionType::PushNotification))
        co_await self->RequestPushNotificationPermission(nullptr);
    if (self && (bits & static_cast<int>(PermissionType::Camera))) co_await self->RequestCameraPermission(nullptr);
    if (self && (bits & static_cast<int>(PermissionType::PhotoLibrary)))
        co_await self->RequestPhotoLibraryPermission(nullptr);
    if (self && (bits & static_cast<int>(PermissionType::Microphone)))
        co_await self->RequestMicrophonePermission(nullptr);
    if (!self) co_return;
    co_await engine::NextFrame();
    // Called whatever the answers were; a caller that needs them must look at the statuses.
    if (requestFinish) requestFinish();
}

void PermissionUtility::ShowPopup(const std::string& textKey) {
    EventNotifier::Notify(EventNotifier::Type::UI_DispPopUpDialog, TextData::GetText(textKey));
}

void PermissionUtility::PermissionDialog(PermissionType type, const std::string& dialogID,
                                         const std::string& settingDialogID,
                                         std::function<void()> successAction,
                                         std::function<void()> missAction) {
    // One bit per type records what was asked before. With 1 stored and a type of bit 4, 5 is
    // written and isFirst is true, as 1 & 4 is 0; the next call reads 5 and isFirst is false. The
    // test must use the value read before the write.
    const int asked = engine::Preferences::GetInt(m_PermissionSaveKeys, 0);
    engine::Preferences::SetInt(m_PermissionSaveKeys, asked | static_cast<int>(type));
    auto flow = std::make_shared<DialogFlow>(DialogFlow{type, dialogID, settingDialogID,
                                                        (asked & static_cast<int>(type)) == 0,
                                                        std::move(successAction), std::move(missAction)});
    if (!Dangerous(type)) {
        if (flow->successAction) flow->successAction();
        return;
    }
    // On a first request the stored status may be Denied merely because nothing was asked yet, so
    // it is replaced by NotDetermined, which leads to the explanation.
    const PermissionStatus status = flow->isFirst ? PermissionStatus::NotDetermined : StatusOf(type);
    if (!Settle(status, *flow)) Explain(flow);
}

// Returns true when the status ends the flow: Denied points to the settings and counts as a miss,
// Authorized as a success. NotDetermined and Restricted return false and leave the next step to
// the caller.
bool PermissionUtility::Settle(PermissionStatus status, const DialogFlow& flow) {
    if (status == PermissionStatus::Denied) {
        ShowPopup(flow.settingDialogID);
        if (flow.missAction) flow.missAction();
        return true;
    }
    if (status == PermissionStatus::Authorized) {
        if (flow.successAction) flow.successAction();
        return true;
    }
    return false;
}

// Shows the explanation; once it closes, asks the system and goes on by the answer: a first
// refusal explains and asks once more, a later one ends in the miss.
void PermissionUtility::Explain(std::shared_ptr<DialogFlow> flow) {
    engine::Ref<PermissionUtility> self(this);
    // Registered before the popup is raised, so its closing cannot be missed. The flow is shared
    // because it outlives PermissionDialog and may pass through two rounds.
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutDialog, [self, flow](const std::any&) {
        if (!self || !self->isActiveAndEnabled()) return;
        PermissionUtility* utility = self.get();
        utility->StartRoutine(utility->Request(flow->type, [self, flow](PermissionStatus result) {
            if (!self || self->Settle(result, *flow)) return;
            if (flow->isFirst) {
                // Cleared before explaining again, which limits the flow to two rounds: a second
                // Restricted answer goes to missAction.
                flow->isFirst = false;
                self->Explain(flow);
            } else if (flow->missAction) {
                flow->missAction();
            }
        }));
    });
    ShowPopup(flow->dialogID);
}

void PermissionUtility::openSetting() {
    // Runtime permissions begin with API level 23; below that there is nothing to switch on the
    // app's settings page.
    if (PermissionService::SdkInt() <= 22) return;
    PermissionService::StartActivity(PermissionService::Intent{
        "android.settings.APPLICATION_DETAILS_SETTINGS", "package:" + PermissionService::PackageName(),
        "android.intent.category.DEFAULT", 268435456});
}

void PermissionUtility::Awake() {
    g_instance = this;
    CheckMicrophonePermission();
    CheckCameraPermission();
    CheckPhotoLibraryPermission();
}

void PermissionUtility::OnDestroy() {
    // Another component may have taken over the handle in its own Awake; that one must stay.
    if (g_instance == this) g_instance.reset();
}

void PermissionUtility::OnApplicationPause(bool pause) {
    // On return the statuses are read again, because the player may have changed them in the
    // system settings. Waiting requests are left to FocusCheck.
    if (pause) return;
    CheckMicrophonePermission();
    CheckCameraPermission();
    CheckPhotoLibraryPermission();
}

void PermissionUtility::OnApplicationFocus(bool focus) {
    // An inactive component starts no routine.
    if (isActiveAndEnabled()) StartRoutine(FocusCheck(focus));
}

// One frame after a focus gain: the requests still waiting take their answer.
engine::Routine PermissionUtility::FocusCheck(bool focus) {
    co_await engine::NextFrame();
    if (!focus) co_return;
    for (PermissionType t : {PermissionType::Microphone, PermissionType::Camera, PermissionType::PhotoLibrary}) {
        if (!FlagOf(t)) continue;
        // Lowering the flag ends the loop in Request. No suspension lies between this and Check,
        // so the waiting routine resumes with the fresh status.
        FlagOf(t) = false;
        Check(t);
    }
    // Lowered apart from the loop, since a push notification has no status for Check to refresh.
    m_RequestPushNotificationPermission = false;
}

}  // namespace Morvane
