/*
 * Passes the component's start, update and destroy calls on to one RoomFSM and registers the
 * room's component types.
 */
#include "room/RoomController.h"

#include "engine/ComponentRegistry.h"
#include "room/MenuController.h"
#include "room/RoomFSM.h"
#include "room/RoomScene.h"
#include "room/RoomTutorial.h"

namespace Morvane {

void RoomController::Register() {
    engine::ComponentRegistry::Register<RoomController>(kName);
    MenuController::RegisterType();
    RoomReturn::RegisterType();
    RegisterRoomSceneTypes();
}

// Defined here, where RoomFSM is a complete type, because unique_ptr needs that to delete it.
RoomController::~RoomController() = default;

void RoomController::Start() {
    _fsm = std::make_unique<RoomFSM>();
    _fsm->Init(this);
}

void RoomController::Update() {
    if (_fsm) _fsm->Update();
}

void RoomController::OnDestroy() {
    if (_fsm) _fsm->Terminate();
}

}  // namespace Morvane
