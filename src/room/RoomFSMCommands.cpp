// The main menu as the room machine drives it: its instance from the loaded template and the
// handlers of its command events. So far a command decided in Free only reopens the menu: the
// commands' sub-modes and outings are not routed yet. (The menu's hide ends in its current
// command's event too; one that arrives while a notice holds the room leaves the menu hidden.)
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "room/MenuController.h"
#include "room/RoomFSM.h"

namespace Morvane {

void RoomFSM::CreateMainMenuUI() {
    if (!_mainUiTemplate) {
        engine::Log::Warning("RoomFSM: no main menu template; the room runs without its menu");
        return;
    }
    _mainUi = engine::ObjectTree::Instantiate(*_mainUiTemplate);
    _mainMenu = _mainUi ? _mainUi->GetComponentInChildren<MenuController>(true) : nullptr;
    if (!_mainMenu) return;
    _mainMenu->InitPetInfo(_animalCnt);
    _mainMenu->InitMenuWindow();
    SetMainMenuFlags();
    if (_tutorial) _mainMenu->StartTutorial();
    _mainMenu->UpdateAnimalStatus();
}

void RoomFSM::SetMainMenuFlags() {}

void RoomFSM::ReopenMenuInFree() {
    if (_mainMenu && CurrentState() == States::Free && RequestedState() == States::Free) _mainMenu->InitMenuWindow();
}

void RoomFSM::OnOutCommCommandWindow(const std::any&) { ReopenMenuInFree(); }
void RoomFSM::OnGoOutCommandWindow(const std::any&) { ReopenMenuInFree(); }
void RoomFSM::OnOutShopCommandWindow(const std::any&) { ReopenMenuInFree(); }
void RoomFSM::OnOutPetSetCommandWindow(const std::any&) { ReopenMenuInFree(); }
void RoomFSM::OnOutHouseSetCommandWindow(const std::any&) { ReopenMenuInFree(); }
void RoomFSM::UI_OnPressedSaveButton(const std::any&) { ReopenMenuInFree(); }
void RoomFSM::UI_OnPressedCallButton(const std::any&) {}
void RoomFSM::UI_OnPressedViewModeButton(const std::any&) { Request(States::Camera); }

}  // namespace Morvane
