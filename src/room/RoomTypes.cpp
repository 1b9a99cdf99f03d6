/*
 * Registers the room's component types in one call. Two are described here directly and the others
 * through their own registration functions, so a new field on one of those belongs there.
 */
#include "room/RoomTypes.h"

#include "engine/ComponentRegistry.h"
#include "ar/Recording.h"
#include "room/camera/RoomCameraController.h"
#include "room/camera/Whistle.h"
#include "room/decoration/RoomEditorTypes.h"
#include "room/hud/CaptureMenu.h"
#include "room/hud/PetInfoManager.h"
#include "room/hideandseek/HideAndSeekManager.h"

namespace Morvane {

void RegisterRoomTypes() {
    using engine::ComponentRegistry;
    // The string keys are separate from the member pointers: renaming a member can leave its key
    // as it is, while a changed key no longer matches data that uses the old one.
    ComponentRegistry::Register<RoomCameraController>("RoomCameraController")
        .Field("_parent", &RoomCameraController::_parent)
        .Field("_dollyDistance", &RoomCameraController::_dollyDistance)
        .Field("_yawMin", &RoomCameraController::_yawMin)
        .Field("_yawMax", &RoomCameraController::_yawMax)
        .Field("_pitchMin", &RoomCameraController::_pitchMin)
        .Field("_pitchMax", &RoomCameraController::_pitchMax)
        .Field("_moveSpeed", &RoomCameraController::_moveSpeed)
        .Field("_rotationSpeed", &RoomCameraController::_rotationSpeed);
    ComponentRegistry::Register<Whistle>("Whistle");
    PetInfoManager::RegisterType();
    CaptureMenu::RegisterType();
    RecordingController::RegisterTypes();
    HideAndSeekManager::RegisterType();
    RegisterRoomEditorTypes();
}

}  // namespace Morvane
