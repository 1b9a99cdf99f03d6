/*
 * Pairs a save lock it has taken with one release, and builds separate records from the in-room
 * pets' data.
 */
#include "debug/TestSceneSaveGuard.h"

#include <memory>

#include "save/UserData.h"

namespace Morvane {

void TestSceneSaveGuard::Lock() {
    if (_locked || UserData::IsLockSave()) return;
    UserData::LockSave();
    _locked = true;
}

void TestSceneSaveGuard::Unlock() {
    if (_locked) UserData::UnlockSave();
    _locked = false;
}

std::vector<AnimalDataAccessorPtr> TestSceneSaveGuard::CopyInRoomRecords() {
    std::vector<AnimalDataAccessorPtr> copies;
    // A missing record still adds an entry, so positions match the id list.
    for (int id : UserData::GetInRoomAnimalIds()) {
        AnimalDataAccessorPtr live = UserData::GetAnimalData(id);
        copies.push_back(live ? std::make_shared<AnimalDataAccessor>(live->Data()) : nullptr);
    }
    return copies;
}

}  // namespace Morvane
