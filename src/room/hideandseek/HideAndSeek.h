#pragma once
// Hide-and-seek, a sub-mode of the room: the room's pet hides (at a spot in a pose, or inside one
// of the room's small interiors), the player turns a free camera until the pet stays in the
// middle of the view for a second, moves the camera up to it, taps the found button, is
// rewarded, and may then orbit the pet and take photos and videos until leaving by the exit
// question.
//
// HideAndSeek is the component the room adds to "HideAndSeekController"; it ticks the machine
// HideAndSeekFSM, whose long work the HideAndSeekManager does. The rules: the game runs Start ->
// Load -> Hide -> Seek -> Approach -> Found -> Clear, each step requested by the previous
// phase's end, and leaves for Finish only through the exit question (or when it cannot go on: a
// storage shortage or no hiding place, each with its message); once Finish is requested no late
// phase end changes it, and onFinished runs exactly once.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "core/FSM.h"
#include "core/WaitingBehaviour.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "furniture/HidePoint.h"
#include "room/camera/FreeCamera.h"

namespace Morvane {

class AnimalCameraController;
class MenuController;
class HideAndSeekManager;
class HideAndSeekApproachCamera;

struct HideAndSeekParameter {
    std::vector<engine::GameObject*> animals;  // element 0 hides
    std::vector<int> animalIds;                // element 0 selects the pet record
    int roomId = 0;                            // selects the hiding-spot set
    int roomGrade = 0;                         // 0, 1, 2 (A, B, C)
    engine::Camera* camera = nullptr;
    AnimalCameraController* animalCamera = nullptr;
    MenuController* menu = nullptr;
    FreeCamera::CtrlMode initCtrlMode = FreeCamera::CtrlMode::Rotate;
    std::vector<HideAndSeekInteriorData> interiorDataList;
    std::function<void()> onFinished;
};

enum class HideAndSeekFSMState { Start = 0, Load = 1, Hide = 2, Seek = 3, Approach = 4, Found = 5, Clear = 6, Finish = 7 };

template <>
struct FSMStates<HideAndSeekFSMState> {
    static constexpr std::array Members{
        FSM_STATE(HideAndSeekFSMState, Start), FSM_STATE(HideAndSeekFSMState, Load),
        FSM_STATE(HideAndSeekFSMState, Hide),  FSM_STATE(HideAndSeekFSMState, Seek),
        FSM_STATE(HideAndSeekFSMState, Approach), FSM_STATE(HideAndSeekFSMState, Found),
        FSM_STATE(HideAndSeekFSMState, Clear), FSM_STATE(HideAndSeekFSMState, Finish)};
};

class HideAndSeekFSM : public FSM<HideAndSeekFSMState>, public std::enable_shared_from_this<HideAndSeekFSM> {
public:
    using State = HideAndSeekFSMState;
    static constexpr const char* kNoHidingPlaceText = "HideAndSeek_NoHidingPlace";

    explicit HideAndSeekFSM(const HideAndSeekParameter& parameter);
    ~HideAndSeekFSM();

    static std::vector<FSMHandler<HideAndSeekFSM>> FSMHandlers();

    FreeCamera::CtrlMode FreeCameraControlMode = FreeCamera::CtrlMode::Rotate;

    // The HUD's back button: the exit question.
    void ExitHideAndSeek();
    void OnYesNoDialog_Exit(const std::any& answer);
    // The HUD's found button.
    void FoundAnimal();

    State CurrentState() const { return static_cast<State>(StateInt()); }
    HideAndSeekManager* Manager() const { return _manager.get(); }
    engine::Camera* GameCamera() const { return _camera.get(); }
    FreeCamera* FreeCameraComponent() const { return _freeCamera.get(); }
    HideAndSeekApproachCamera* ApproachCamera() const { return _approachCamera.get(); }

    void InitStart();
    void ExecStart() {}
    void InitLoad();
    void ExecLoad() {}
    void InitHide();
    void ExecHide() {}
    void InitSeek();
    void ExecSeek();
    void FinSeek();
    void InitApproach();
    void ExecApproach();
    void FinApproach();
    void InitFound();
    void ExecFound() {}
    void FinFound();
    void InitClear();
    void ExecClear();
    void InitFinish();
    void ExecFinish() {}

private:
    void Go(State next);
    void EndWithMessage(const std::string& textId);
    void OnManagerLoaded(const std::shared_ptr<engine::TemplateAsset>& asset);
    std::string PetText(const char* textId) const;
    void SetPopupText(const char* textId) const;
    void PutCameraOnPetRig(engine::Transform* target);
    void Finished();

    engine::Ref<HideAndSeekManager> _manager;
    engine::Ref<engine::GameObject> _managerObject;
    engine::Ref<HideAndSeekApproachCamera> _approachCamera;
    engine::Ref<FreeCamera> _freeCamera;
    std::vector<engine::Ref<engine::GameObject>> _animals;
    std::vector<int> _animalIds;
    int _roomId = 0;
    int _roomGrade = 0;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<AnimalCameraController> _animalCamera;
    engine::Ref<MenuController> _menuController;
    std::vector<HideAndSeekInteriorData> _interiorDataList;
    std::function<void()> _onFinished;
    bool _finishRequested = false;
};

class HideAndSeek : public WaitingBehaviour {
public:
    static constexpr const char* kName = "HideAndSeek";

    void Init(const HideAndSeekParameter& parameter);
    void OnChangedFreeCameraCtrlMode(FreeCamera::CtrlMode mode);
    void OnExitHideAndSeek();
    void OnFoundHideAndSeek();

    HideAndSeekFSM* fsm() const { return _fsm.get(); }

protected:
    void Update() override;

private:
    std::shared_ptr<HideAndSeekFSM> _fsm;
};

}  // namespace Morvane
