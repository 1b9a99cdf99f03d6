/*
 * Wires the on-screen controls for taking photos and videos, and switches the hide-and-seek HUD
 * from phase to phase. SetupRecording loads the capture camera and logo in the background;
 * OnCaptureLoaded places them and only then binds the buttons. A press goes through the permission
 * dialog to RecordingController, whose callback comes back through openPopup, and the player's yes
 * or no is passed on by ClosePopup. The two halves meet in the clear phase, which starts the
 * capture controls, and in the end of hide-and-seek, which tears them down. Asynchronous steps can
 * outlast the controls, so their callbacks check that the component or the load still counts
 * before touching anything.
 */
#include "room/hud/CaptureMenu.h"

#include <cmath>

#include "content/text/TextData.h"
#include "core/AnimationUtil.h"
#include "core/NativeUtility.h"
#include "core/PermissionUtility.h"
#include "core/sound/PlayerNotice.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Texture.h"

namespace Morvane {

namespace {

using Fade = AnimationUtil::FadeAnimStates;

// A null reference is skipped, here and in the helpers below, so a layout that leaves out a
// control needs no special case in the callers.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
// Switches the component's whole game object, children included, unlike enabled(), which the
// recording image uses to hide only itself.
void Show(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}
void FadeGroup(const engine::Ref<engine::GameObject>& group, bool in) {
    if (group) AnimationUtil::ChangeFadeAnim(group.get(), in ? Fade::FadeIn : Fade::FadeOut);
}
// Leaves the button with exactly one action. Setup can therefore run again, or a phase can take
// over a button, without one press firing an older action too.
void Bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}
void Unbind(engine::Button* button) {
    if (button) button->onClick.RemoveAllListeners();
}
void PlaySE(const AudioSettingSO::Clip& clip) { Audio::PlaySE(clip); }

}  // namespace

// ---- capture controls

void CaptureMenu::SetupRecording() {
    // Puts the controls in their starting state at once, in photo mode, and leaves the rest to the
    // load. OnCaptureLoaded overwrites the object references without destroying what they held, so
    // DestroyRecording belongs between two setups.
    RecordingUtil::nowType = RecordingUtil::RecordingType::high;
    engine::Camera* main = engine::Camera::main();
    const int layer = engine::LayerMask::NameToLayer(RECORDING_LAYER);
    // Clears one bit so that the main camera stops drawing the recording layer; for layer 9 that
    // is bit value 512. The check on layer comes first because shifting by a negative number is
    // undefined. Repeating the step changes nothing.
    if (main && layer >= 0) main->cullingMask &= ~(1 << layer);
    engine::Log::Info("Recording layer mask: " + std::to_string(engine::LayerMask::GetMask({RECORDING_LAYER})));
    _recordingMode = RecordingMode::photo;
    _recording.isRecording = false;
    UpdateModeControls();
    FillSizeList();

    // Only the lifetime of this int matters, not its value. The callback holds it weakly, so
    // replacing or resetting _loads makes an earlier load expire.
    _loads = std::make_shared<int>(0);
    std::weak_ptr<int> alive = _loads;
    // The results sit in shared boxes because the load callbacks run after this function has
    // returned. A box that is never filled stays null, which OnCaptureLoaded accepts.
    auto camera = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    auto logo = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    MultiLoader loader;
    loader.Load<engine::TemplateAsset>(RECORDING_PACKAGE, RECORDING_CAMERA, [camera](auto t) { *camera = std::move(t); });
    loader.Load<engine::TemplateAsset>(RECORDING_PACKAGE, RECORDING_LOGO, [logo](auto t) { *logo = std::move(t); });
    loader.OnLoaded([this, alive, camera, logo] {
        // Must be tested before the captured this is used: OnDestroy drops the token through
        // DestroyRecording, so a late load never reaches a destroyed menu.
        if (!alive.expired()) OnCaptureLoaded(*camera, *logo);
    });
    loader.Start();
}

// Either template may be null, and each part is set up on its own. Without the capture camera the
// mode switches still work, while the photo and video buttons return early on the null
// _recordingCamera.
void CaptureMenu::OnCaptureLoaded(const std::shared_ptr<engine::TemplateAsset>& cameraTree,
                                  const std::shared_ptr<engine::TemplateAsset>& logoTree) {
    engine::Camera* main = engine::Camera::main();
    if (engine::GameObject* object = cameraTree ? engine::Instantiate(cameraTree) : nullptr) {
        _recordingCameraObject = object;
        _recordingCamera = object->GetComponent<RecordingController>();
        if (_recordingCamera) _recordingCamera->RecordingGage = _recording.recordingGageImage;
        auto* capture = object->GetComponent<CRecordingCamera>();
        auto* listener = main ? main->GetComponent<engine::AudioListener>() : nullptr;
        // Hands the capture the main camera's listener as its audio source, when both exist.
        if (capture && listener) capture->recordingAudio = listener;
        // Parented without keeping the world position, then zeroed, so the capture camera sits
        // exactly on the main camera and follows its moves and turns.
        if (main) object->transform()->SetParent(main->transform(), false);
        object->transform()->localPosition(glm::vec3(0.0f));
        object->transform()->localEulerAngles(glm::vec3(0.0f));
    }
    if (engine::GameObject* object = logoTree ? engine::Instantiate(logoTree) : nullptr) {
        _recordingLogoObject = object;
        _recordingLogo = object->GetComponent<RecordingUI>();
    }
    if (!_recordingCamera) engine::Log::Error("SetupRecording: the capture camera did not load");
    BindCaptureControls();
    // Looked up through the object rather than the controller, so the canvas and field of view are
    // still set when the object has a camera but no RecordingController.
    auto* captureCamera = _recordingCameraObject ? _recordingCameraObject->GetComponent<engine::Camera>() : nullptr;
    if (_recordingLogo && _recordingLogo->canvas && captureCamera) {
        _recordingLogo->canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        _recordingLogo->canvas->worldCamera = captureCamera->gameObject();
        // Just past the near plane: a near distance of 0.3 gives 0.31. On or before the plane the
        // logo would be clipped; much further away, scene objects could cover it.
        _recordingLogo->canvas->planeDistance = captureCamera->nearClipPlane + 0.01f;
    }
    // Copied once, at load, so that the capture frames the scene with the same vertical angle as
    // the player's view.
    if (captureCamera && main) captureCamera->fieldOfView = main->fieldOfView;
}

// Runs only once the load has ended, so no press is handled here before that. Both enter buttons
// answer yes, whichever of them openPopup shows.
void CaptureMenu::BindCaptureControls() {
    Bind(_selectPhotoButton.get(), [this] { ChangeRecordingMode(RecordingMode::photo); });
    Bind(_selectRecordingButton.get(), [this] { ChangeRecordingMode(RecordingMode::recording); });
    Bind(_photo.photoButton.get(), [this] { OnPhotoButton(); });
    Bind(_recording.recordingButton.get(), [this] { OnRecordingButton(); });
    Bind(_popup.cancelButton.get(), [this] { OnPopupAnswer(false); });
    Bind(_popup.enterButton_normal.get(), [this] { OnPopupAnswer(true); });
    Bind(_popup.enterButton_cm.get(), [this] { OnPopupAnswer(true); });
    if (_popup.description) _popup.description->text(TextData::GetText("ArPet_SaveDescription"));
    for (const auto& yes : _popup.textYes)
        if (yes) yes->text(TextData::GetText("ArPet_SaveYes"));
    if (_popup.textNo) _popup.textNo->text(TextData::GetText("ArPet_SaveNo"));
}

// Can run with nothing set up, since each step checks its own state; both OnDestroy and the end of
// hide-and-seek call it. The open question is answered before the objects are destroyed, so the
// answer callback runs while the capture camera still exists.
void CaptureMenu::DestroyRecording() {
    _loads.reset();  // a load still under way is forgotten
    for (engine::Button* b : {_selectPhotoButton.get(), _selectRecordingButton.get(), _photo.photoButton.get(),
                              _recording.recordingButton.get()})
        Unbind(b);
    // A question still open goes with its controls, answered no: its capture is discarded, not
    // left on disk for an answer that can no longer reach it.
    ClosePopup(false);
    // A video cut short by the teardown gives the controls back as its end would.
    if (_recording.isRecording) {
        // These lines mirror OnVideoFinished but open no question. The isRecording test around
        // them also keeps the back key handler from being added when it was never removed.
        _recording.isRecording = false;
        if (_sizeDropdown) _sizeDropdown->interactable(true);
        SetCameraBackBlocked(false);
        if (_recording.recordingImage) _recording.recordingImage->enabled(true);
    }
    if (_recordingCameraObject) engine::Object::Destroy(_recordingCameraObject.get());
    if (_recordingLogoObject) engine::Object::Destroy(_recordingLogoObject.get());
    // The references are cleared right away, so permission callbacks that arrive later see a null
    // _recordingCamera and stop.
    _recordingCameraObject = nullptr;
    _recordingLogoObject = nullptr;
    _recordingCamera = nullptr;
    _recordingLogo = nullptr;
}

// Only the button leading to the other mode is shown: in photo mode the player sees the video
// selector and the photo controls, and in recording mode the reverse.
void CaptureMenu::UpdateModeControls() {
    const bool photo = _recordingMode == RecordingMode::photo;
    Show(_selectPhotoButton.get(), !photo);
    Show(_selectRecordingButton.get(), photo);
    Show(_photo.parent, photo);
    Show(_recording.parent, !photo);
}

void CaptureMenu::ChangeRecordingMode(RecordingMode mode) {
    // Switching now would hide the recording controls, and with them the button that stops the
    // video.
    if (_recording.isRecording) return PlayerNotice::Ignored("a video is being recorded");
    _recordingMode = mode;
    UpdateModeControls();
}

// Row i stands for RecordingType i, and OnSizeChanged passes the row number straight on, so the
// rows must keep the order of the enum. A size of 1080 by 1920 is listed as "1080x1920".
void CaptureMenu::FillSizeList() {
    if (!_sizeDropdown) return;
    _sizeDropdown->options.clear();
    for (int i = 0; i < RecordingUtil::getRecordingSizeLength(); ++i) {
        const glm::ivec2 size(RecordingUtil::getRecordingSize(static_cast<RecordingUtil::RecordingType>(i)));
        _sizeDropdown->options.push_back(std::to_string(size.x) + "x" + std::to_string(size.y));
    }
    // Set without notifying because a listener from an earlier setup may still be attached here;
    // it is removed just below.
    _sizeDropdown->SetValueWithoutNotify(0);
    _sizeDropdown->RefreshShownValue();
    _sizeDropdown->onValueChanged.RemoveAllListeners();
    _sizeDropdown->onValueChanged.AddListener([this](int index) { OnSizeChanged(index); });
}

// The new type is stored first, before the camera and the logo are told to resize. Before the load
// has finished, only the type changes.
void CaptureMenu::OnSizeChanged(int index) {
    RecordingUtil::changeRecordingType(index);
    auto* captureCamera = _recordingCameraObject ? _recordingCameraObject->GetComponent<engine::Camera>() : nullptr;
    if (auto* capture = _recordingCameraObject ? _recordingCameraObject->GetComponent<CRecordingCamera>() : nullptr)
        capture->resizeCamera();
    if (_recordingLogo) {
        _recordingLogo->resize();
        // Set again after the resize, by the same rule as in OnCaptureLoaded, to keep the canvas
        // just past the near plane.
        if (_recordingLogo->canvas && captureCamera) _recordingLogo->canvas->planeDistance = captureCamera->nearClipPlane + 0.01f;
    }
}

// Takes a photo in two asynchronous steps, permission and then capture. Nothing starts during a
// video, while a question is open or before the capture camera has loaded.
void CaptureMenu::OnPhotoButton() {
    if (_recording.isRecording || _popup.isPopup || !_recordingCamera) return;
    if (!NativeUtility::CheckStorageSize(true)) return;
    PermissionUtility* permission = PermissionUtility::Instance();
    FN_FAIL_COND(!permission, "CaptureMenu: no permission utility");
    // Held as a Ref rather than a bare this, because the dialog and the capture may answer after
    // the component is gone; each callback tests it first.
    engine::Ref<CaptureMenu> self(this);
    permission->PermissionDialog(PermissionType::PhotoLibrary, "Permission_Photo_Live", "Permission_Photo_Live_Setting",
                                 [self] {
                                     // The camera is tested again because DestroyRecording may
                                     // have run while the dialog was open.
                                     if (!self || !self->_recordingCamera) return;
                                     PlaySE(Audio::SystemSE().snd_se_0026);
                                     self->_recordingCamera->StartPhoto([self](bool success, RecordingController::Answer a) {
                                         if (self) self->openPopup(success, std::move(a));
                                     });
                                 },
                                 nullptr);
}

// One button both starts and stops a video, with isRecording deciding which.
void CaptureMenu::OnRecordingButton() {
    if (!_recordingCamera || _popup.isPopup) return;
    if (_recording.isRecording) {
        PlaySE(Audio::SystemSE().snd_se_0037);
        // Only asks for the end. The flag and the locked controls stay as they are until the
        // callback given to StartCamera reaches OnVideoFinished.
        _recordingCamera->endCamera();
        return;
    }
    // Comes after the stop branch, so a lack of storage can refuse a new video but never the end
    // of a running one.
    if (!NativeUtility::CheckStorageSize(true)) {
        PlaySE(Audio::SystemSE().snd_se_0036);
        return;
    }
    PermissionUtility* permission = PermissionUtility::Instance();
    FN_FAIL_COND(!permission, "CaptureMenu: no permission utility");
    engine::Ref<CaptureMenu> self(this);
    permission->PermissionDialog(PermissionType::PhotoLibrary, "Permission_Photo_Live", "Permission_Photo_Live_Setting",
                                 [self] {
                                     if (self) self->StartVideo();
                                 },
                                 nullptr);
}

void CaptureMenu::StartVideo() {
    // Tested again because time has passed since the press: the camera may have been torn down, or
    // an earlier request may already have started a video.
    if (!_recordingCamera || _recording.isRecording) return;
    PlaySE(Audio::SystemSE().snd_se_0037);
    // The state is set and the controls are locked before StartCamera is called. If the callback
    // came from within that call, locking afterwards would undo OnVideoFinished and leave the
    // controls stuck.
    _recording.isRecording = true;
    if (_sizeDropdown) _sizeDropdown->interactable(false);
    SetCameraBackBlocked(true);
    if (_recording.recordingImage) _recording.recordingImage->enabled(false);
    engine::Ref<CaptureMenu> self(this);
    _recordingCamera->StartCamera([self](bool success, RecordingController::Answer answer) {
        if (self) self->OnVideoFinished(success, std::move(answer));
    });
}

// Runs for a failed video as well as a good one, so the controls always come back; openPopup then
// drops the failure.
void CaptureMenu::OnVideoFinished(bool success, RecordingController::Answer answer) {
    _recording.isRecording = false;
    if (_sizeDropdown) _sizeDropdown->interactable(true);
    SetCameraBackBlocked(false);
    if (_recording.recordingImage) _recording.recordingImage->enabled(true);
    openPopup(success, std::move(answer));
}

// Block and unblock must come in pairs, since each unblock adds the back key handler again.
// Without a handler only the button changes.
void CaptureMenu::SetCameraBackBlocked(bool blocked) {
    Show(_menu.cameraBackButton.get(), !blocked);
    if (!_menu.cameraBackKey) return;
    if (blocked) AndroidBackKey::AndroidBackKeyEvent -= _menu.cameraBackKey;
    else AndroidBackKey::AndroidBackKeyEvent += _menu.cameraBackKey;
}

void CaptureMenu::openPopup(bool success, RecordingController::Answer answer) {
    // The answer is dropped without being called in both cases, so a question already open keeps
    // its own callback.
    if (!success || _popup.isPopup) return;
    _popup.isPopup = true;
    _recordingPopupFinish = std::move(answer);
    if (_popup.popupAnim) _popup.popupAnim->SetBool("In", true);
    Show(_popup.enterButton_normal.get(), false);
    Show(_popup.enterButton_cm.get(), true);
}

void CaptureMenu::OnPopupAnswer(bool yes) {
    // Makes a second tap silent: the first one has already cleared isPopup, while the buttons may
    // still be on screen during the closing animation.
    if (!_popup.isPopup) return;
    PlaySE(yes ? Audio::SystemSE().decide : Audio::SystemSE().cancel);
    ClosePopup(yes);
}

// Shared by the player's answer and the teardown. It checks isPopup itself because
// DestroyRecording calls it whether or not a question is open.
void CaptureMenu::ClosePopup(bool yes) {
    if (!_popup.isPopup) return;
    _popup.isPopup = false;
    // The callback is moved out and the flag cleared before the call, so an answer that leads back
    // here finds the question closed and cannot run twice. A moved-from std::function has an
    // unspecified value, hence the explicit null.
    auto answer = std::move(_recordingPopupFinish);
    _recordingPopupFinish = nullptr;
    if (answer) answer(yes);
    if (_popup.popupAnim) _popup.popupAnim->SetBool("In", false);
}

// ---- hide-and-seek HUD

void CaptureMenu::CameraGroups(bool petIn, engine::Animator* approach, bool approachIn) {
    FadeGroup(_menu.friendsModeGroup, petIn);
    FadeGroup(_menu.fixedModeGroup, false);
    FadeGroup(_menu.freeModeGroup, false);
    if (approach) AnimationUtil::ChangeFadeAnim(approach, approachIn ? Fade::FadeIn : Fade::FadeOut);
}

void CaptureMenu::BindHideAndSeekToggles(const HideAndSeekMenuParameter& parameter) {
    using Mode = FreeCamera::CtrlMode;
    // One table serves both loops, so the toggles that lose their old listeners are the same ones
    // that get new ones.
    const std::pair<engine::Toggle*, Mode> toggles[] = {{_menu.rotateToggle.get(), Mode::Rotate},
                                                        {_menu.trackToggle.get(), Mode::TrackMove},
                                                        {_menu.verticalToggle.get(), Mode::VerticalMove}};
    for (auto [toggle, mode] : toggles)
        if (toggle) toggle->onValueChanged.RemoveAllListeners();
    // The initial mode's toggle goes on before the new listeners hear it.
    const Mode initial = parameter.initFreeCameraCtrlMode;
    // Applied directly because the listeners that would do it are not attached yet. The report
    // callback is not called for the initial mode.
    if (_menu.setFreeCamNavigation) _menu.setFreeCamNavigation(initial);
    // Any mode other than VerticalMove or TrackMove falls back to the rotate toggle.
    engine::Toggle* on = initial == Mode::VerticalMove ? _menu.verticalToggle.get()
                         : initial == Mode::TrackMove  ? _menu.trackToggle.get()
                                                       : _menu.rotateToggle.get();
    if (on) on->isOn(true);
    for (auto [toggle, mode] : toggles) {
        if (!toggle) continue;
        // The mode is copied by an init capture, as C++17 does not let a lambda capture a
        // structured binding by name. The report function is copied too, since parameter ends with
        // the setup call.
        toggle->onValueChanged.AddListener([this, mode = mode, report = parameter.onChangedFreeCameraCtrlMode](bool isOn) {
            // A toggle going off also raises the event. Ignoring it means that a change from
            // Rotate to TrackMove reports TrackMove alone.
            if (!isOn) return;
            if (report) report(mode);
            if (_menu.setFreeCamNavigation) _menu.setFreeCamNavigation(mode);
        });
    }
}

// Start phase. The menu's state change runs first, so the bindings and visibility set below are
// applied on top of whatever it does.
void CaptureMenu::SetupHideAndSeekMenu(HideAndSeekMenuParameter parameter) {
    HideAndSeekHUD& hud = _hideAndSeekHUD;
    if (_menu.enterHideAndSeek) _menu.enterHideAndSeek();
    // Takes the back button over from the camera mode until DestroyHideAndSeekMenu binds the
    // menu's own action again. The parameter's callbacks are copied because they are called long
    // after this returns.
    Bind(_menu.cameraBackButton.get(), [exit = parameter.onExitHideAndSeek] {
        if (exit) exit();
        PlaySE(Audio::SystemSE().cancel);
    });
    BindHideAndSeekToggles(parameter);
    Show(_menu.trackToggle.get(), false);
    Show(_menu.verticalToggle.get(), false);
    Bind(hud.foundButton.get(), [found = parameter.onFoundHideAndSeek] {
        if (found) found();
        PlaySE(Audio::SystemSE().decide);
    });
    // Bound now but hidden; the found phase shows it.
    Show(hud.foundButton.get(), false);
    if (hud.camMoveGuide) hud.camMoveGuide->text(TextData::GetText("HideAndSeek_CameraGuide"));
    Show(hud.hudGroup, true);
    Show(hud.popup, true);
    if (hud.iconImage) hud.iconImage->texture = hud.iconInactiveTexture;
    Show(hud.recordingGroup, false);
    if (hud.approachCameraAnim) AnimationUtil::ChangeFadeAnim(hud.approachCameraAnim.get(), Fade::FadeOut);
    Show(hud.cameraChanger, false);
    Show(hud.backImage, false);
    Show(hud.hideCameraHUDButton, false);
    Show(hud.freeCameraGroup, true);
}

// Approach phase: the attention mark and the approach group come in, the pet group goes out, and
// the icon stays inactive because the target is not found yet.
void CaptureMenu::SetupHideAndSeekApproachMenu() {
    HideAndSeekHUD& hud = _hideAndSeekHUD;
    SetActiveHideAndSeekAttention(true);
    if (hud.iconImage) hud.iconImage->texture = hud.iconInactiveTexture;
    CameraGroups(false, hud.approachCameraAnim.get(), true);
}

void CaptureMenu::SetupHideAndSeekFoundMenu() {
    HideAndSeekHUD& hud = _hideAndSeekHUD;
    SetActiveHideAndSeekAttention(true);
    for (engine::Animator* arrow : {hud.arrowLAnim.get(), hud.arrowRAnim.get()}) {
        if (!arrow) continue;
        // A trigger stays set until a transition uses it. All three are cleared first, or a
        // leftover "Fast" could pull the arrow out of "Off" again.
        for (const char* t : {"Off", "Slow", "Fast"}) arrow->ResetTrigger(t);
        arrow->SetTrigger("Off");
    }
    if (hud.iconImage) hud.iconImage->texture = hud.iconActiveTexture;
    Show(hud.foundButton.get(), true);
    CameraGroups(false, hud.approachCameraAnim.get(), false);
}

// Clear phase: the search controls make way for the capture controls. The back button keeps the
// exit action from the start phase.
void CaptureMenu::SetupHideAndSeekClearMenu() {
    HideAndSeekHUD& hud = _hideAndSeekHUD;
    Show(hud.popup, false);
    Show(hud.recordingGroup, true);
    Show(hud.foundButton.get(), false);
    SetActiveHideAndSeekAttention(false);
    Show(hud.backImage, true);
    Show(hud.hideCameraHUDButton, true);
    Show(hud.freeCameraGroup, false);
    CameraGroups(true, hud.approachCameraAnim.get(), false);
    // Starts a fresh load, so the photo and video buttons react only once it has finished.
    // DestroyHideAndSeekMenu is the matching teardown.
    SetupRecording();
}

// Undoes the phases from whichever one was reached, including before the clear phase, when
// DestroyRecording finds nothing to remove.
void CaptureMenu::DestroyHideAndSeekMenu() {
    HideAndSeekHUD& hud = _hideAndSeekHUD;
    Unbind(hud.foundButton.get());
    Show(hud.foundButton.get(), false);
    for (engine::Toggle* t : {_menu.rotateToggle.get(), _menu.trackToggle.get(), _menu.verticalToggle.get()})
        if (t) t->onValueChanged.RemoveAllListeners();
    Bind(_menu.cameraBackButton.get(), [back = _menu.cameraBack] {
        if (back) back();
    });
    // The children are switched back on although the whole group is hidden below: each keeps its
    // own active flag, so they are ready when the group is next shown.
    Show(hud.recordingGroup, true);
    Show(_menu.trackToggle.get(), true);
    Show(_menu.verticalToggle.get(), true);
    Show(hud.cameraChanger, true);
    Show(hud.backImage, true);
    Show(hud.hideCameraHUDButton, true);
    Show(hud.freeCameraGroup, true);
    Show(hud.popup, true);
    Show(hud.hudGroup, false);
    SetActiveHideAndSeekAttention(false);
    CameraGroups(false, nullptr, false);
    // Comes before the return to the parent state, so an open question is answered and a running
    // video's locks are lifted while the menu is still in this mode.
    DestroyRecording();
    if (_menu.returnToParent) _menu.returnToParent();
}

// An empty resetTrigger means there is nothing to clear. The reset comes before the set, so if
// both names are the same the trigger still ends up set.
void CaptureMenu::SetArrow(engine::Animator* arrow, const std::string& trigger, const std::string& resetTrigger) {
    if (!arrow) return;
    if (!resetTrigger.empty()) arrow->ResetTrigger(resetTrigger);
    arrow->SetTrigger(trigger);
}

void CaptureMenu::SetHideAndSeekArrowL(const std::string& trigger, const std::string& resetTrigger) {
    SetArrow(_hideAndSeekHUD.arrowLAnim.get(), trigger, resetTrigger);
}

void CaptureMenu::SetHideAndSeekArrowR(const std::string& trigger, const std::string& resetTrigger) {
    SetArrow(_hideAndSeekHUD.arrowRAnim.get(), trigger, resetTrigger);
}

// Drives only the animator's flag. SetPositionForHideAndSeekButton switches the mark's object
// separately, so the mark needs both to be visible.
void CaptureMenu::SetActiveHideAndSeekAttention(bool shown) {
    if (_hideAndSeekHUD.attentionAnim) _hideAndSeekHUD.attentionAnim->SetBool("In", shown);
}

void CaptureMenu::SetHideAndSeekText(const std::string& text) {
    if (_hideAndSeekHUD.popupText) _hideAndSeekHUD.popupText->text(text);
}

// Puts the attention mark over a world position, raised by an offset that grows with distance, and
// hides it when the target is behind the camera.
void CaptureMenu::SetPositionForHideAndSeekButton(const engine::Camera& camera, const glm::vec3& worldPosition) {
    HideAndSeekHUD& hud = _hideAndSeekHUD;
    engine::RectTransform* mark = hud.attentionRect.get();
    if (!mark) return;
    const glm::vec3 v = worldPosition - camera.transform()->position();
    const glm::vec3 forward = camera.transform()->forward();
    const float lengths = glm::length(v) * glm::length(forward);
    // Angles over 90 degrees count as behind: forward (0,0,1) with v (0,0,-5) gives -1, so 180
    // degrees. The clamp keeps rounding from pushing acos outside its range and into NaN. A target
    // exactly at the camera has length zero, so the division is skipped and the mark stays shown.
    if (lengths > 0.0f && glm::degrees(std::acos(std::clamp(glm::dot(forward, v) / lengths, -1.0f, 1.0f))) > 90.0f) {
        mark->gameObject()->SetActive(false);
        return;
    }
    mark->gameObject()->SetActive(true);
    float c = 1.0f;
    if (hud.attentionOffsetDistance > 0.0f) {
        // With an offset distance of 5, a target 10 away gives a factor of 3, so an
        // attentionOffset of 0.5 lifts the mark by 1.5. This offsets the shrinking of far things
        // on screen. An offset distance of zero or less keeps the factor at 1.
        c = glm::length(v) / hud.attentionOffsetDistance + 1.0f;
        engine::Log::Info("HideAndSeek attention: distance " + std::to_string(glm::length(v)) + ", offset distance " +
                          std::to_string(hud.attentionOffsetDistance) + ", factor " + std::to_string(c));
    }
    const glm::vec3 screen = camera.WorldToScreenPoint(worldPosition + glm::vec3(0.0f, c * hud.attentionOffset, 0.0f));
    auto* root = dynamic_cast<engine::RectTransform*>(mark->parent());
    const glm::vec2 origin = root ? root->PivotPosition() : glm::vec2(0.0f);
    // Placed from the root's pivot, which is the root's own origin.
    const glm::vec2 anchor = root ? root->pivot() : glm::vec2(0.5f);
    // Both anchors go to one point, so anchoredPosition is a plain offset from it. With the root's
    // pivot at (540, 960) and a screen point of (600, 400), the mark is placed at (60, -560).
    mark->anchorMin(anchor);
    mark->anchorMax(anchor);
    mark->anchoredPosition(glm::vec2(screen) - origin);
}

void CaptureMenu::RegisterType() {
    using C = CaptureMenu;
    // The strings are the names the template data uses, so they have to stay when a member is
    // renamed. Nested members go through FieldAt because a member pointer cannot reach into an
    // inner struct. The two offsets are read as JSON numbers, and get<float> throws on a value of
    // another kind. _menu is not registered, as the main menu fills it at run time.
    engine::ComponentRegistry::Register<CaptureMenu>("CaptureMenu")
        .Field("_selectPhotoButton", &C::_selectPhotoButton)
        .Field("_selectRecordingButton", &C::_selectRecordingButton)
        .FieldAt("_photo.parent", [](C& c) -> auto& { return c._photo.parent; })
        .FieldAt("_photo.photoButton", [](C& c) -> auto& { return c._photo.photoButton; })
        .FieldAt("_recording.parent", [](C& c) -> auto& { return c._recording.parent; })
        .FieldAt("_recording.recordingButton", [](C& c) -> auto& { return c._recording.recordingButton; })
        .FieldAt("_recording.recordingImage", [](C& c) -> auto& { return c._recording.recordingImage; })
        .FieldAt("_recording.recordingGageImage", [](C& c) -> auto& { return c._recording.recordingGageImage; })
        .FieldAt("_popup.popupAnim", [](C& c) -> auto& { return c._popup.popupAnim; })
        .FieldAt("_popup.cancelButton", [](C& c) -> auto& { return c._popup.cancelButton; })
        .FieldAt("_popup.enterButton_normal", [](C& c) -> auto& { return c._popup.enterButton_normal; })
        .FieldAt("_popup.enterButton_cm", [](C& c) -> auto& { return c._popup.enterButton_cm; })
        .FieldAt("_popup.description", [](C& c) -> auto& { return c._popup.description; })
        .FieldAt("_popup.textYes", [](C& c) -> auto& { return c._popup.textYes; })
        .FieldAt("_popup.textNo", [](C& c) -> auto& { return c._popup.textNo; })
        .Field("_sizeDropdown", &C::_sizeDropdown)
        .FieldAt("_hideAndSeekHUD.hudGroup", [](C& c) -> auto& { return c._hideAndSeekHUD.hudGroup; })
        .FieldAt("_hideAndSeekHUD.recordingGroup", [](C& c) -> auto& { return c._hideAndSeekHUD.recordingGroup; })
        .FieldAt("_hideAndSeekHUD.cameraChanger", [](C& c) -> auto& { return c._hideAndSeekHUD.cameraChanger; })
        .FieldAt("_hideAndSeekHUD.backImage", [](C& c) -> auto& { return c._hideAndSeekHUD.backImage; })
        .FieldAt("_hideAndSeekHUD.hideCameraHUDButton", [](C& c) -> auto& { return c._hideAndSeekHUD.hideCameraHUDButton; })
        .FieldAt("_hideAndSeekHUD.freeCameraGroup", [](C& c) -> auto& { return c._hideAndSeekHUD.freeCameraGroup; })
        .FieldAt("_hideAndSeekHUD.approachCameraAnim", [](C& c) -> auto& { return c._hideAndSeekHUD.approachCameraAnim; })
        .FieldAt("_hideAndSeekHUD.attentionAnim", [](C& c) -> auto& { return c._hideAndSeekHUD.attentionAnim; })
        .FieldAt("_hideAndSeekHUD.arrowLAnim", [](C& c) -> auto& { return c._hideAndSeekHUD.arrowLAnim; })
        .FieldAt("_hideAndSeekHUD.arrowRAnim", [](C& c) -> auto& { return c._hideAndSeekHUD.arrowRAnim; })
        .FieldAt("_hideAndSeekHUD.attentionRect", [](C& c) -> auto& { return c._hideAndSeekHUD.attentionRect; })
        .FieldAt("_hideAndSeekHUD.foundButton", [](C& c) -> auto& { return c._hideAndSeekHUD.foundButton; })
        .FieldAt("_hideAndSeekHUD.popup", [](C& c) -> auto& { return c._hideAndSeekHUD.popup; })
        .FieldAt("_hideAndSeekHUD.popupText", [](C& c) -> auto& { return c._hideAndSeekHUD.popupText; })
        .FieldAt("_hideAndSeekHUD.iconImage", [](C& c) -> auto& { return c._hideAndSeekHUD.iconImage; })
        .AssetField<engine::Texture>(
            "_hideAndSeekHUD.iconActiveTexture", [](C& c, std::shared_ptr<engine::Texture> t) { c._hideAndSeekHUD.iconActiveTexture = std::move(t); },
            [](const C& c) { return c._hideAndSeekHUD.iconActiveTexture; })
        .AssetField<engine::Texture>(
            "_hideAndSeekHUD.iconInactiveTexture", [](C& c, std::shared_ptr<engine::Texture> t) { c._hideAndSeekHUD.iconInactiveTexture = std::move(t); },
            [](const C& c) { return c._hideAndSeekHUD.iconInactiveTexture; })
        .FieldAt("_hideAndSeekHUD.camMoveGuide", [](C& c) -> auto& { return c._hideAndSeekHUD.camMoveGuide; })
        .Field("_hideAndSeekHUD.attentionOffset", [](C& c, const nlohmann::json& j) { c._hideAndSeekHUD.attentionOffset = j.get<float>(); })
        .Field("_hideAndSeekHUD.attentionOffsetDistance",
               [](C& c, const nlohmann::json& j) { c._hideAndSeekHUD.attentionOffsetDistance = j.get<float>(); });
}

}  // namespace Morvane
