#pragma once
// Two services of the room's main menu: the photo and video capture controls (shown in the
// camera view mode and after a won hide-and-seek) with their save question, and the
// hide-and-seek HUD whose phases the game switches: start, approach, found, clear, end.
// The capture itself is RecordingController's (src/ar); this owns the controls and their wiring.
//
// The rules that matter: a video in progress blocks the mode switches, the size list and the
// camera back button (button hidden, back key handler removed) until it ends; the save question
// opens only for a capture that produced a file and takes one answer; while it is open no capture
// starts, and the teardown of the controls answers it no.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ar/ARAssetUI.h"
#include "ar/Recording.h"
#include "content/MultiLoader.h"
#include "core/AndroidBackKey.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "room/camera/FreeCamera.h"

namespace Morvane {

class CaptureMenu : public engine::Behaviour {
public:
    static constexpr const char* RECORDING_PACKAGE = "room_recording";
    static constexpr const char* RECORDING_CAMERA = "RecordingCamera";
    static constexpr const char* RECORDING_LOGO = "RecordingLogo";
    static constexpr const char* RECORDING_LAYER = "Recording";

    enum class RecordingMode { photo = 0, recording = 1, max = 2 };

    // The capture controls' records are the AR screen's own.
    using AR_PhotoSet = Morvane::AR_PhotoSet;
    using AR_RecordingSet = Morvane::AR_RecordingSet;
    using AR_PopupSet = Morvane::AR_PopupSet;
    struct HideAndSeekHUD {
        engine::Ref<engine::GameObject> hudGroup, recordingGroup, cameraChanger, backImage, hideCameraHUDButton,
            freeCameraGroup;
        engine::Ref<engine::Animator> approachCameraAnim, attentionAnim, arrowLAnim, arrowRAnim;
        engine::Ref<engine::RectTransform> attentionRect;  // directly under the HUD's root rectangle
        engine::Ref<engine::Button> foundButton;
        engine::Ref<engine::GameObject> popup;
        engine::Ref<engine::Text> popupText;
        engine::Ref<engine::RawImage> iconImage;
        std::shared_ptr<engine::Texture> iconActiveTexture, iconInactiveTexture;
        engine::Ref<engine::Text> camMoveGuide;
        float attentionOffset = 0.0f;
        float attentionOffsetDistance = 0.0f;
    };
    // Given by the room when hide-and-seek starts.
    struct HideAndSeekMenuParameter {
        FreeCamera::CtrlMode initFreeCameraCtrlMode = FreeCamera::CtrlMode::Rotate;
        std::function<void(FreeCamera::CtrlMode)> onChangedFreeCameraCtrlMode;
        std::function<void()> onExitHideAndSeek;
        std::function<void()> onFoundHideAndSeek;
    };
    // What these services use of the main menu: its camera-mode controls and its state changes.
    // The menu fills it when it starts.
    struct MenuParts {
        engine::Ref<engine::Button> cameraBackButton;
        engine::Ref<engine::GameObject> friendsModeGroup, fixedModeGroup, freeModeGroup;  // fade animators
        engine::Ref<engine::Toggle> rotateToggle, trackToggle, verticalToggle;
        std::function<void(FreeCamera::CtrlMode)> setFreeCamNavigation;
        std::function<void()> enterHideAndSeek;  // the menu's HideAndSeek state
        std::function<void()> returnToParent;    // the menu's Parent state
        std::function<void()> cameraBack;        // the camera mode's back action
        AndroidBackKey::Handler cameraBackKey;   // that action on the back key
    };

    // ---- template data
    engine::Ref<engine::Button> _selectPhotoButton;
    engine::Ref<engine::Button> _selectRecordingButton;
    AR_PhotoSet _photo;
    AR_RecordingSet _recording;
    AR_PopupSet _popup;
    engine::Ref<engine::Dropdown> _sizeDropdown;
    HideAndSeekHUD _hideAndSeekHUD;

    MenuParts _menu;

    // ---- capture controls
    void SetupRecording();
    void DestroyRecording();
    // The save question for a capture: opens only for a file and when none is open.
    void openPopup(bool success, RecordingController::Answer answer);
    void OnPopupAnswer(bool yes);
    void ChangeRecordingMode(RecordingMode mode);
    void OnPhotoButton();
    void OnRecordingButton();
    RecordingMode Mode() const { return _recordingMode; }
    RecordingController* RecordingCamera() const { return _recordingCamera.get(); }
    RecordingUI* RecordingLogo() const { return _recordingLogo.get(); }

    // ---- hide-and-seek HUD
    void SetupHideAndSeekMenu(HideAndSeekMenuParameter parameter);
    void SetupHideAndSeekApproachMenu();
    void SetupHideAndSeekFoundMenu();
    void SetupHideAndSeekClearMenu();
    void DestroyHideAndSeekMenu();
    void SetHideAndSeekArrowL(const std::string& trigger, const std::string& resetTrigger);
    void SetHideAndSeekArrowR(const std::string& trigger, const std::string& resetTrigger);
    void SetActiveHideAndSeekAttention(bool shown);
    void SetHideAndSeekText(const std::string& text);
    void SetPositionForHideAndSeekButton(const engine::Camera& camera, const glm::vec3& worldPosition);

    static void RegisterType();

protected:
    void OnDestroy() override { DestroyRecording(); }

private:
    void UpdateModeControls();
    void FillSizeList();
    void OnSizeChanged(int index);
    void OnCaptureLoaded(const std::shared_ptr<engine::TemplateAsset>& camera,
                         const std::shared_ptr<engine::TemplateAsset>& logo);
    void BindCaptureControls();
    void StartVideo();
    void OnVideoFinished(bool success, RecordingController::Answer answer);
    void SetCameraBackBlocked(bool blocked);
    void ClosePopup(bool yes);  // the open question closed with that answer, without a sound
    void CameraGroups(bool petIn, engine::Animator* approach, bool approachIn);
    void BindHideAndSeekToggles(const HideAndSeekMenuParameter& parameter);
    static void SetArrow(engine::Animator* arrow, const std::string& trigger, const std::string& resetTrigger);

    RecordingMode _recordingMode = RecordingMode::photo;
    engine::Ref<RecordingController> _recordingCamera;
    engine::Ref<RecordingUI> _recordingLogo;
    engine::Ref<engine::GameObject> _recordingCameraObject;
    engine::Ref<engine::GameObject> _recordingLogoObject;
    RecordingController::Answer _recordingPopupFinish;
    std::shared_ptr<int> _loads;  // the running capture load; replaced or dropped to forget it
};

}  // namespace Morvane
