#pragma once
// The room's camera view mode: a fixed cycle of cameras. Next goes Animal (pet-follow rig) ->
// each fixed room camera in turn -> Free -> Auto (the rig turning by itself) -> Animal; previous
// goes the other way. Presses are counted in GoNextCamera and taken one per frame, and only
// when no state change is already pending.
#include <functional>
#include <string>
#include <vector>

#include "core/FSM.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "pet/camera/AnimalCameraController.h"
#include "room/camera/FreeCamera.h"
#include "room/camera/RoomCameraController.h"

namespace Morvane {

class SwipeInput;
class PinchInOut;
class MenuController;
class CameraCollider;

enum class ViewModeState { Animal = 0, Fixed = 1, Auto = 2, Free = 3, Finish = 4 };

template <>
struct FSMStates<ViewModeState> {
    static constexpr std::array Members{FSM_STATE(ViewModeState, Animal), FSM_STATE(ViewModeState, Fixed),
                                        FSM_STATE(ViewModeState, Auto), FSM_STATE(ViewModeState, Free),
                                        FSM_STATE(ViewModeState, Finish)};
};

class ViewModeFSM : public FSM<ViewModeState> {
public:
    using State = ViewModeState;

    ViewModeFSM(engine::Behaviour* parent, const std::vector<engine::GameObject*>& animals, int firstTargetIndex,
                engine::Camera* camera, AnimalCameraController* animalCamera,
                const std::vector<RoomCameraController*>& fixedCameras, std::function<void(int)> onFinished);

    static std::vector<FSMHandler<ViewModeFSM>> FSMHandlers();

    FreeCamera::CtrlMode FreeCameraControlMode = FreeCamera::CtrlMode::Rotate;
    int GoNextCamera = 0;
    // The camera input area's trackers.
    engine::Ref<SwipeInput> _swipe;
    engine::Ref<PinchInOut> _pinch;

    State CurrentState() const { return static_cast<State>(StateInt()); }
    int FixedCameraIndex() const { return _fixedCameraIndex; }
    // The camera title the HUD shows.
    const std::string& Title() const { return _title; }
    // Back from the HUD: ends the mode.
    void Exit() { NextStateInt(static_cast<int>(State::Finish)); }
    engine::Behaviour* parent() const { return _parent.get(); }
    // The menu whose camera HUD shows the mode: its mode groups, title and camera input area.
    MenuController* menuController() const;
    void menuController(MenuController* menu);

    void InitAnimal();
    void ExecAnimal();
    void FinAnimal();
    void InitFixed();
    void ExecFixed();
    void FinFixed();
    void InitFree();
    void ExecFree();
    void FinFree();
    void InitAuto();
    void ExecAuto();
    void FinAuto();
    void InitFinish();

private:
    // Takes one pending press when no change is pending; +1 or -1, else 0.
    int TakePress();
    void Go(State next) { NextStateInt(static_cast<int>(next)); }
    void ShowFixed(int index);
    void PutCameraOnRig();
    void SetTrackers(bool drag, bool pinch);
    void ShowGroup(engine::GameObject* group);
    void ShowTitle(std::string title);
    int LastFixed() const { return static_cast<int>(_fixedCameras.size()) - 1; }
    engine::Transform* FirstTarget() const;

    engine::Ref<engine::Behaviour> _parent;
    engine::Ref<engine::Camera> _camera;
    std::vector<engine::Ref<engine::GameObject>> _animals;
    int _firstTargetindex = 0;
    engine::Ref<AnimalCameraController> _animalCamera;
    std::vector<engine::Ref<RoomCameraController>> _fixedCameras;
    int _fixedCameraIndex = 0;
    std::function<void(int)> _onFinished;
    engine::Ref<MenuController> _menuController;
    engine::Ref<FreeCamera> _freeCamera;
    std::string _title;
};

// The behaviour on "ViewControl" that owns and advances the machine.
class ViewMode : public engine::Behaviour {
public:
    // The machine runs on the menu's camera input area and binds the menu's camera HUD (a null
    // menu: no HUD, trackers set by the caller). The collider is not used.
    void Init(const std::vector<engine::GameObject*>& animals, int firstTargetIndex, engine::Camera* camera,
              AnimalCameraController* animalCamera, const std::vector<RoomCameraController*>& fixedCameras,
              MenuController* menu, CameraCollider* cameraCollider, std::function<void(int)> onFinished);
    ViewModeFSM* fsm() const { return _fsm.get(); }

protected:
    void Update() override;

private:
    std::unique_ptr<ViewModeFSM> _fsm;
};

}  // namespace Morvane
