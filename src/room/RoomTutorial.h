#pragma once
// The first visit's room messages (RoomTutorial on the object "Tutorial", running
// RoomTutorialFSM: the first message, a pause of 3 s while the pet moves, the second message,
// then the finish callback) and RoomReturn, the button that brings the player back to the room
// from other screens (one switch, however often it is pressed).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/FSM.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Morvane {

enum class RoomTutorialFSMState : int { Msg1st = 0, DogMotion = 1, Msg2nd = 2, Finish = 3 };
template <>
struct FSMStates<RoomTutorialFSMState> {
    static constexpr std::array Members{FSM_STATE(RoomTutorialFSMState, Msg1st), FSM_STATE(RoomTutorialFSMState, DogMotion),
                                        FSM_STATE(RoomTutorialFSMState, Msg2nd), FSM_STATE(RoomTutorialFSMState, Finish)};
};

class RoomTutorialFSM : public FSM<RoomTutorialFSMState> {
public:
    using State = RoomTutorialFSMState;
    static constexpr float MOTION_SECONDS = 3.0f;

    RoomTutorialFSM(std::string animal_name, std::function<void()> on_finished);
    void Terminate();

    void InitMsg1st();
    void ExecDogMotion();
    void InitMsg2nd();
    void InitFinish();
    static std::array<FSMHandler<RoomTutorialFSM>, 4> FSMHandlers() {
        return {FSM_HANDLER(RoomTutorialFSM, InitMsg1st), FSM_HANDLER(RoomTutorialFSM, ExecDogMotion),
                FSM_HANDLER(RoomTutorialFSM, InitMsg2nd), FSM_HANDLER(RoomTutorialFSM, InitFinish)};
    }

private:
    void ShowMessage(const char* objectName, int type, State next);

    std::function<void()> _onFinished;
    engine::Ref<engine::GameObject> _obj;
    std::vector<std::string> _msgArgs;
    std::shared_ptr<RoomTutorialFSM*> _self = std::make_shared<RoomTutorialFSM*>(this);
};

class RoomTutorial : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "Tutorial";

    void AnimalName(std::string name) { _animalName = std::move(name); }
    void OnFinished(std::function<void()> on_finished) { _onFinished = std::move(on_finished); }
    RoomTutorialFSM* Machine() const { return _fsm.get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<RoomTutorialFSM> _fsm;
    std::string _animalName;
    std::function<void()> _onFinished;
};

class RoomReturn : public engine::Behaviour {
public:
    bool isLock = false;

    void returnRoom();
    static void RegisterType();

protected:
    void Start() override;
};

}  // namespace Morvane
