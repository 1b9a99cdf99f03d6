#include "room/MenuController.h"

#include "engine/ComponentRegistry.h"
#include "save/UserData.h"

namespace Morvane {

void MenuController::RegisterType() {
    engine::ComponentRegistry::Register<MenuController>("MenuController").Field("cameraInput", &MenuController::cameraInput);
}

void MenuController::Awake() {
    if (!cameraInput) return;
    _swipeInput = cameraInput->GetComponent<SwipeInput>();
    _touchInput = cameraInput->GetComponent<PinchInOut>();
}

void MenuController::InitMenuWindow() {
    gameObject()->SetActive(true);
    UserData::DoReserveAutoSave();
}

void MenuController::Hide() { gameObject()->SetActive(false); }

}  // namespace Morvane
