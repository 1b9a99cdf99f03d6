#pragma once
// Runtime permissions for the microphone (voice recording), the camera (AR mode) and gallery
// writes (photos and videos): the last known status of each, requests to the system, and the
// dialog flow that explains before asking, explains and asks once more after a first refusal,
// and points to the system settings once the system will no longer ask. The preference
// "PermissionKey" remembers every permission type ever passed to PermissionDialog, so that a
// permission never asked for is told apart from one refused for good.
//
// The rule that matters: a request waits for the player's answer only while its flag is set;
// the focus gain after the system dialog clears the flag and re-checks (one frame later), and a
// request that shows no dialog gives up after 0.5 s of frame time, so every request reports once.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Morvane {

enum class PermissionType : int { PushNotification = 1, Camera = 2, PhotoLibrary = 4, Microphone = 8 };

class PermissionUtility : public engine::Behaviour {
public:
    enum class PermissionStatus : int { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };
    using RequestFinish = std::function<void(PermissionStatus)>;

    static constexpr const char* m_PermissionSaveKeys = "PermissionKey";
    static constexpr float RequestWaitSeconds = 0.5f;

    // The registered instance, else the first live one in the loaded scenes (kept from then on).
    static PermissionUtility* Instance();
    static std::string getPermissionType_Android(PermissionType type);
    static const char* StatusName(PermissionStatus status);

    void CheckMicrophonePermission();
    void CheckCameraPermission();
    void CheckPhotoLibraryPermission();
    PermissionStatus IsHasMicrophonePermission() const { return m_MicrophonePermissionStatus; }
    PermissionStatus IsHasCameraPermission() const { return m_CameraPermissionStatus; }
    PermissionStatus IsHasPhotoLibraryPermission() const { return m_PhotoLibraryPermissionStatus; }
    bool IsRequesting(PermissionType type) const;

    // Request routines, started by the caller on a behaviour of its choice; each reports once
    // through its callback (which may be empty), unless the utility or the runner goes first.
    engine::Routine RequestMicrophonePermission(RequestFinish requestFinish);
    engine::Routine RequestCameraPermission(RequestFinish requestFinish);
    engine::Routine RequestPhotoLibraryPermission(RequestFinish requestFinish);
    engine::Routine RequestPushNotificationPermission(std::function<void()> requestFinish);
    // The routines of the bits of `type` one after another (push, camera, photo library,
    // microphone), then one more frame, then the callback.
    engine::Routine RequestPermission(PermissionType type, std::function<void()> requestFinish);

    void PermissionDialog(PermissionType type, const std::string& dialogID, const std::string& settingDialogID,
                          std::function<void()> successAction, std::function<void()> missAction);

    // Opens the system's settings page of this app (Android 6 and later).
    void openSetting();

    // Forgets the registered instance (tests).
    static void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool focus) override;

private:
    PermissionStatus& StatusOf(PermissionType type);
    bool& FlagOf(PermissionType type);
    void Check(PermissionType type);
    engine::Routine Request(PermissionType type, RequestFinish requestFinish);
    engine::Routine FocusCheck(bool focus);
    void ShowPopup(const std::string& textKey);
    // One PermissionDialog call in progress.
    struct DialogFlow {
        PermissionType type;
        std::string dialogID;
        std::string settingDialogID;
        bool isFirst;
        std::function<void()> successAction;
        std::function<void()> missAction;
    };
    // Ends the flow for a granted or a finally refused permission; false when it must ask.
    bool Settle(PermissionStatus status, const DialogFlow& flow);
    void Explain(std::shared_ptr<DialogFlow> flow);

    PermissionStatus m_MicrophonePermissionStatus = PermissionStatus::NotDetermined;
    PermissionStatus m_CameraPermissionStatus = PermissionStatus::NotDetermined;
    PermissionStatus m_PhotoLibraryPermissionStatus = PermissionStatus::NotDetermined;
    bool m_RequestMicrophonePermission = false;
    bool m_RequestCameraPermission = false;
    bool m_RequestPhotoLibraryPermission = false;
    bool m_RequestPushNotificationPermission = false;
};

}  // namespace Morvane
