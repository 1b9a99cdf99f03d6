// The sub-modes entered from Free. Each one, so far, ends at once: its host and feature are not
// routed into the room yet, so it hands straight back to Free with the menu reopened, keeping
// the protocol every sub-mode follows (its finish requests Free, whose entry checks run anew).
#include "room/MenuController.h"
#include "room/RoomFSM.h"

namespace Morvane {

void RoomFSM::ReturnToFree(bool reopenMenu) {
    if (reopenMenu && _mainMenu) _mainMenu->InitMenuWindow();
    Request(States::Free);
}

// The first stroking of the first visit ends in the closing message instead of Free.
void RoomFSM::InitTouchCommunication() {
    if (_tutorial2nd) Request(States::Tutorial2nd);
    else ReturnToFree();
}
void RoomFSM::InitMeal() { ReturnToFree(); }
void RoomFSM::InitWater() { ReturnToFree(); }
void RoomFSM::InitThrowToy() { ReturnToFree(); }
void RoomFSM::InitFeather() { ReturnToFree(); }
void RoomFSM::InitShopping() { ReturnToFree(); }
void RoomFSM::InitTraning() { ReturnToFree(); }
void RoomFSM::InitHotel() { ReturnToFree(); }
void RoomFSM::InitFosterParent() { ReturnToFree(); }
// Declining counts as an offer made: the next one waits for the interval again.
void RoomFSM::InitConfirmHideAndSeek() {
    UserData::GetUserData().HideAndSeekTime(engine::Clock::LocalNow());
    ReturnToFree();
}
void RoomFSM::FinConfirmHideAndSeek() {}
void RoomFSM::InitHideAndSeek() { ReturnToFree(); }
void RoomFSM::FinHideAndSeek() {}
void RoomFSM::InitHouse() { ReturnToFree(); }
void RoomFSM::InitAnimal() { ReturnToFree(); }
void RoomFSM::InitCamera() { ReturnToFree(); }

}  // namespace Morvane
