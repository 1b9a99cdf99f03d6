#pragma once
// RoomController: the home room's controller, added by the room switch to the object
// "RoomController". When it starts it creates the room's state machine (RoomFSM), which takes
// the scene argument, builds the room and reports the scene ready; it ticks the machine every
// frame and tears it down when destroyed.
#include <memory>

#include "scene/RoomSceneArg.h"
#include "scene/SceneController.h"

namespace Morvane {

class RoomFSM;

class RoomController : public SceneController {
public:
    static constexpr const char* kName = "RoomController";
    using SceneArg = RoomSceneArg;
    static void Register();

    ~RoomController() override;

    RoomFSM* Fsm() const { return _fsm.get(); }
    // The argument the machine took when it was set up.
    const SceneArg& Arg() const { return _arg; }
    void Arg(const SceneArg& arg) { _arg = arg; }
    // The scene is built: Scene_OnFinishedLoading (and, from the title, the wait for its logo).
    void ReportReady(bool fromTitle) { ReadyThenBegin(fromTitle); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<RoomFSM> _fsm;
    SceneArg _arg;
};

}  // namespace Morvane
