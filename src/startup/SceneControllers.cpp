/*
 * Makes the controllers known to the component registry and must run before a scene asks for one
 * by name.
 */
#include "startup/SceneControllers.h"

#include "ar/ARSceneScript.h"
#include "disc/FlyingDiskController.h"
#include "kennel/KennelController.h"
#include "room/RoomController.h"
#include "room/RoomFSM.h"
#include "startup/AppSystem.h"
#include "walk/WalkwayController.h"

namespace Morvane {

void RegisterSceneControllers() {
    RoomController::Register();
    // A hook, not a registration: the room's state machine is handed an AppSystem function to
    // call.
    RoomFSM::requestReview = &AppSystem::RequestReview;
    KennelController::Register();
    FlyingDiskController::Register();
    FlyingDiskGameController::Register();
    WalkwayController::Register();
    ARSceneScript::Register();
}

}  // namespace Morvane
