/*
 * Drives one main camera through several view modes by moving it between parents: the pet rig, a
 * fixed camera, or none at all. ViewMode owns the machine and advances it each frame. The Exec
 * handlers take a press and choose the next state, or else pass drag and pinch input to the active
 * camera. The Init handlers set up camera, trackers, HUD group and title, and the Fin handlers
 * undo what would leak into the next mode.
 */
#include "room/camera/ViewModeFSM.h"

#include "content/text/TextData.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "room/MenuController.h"
#include "ui/PinchInOut.h"
#include "ui/SwipeInput.h"

namespace Morvane {

ViewModeFSM::ViewModeFSM(engine::Behaviour* parent, const std::vector<engine::GameObject*>& animals,
                         int firstTargetIndex, engine::Camera* camera, AnimalCameraController* animalCamera,
                         const std::vector<RoomCameraController*>& fixedCameras, std::function<void(int)> onFinished)
    : FSM(this),
      _parent(parent),
      _camera(camera),
      _firstTargetindex(firstTargetIndex),
      _animalCamera(animalCamera),
      _onFinished(std::move(onFinished)) {
    for (engine::GameObject* a : animals) _animals.emplace_back(a);
    for (RoomCameraController* c : fixedCameras) _fixedCameras.emplace_back(c);
}

std::vector<FSMHandler<ViewModeFSM>> ViewModeFSM::FSMHandlers() {
    using T = ViewModeFSM;
    return {FSM_HANDLER(T, InitAnimal), FSM_HANDLER(T, ExecAnimal), FSM_HANDLER(T, FinAnimal),
            FSM_HANDLER(T, InitFixed),  FSM_HANDLER(T, ExecFixed),  FSM_HANDLER(T, FinFixed),
            FSM_HANDLER(T, InitFree),   FSM_HANDLER(T, ExecFree),   FSM_HANDLER(T, FinFree),
            FSM_HANDLER(T, InitAuto),   FSM_HANDLER(T, ExecAuto),   FSM_HANDLER(T, FinAuto),
            FSM_HANDLER(T, InitFinish)};
}

int ViewModeFSM::TakePress() {
    // While a change is pending the press stays counted, so it is delayed rather than lost. A
    // count of 2 returns 1 and leaves 1 for a later frame; -3 returns -1 and leaves -2.
    if (NextStateInt() != StateInt() || GoNextCamera == 0) return 0;
    const int step = GoNextCamera > 0 ? 1 : -1;
    GoNextCamera -= step;
    return step;
}

engine::Transform* ViewModeFSM::FirstTarget() const {
    // The cast turns a negative index into a huge one, so the single comparison below rejects both
    // negative and too large values.
    const size_t i = static_cast<size_t>(_firstTargetindex);
    return i < _animals.size() && _animals[i] ? _animals[i]->transform() : nullptr;
}

void ViewModeFSM::SetTrackers(bool drag, bool pinch) {
    if (_swipe) _swipe->enabled(drag);
    if (_pinch) _pinch->enabled(pinch);
}

MenuController* ViewModeFSM::menuController() const { return _menuController.get(); }
void ViewModeFSM::menuController(MenuController* menu) { _menuController = menu; }

void ViewModeFSM::ShowGroup(engine::GameObject* group) {
    if (_menuController) _menuController->ShowCameraModeGroup(group);
}

void ViewModeFSM::ShowTitle(std::string title) {
    // The title is kept even without a menu, so Title() still answers.
    _title = std::move(title);
    if (_menuController && _menuController->_cameraTitle) _menuController->_cameraTitle->text(_title);
}

void ViewModeFSM::PutCameraOnRig() {
    if (!_camera || !_animalCamera) return;
    _camera->transform()->SetParent(_animalCamera->transform(), true);
    _animalCamera->ReTarget(FirstTarget());
}

// ---- Animal ----
void ViewModeFSM::InitAnimal() {
    // The camera is not put on the rig here. Coming from Fixed or Free, the Exec handler has
    // already called PutCameraOnRig, and Auto leaves the camera where it was.
    if (_animalCamera) {
        _animalCamera->enabled(true);
        _animalCamera->TrackValue(0.0f);
    }
    ShowGroup(_menuController ? _menuController->_cameraFrendsModeGroup.get() : nullptr);
    SetTrackers(true, true);
    ShowTitle(TextData::GetText("Camera_Animal"));
}

void ViewModeFSM::ExecAnimal() {
    const int press = TakePress();
    // Without fixed cameras the cycle skips to Free, because ShowFixed would index an empty list.
    if (press > 0 && !_fixedCameras.empty()) {
        _fixedCameraIndex = 0;
        Go(State::Fixed);
    } else if (press > 0) {
        Go(State::Free);
    } else if (press < 0) {
        Go(State::Auto);
    } else {
        FeedPetCamera(_animalCamera.get(), _swipe.get(), _pinch.get());
    }
}

void ViewModeFSM::FinAnimal() {
    if (_animalCamera) {
        // Clears the last input so that it does not carry over into the next use of the rig.
        _animalCamera->TrackValue(0.0f);
        _animalCamera->CameraRotateDelta = {0.0f, 0.0f};
    }
}

// ---- Fixed ----
void ViewModeFSM::ShowFixed(int index) {
    // Switching all of them off first leaves just the chosen one active. The index must lie within
    // the list and refer to a living camera, as it is used unchecked below.
    for (auto& c : _fixedCameras)
        if (c) c->gameObject()->SetActive(false);
    _fixedCameraIndex = index;
    RoomCameraController* cam = _fixedCameras[static_cast<size_t>(index)].get();
    cam->gameObject()->SetActive(true);
    if (_camera) _camera->transform()->SetParent(cam->transform(), false);
    // The title counts from 1, so index 0 is shown as 1.
    ShowTitle(TextData::Fill(TextData::GetText("Camera_Fix"), {std::to_string(index + 1)}));
}

void ViewModeFSM::InitFixed() {
    if (_animalCamera) _animalCamera->enabled(false);
    ShowFixed(_fixedCameraIndex);
    // Zeroing the local pose puts the main camera exactly on the fixed camera. ShowFixed does not
    // do this itself, so it has to happen on entry.
    if (_camera) _camera->transform()->SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    if (_pinch) {
        // The callbacks hold their own reference to the drag tracker instead of the machine. Drags
        // are off during a pinch, so the fingers that dolly the camera do not turn it too.
        engine::Ref<SwipeInput> swipe = _swipe;
        _pinch->OnStart = [swipe] { if (swipe) swipe->enabled(false); };
        _pinch->OnEnd = [swipe] { if (swipe) swipe->enabled(true); };
    }
    ShowGroup(_menuController ? _menuController->_cameraFixedModeGroup.get() : nullptr);
    SetTrackers(true, true);
}

void ViewModeFSM::ExecFixed() {
    const int press = TakePress();
    if (press > 0) {
        // With three cameras, next at index 0 or 1 shows the following one without a state change;
        // at index 2 it leaves for Free.
        if (_fixedCameraIndex < LastFixed()) ShowFixed(_fixedCameraIndex + 1);
        else {
            _fixedCameraIndex = 0;
            Go(State::Free);
        }
    } else if (press < 0) {
        if (_fixedCameraIndex > 0) ShowFixed(_fixedCameraIndex - 1);
        else {
            _fixedCameraIndex = LastFixed();
            // InitAnimal does not reparent the camera, so it must return to the rig before Animal
            // starts.
            PutCameraOnRig();
            if (_animalCamera) _animalCamera->TrackValue(0.0f);
            Go(State::Animal);
        }
    } else if (RoomCameraController* cam = _fixedCameras[static_cast<size_t>(_fixedCameraIndex)].get()) {
        cam->Exec(_swipe ? _swipe->Delta() : glm::vec2(0.0f), _pinch ? _pinch->Delta() : 0.0f,
                  engine::Time::deltaTime());
    }
}

void ViewModeFSM::FinFixed() {
    for (auto& c : _fixedCameras)
        if (c) c->gameObject()->SetActive(false);
}

// ---- Free ----
void ViewModeFSM::InitFree() {
    if (_animalCamera) _animalCamera->enabled(false);
    if (_camera) {
        _camera->transform()->SetParent(nullptr, true);
        _freeCamera = _camera->gameObject()->AddComponent<FreeCamera>();
        // Free starts from the same pose each time, which lies inside FreeCamera's default
        // position bounds.
        _camera->transform()->SetPositionAndRotation({0.0f, 0.3f, 0.0f}, glm::quat(1, 0, 0, 0));
    }
    ShowGroup(_menuController ? _menuController->_cameraFreeModeGroup.get() : nullptr);
    SetTrackers(true, false);
    ShowTitle(TextData::GetText("Camera_Free"));
}

void ViewModeFSM::ExecFree() {
    const int press = TakePress();
    if (press > 0) {
        PutCameraOnRig();
        Go(State::Auto);
    } else if (press < 0) {
        // With no fixed cameras this stores -1, which is not used as an index because the next
        // state is then Animal.
        _fixedCameraIndex = LastFixed();
        Go(_fixedCameras.empty() ? State::Animal : State::Fixed);
        if (_fixedCameras.empty()) PutCameraOnRig();
    } else if (_freeCamera) {
        _freeCamera->Exec(_swipe ? _swipe->Delta() : glm::vec2(0.0f), FreeCameraControlMode, engine::Time::deltaTime());
    }
}

void ViewModeFSM::FinFree() {
    // InitFree adds a new FreeCamera on each entry, so the old one has to go or they would pile up
    // on the camera object.
    if (_freeCamera) engine::Object::Destroy(_freeCamera.get());
    _freeCamera.reset();
}

// ---- Auto ----
void ViewModeFSM::InitAuto() {
    if (_animalCamera) _animalCamera->AutoMode(true);
    // Reuses the Animal setup, then overrides its group, trackers and title; those calls must
    // therefore come after it.
    InitAnimal();
    ShowGroup(nullptr);
    SetTrackers(false, false);
    ShowTitle(TextData::GetText("Camera_Auto"));
}

void ViewModeFSM::ExecAuto() {
    const int press = TakePress();
    if (press > 0) Go(State::Animal);
    else if (press < 0) Go(State::Free);
}

void ViewModeFSM::FinAuto() {
    if (_animalCamera) _animalCamera->AutoMode(false);
}

// ---- Finish ----
void ViewModeFSM::InitFinish() {
    // Fixed and Free disable the rig, so leaving from them aims it at the first target again and
    // reports that index. With a first target of 2, leaving from Free reports 2, while leaving
    // from Animal or Auto reports 0.
    int reported = 0;
    if (_animalCamera && !_animalCamera->enabled()) {
        PutCameraOnRig();
        _animalCamera->enabled(true);
        reported = _firstTargetindex;
    }
    SetTrackers(false, false);
    // The menu is copied to a local because the callback may tear down this machine; no member is
    // touched after the call.
    engine::Ref<MenuController> menu = _menuController;
    if (_onFinished) _onFinished(reported);
    if (!menu) return;
    if (menu->cameraInput) menu->cameraInput->SetActive(false);
    menu->HideCameraModeGroups();
}

void ViewMode::Init(const std::vector<engine::GameObject*>& animals, int firstTargetIndex, engine::Camera* camera,
                    AnimalCameraController* animalCamera, const std::vector<RoomCameraController*>& fixedCameras,
                    MenuController* menu, CameraCollider* cameraCollider, std::function<void(int)> onFinished) {
    (void)cameraCollider;
    // Calling Init again replaces the previous machine.
    _fsm = std::make_unique<ViewModeFSM>(this, animals, firstTargetIndex, camera, animalCamera, fixedCameras,
                                         std::move(onFinished));
    if (!menu) return;
    _fsm->_swipe = menu->GetSwipeInput();
    _fsm->_pinch = menu->GetTouchInput();
    menu->SetupChangeCameraButton(_fsm.get());
}

void ViewMode::Update() {
    if (_fsm) _fsm->Update();
}

}  // namespace Morvane
