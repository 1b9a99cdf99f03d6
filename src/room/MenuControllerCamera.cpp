// The menu's camera-mode HUD: the camera change buttons, the free-camera toggles and panels,
// the hide button and the way back.
#include "core/AnimationUtil.h"
#include "core/sound/Audio.h"
#include "room/MenuController.h"
#include "room/camera/ViewModeFSM.h"

namespace Morvane {

namespace {

using Fade = AnimationUtil::FadeAnimStates;

}  // namespace

// Binds the camera controls to one view-mode machine. It can run again for another machine,
// because the listeners of the earlier binding are removed before new ones are added. A null
// machine returns at once and leaves the earlier bindings as they are.
void MenuController::SetupChangeCameraButton(ViewModeFSM* fsm) {
    if (!fsm) return;
    // The machine lives as long as its behaviour; every action checks that first.
    engine::Ref<engine::Behaviour> owner(fsm->parent());
    engine::Ref<MenuController> self(this);
    // Kept until OnCameraBackButton takes and runs it. The raw fsm pointer is only followed while
    // owner still refers to a live behaviour.
    onExitCamera = [owner, fsm] {
        if (owner) fsm->Exit();
    };
    fsm->menuController(this);
    fsm->FreeCameraControlMode = FreeCamera::CtrlMode::Rotate;
    const std::pair<engine::Toggle*, FreeCamera::CtrlMode> toggles[] = {
        {_freeCamRotateToggle.get(), FreeCamera::CtrlMode::Rotate},
        {_freeCamTrackToggle.get(), FreeCamera::CtrlMode::TrackMove},
        {_freeCamVerticalToggle.get(), FreeCamera::CtrlMode::VerticalMove}};
    // Listeners must go before isOn(true) below, or one from an earlier binding could react to the
    // change and write to its own machine. With no listener attached, the starting mode and its
    // panel have to be set directly.
    for (const auto& [toggle, mode] : toggles)
        if (toggle) toggle->onValueChanged.RemoveAllListeners();
    if (_freeCamRotateToggle) _freeCamRotateToggle->isOn(true);
    SetFreeCamNavigation(FreeCamera::CtrlMode::Rotate);

    // Makes the click handler for one direction. The step is added to GoNextCamera, not assigned,
    // so clicks made before the counter is next read combine: next twice gives +2, previous then
    // next gives 0.
    auto step = [self, owner, fsm](int move) {
        return [self, owner, fsm, move] {
            if (!self || !owner || !self->CameraHudUsable()) return;
            const auto& se = Audio::SystemSE();
            Audio::PlaySE(move < 0 ? se.back : se.next);
            fsm->GoNextCamera += move;
        };
    };
    for (const auto& [button, move] : {std::pair{_prevCamChangeButton.get(), -1}, std::pair{_nextCamChangeButton.get(), 1}}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(step(move));
    }
    for (const auto& [toggle, mode] : toggles) {
        if (!toggle) continue;
        // mode = mode copies the value into the closure, since C++17 does not allow a structured
        // binding to be captured by name.
        toggle->onValueChanged.AddListener([self, owner, fsm, mode = mode](bool on) {
            // The toggle being switched off reports too; only the one switched on chooses the
            // mode.
            if (!on || !self || !owner) return;
            fsm->FreeCameraControlMode = mode;
            self->SetFreeCamNavigation(mode);
        });
    }
}

void MenuController::SetupCaptureMenu() {
    _captureMenu = GetComponent<CaptureMenu>();
    if (!_captureMenu) return;
    engine::Ref<MenuController> self(this);
    // Wraps an action so that it does nothing once this menu is gone, as the capture menu keeps
    // these callbacks.
    auto call = [self](auto action) {
        return [self, action] {
            if (self) action(*self);
        };
    };
    CaptureMenu::MenuParts& parts = _captureMenu->_menu;
    parts.cameraBackButton = _cameraBackButton;
    parts.friendsModeGroup = _cameraFrendsModeGroup;
    parts.fixedModeGroup = _cameraFixedModeGroup;
    parts.freeModeGroup = _cameraFreeModeGroup;
    parts.rotateToggle = _freeCamRotateToggle;
    parts.trackToggle = _freeCamTrackToggle;
    parts.verticalToggle = _freeCamVerticalToggle;
    parts.setFreeCamNavigation = [self](FreeCamera::CtrlMode mode) {
        if (self) self->SetFreeCamNavigation(mode);
    };
    parts.enterHideAndSeek = call([](MenuController& m) { m.ChangeMenuState(MenuState::HideAndSeek); });
    parts.returnToParent = call([](MenuController& m) { m.ChangeMenuState(MenuState::Parent); });
    parts.cameraBack = call([](MenuController& m) { m.OnCameraBackButton(); });
    parts.cameraBackKey = CameraBackHandler();
}

// A panel's position in the list must equal the numeric value of its mode. Empty entries are
// skipped, and a mode beyond the end of the list switches every panel off.
void MenuController::SetFreeCamNavigation(FreeCamera::CtrlMode mode) {
    for (int i = 0; i < static_cast<int>(_freeCamNavigation.size()); ++i)
        if (auto& panel = _freeCamNavigation[static_cast<size_t>(i)]) panel->SetActive(i == static_cast<int>(mode));
}

void MenuController::OnCameraBackButton() {
    AndroidBackKey::AndroidBackKeyEvent -= CameraBackHandler();
    if (!CameraHudUsable()) return;
    ChangeMenuState(MenuState::Parent);
    Audio::PlaySE(Audio::SystemSE().cancel);
    // Taken out of the member before the call, so the exit action runs once per setup. A
    // moved-from std::function has an unspecified value, hence the explicit reset.
    std::function<void()> exit = std::move(onExitCamera);
    onExitCamera = nullptr;
    if (exit) exit();
}

void MenuController::OnHideCameraButton() {
    if (_state != MenuState::Camera && _state != MenuState::HideAndSeek) return;
    // CameraHudUsable reads this flag, so hiding the HUD also makes the camera change buttons
    // ignore clicks.
    isDisplay = !isDisplay;
    if (_cameraHideButton)
        if (auto* anim = _cameraHideButton->gameObject()->GetComponent<engine::Animator>()) anim->SetBool("Display", isDisplay);
    if (isDisplay) {
        AnimationUtil::ChangeFadeAnim(_cameraHideGroup.get(), Fade::FadeIn);
        // A video under way holds the way back until it ends, which gives it back itself.
        if (!_captureMenu || !_captureMenu->_recording.isRecording) AndroidBackKey::AndroidBackKeyEvent += CameraBackHandler();
    } else {
        AnimationUtil::ChangeFadeAnim(_cameraHideGroup.get(), Fade::FadeOut);
        AndroidBackKey::AndroidBackKeyEvent -= CameraBackHandler();
    }
}

// Null entries are skipped, so a null group matches none and all three fade out.
void MenuController::ShowCameraModeGroup(engine::GameObject* group) {
    for (const auto& g : {_cameraFrendsModeGroup, _cameraFixedModeGroup, _cameraFreeModeGroup})
        if (g) AnimationUtil::ChangeFadeAnim(g.get(), g.get() == group ? Fade::FadeIn : Fade::FadeOut);
}

}  // namespace Morvane
