#pragma once
// What keeps a test scene away from the player's files: while a test component lives it holds
// saving locked (unless something else had locked it first, which then stays as it was), and the
// pet traits it tries go into copies of the in-room pets' records, never into the live ones.
#include <vector>

#include "save/AnimalDataAccessor.h"

namespace Morvane {

class TestSceneSaveGuard {
public:
    void Lock();
    // Gives the lock back when this guard took it.
    void Unlock();
    bool Locked() const { return _locked; }

    // Copies of the records of the in-room pets, in their order (null where an id has no record).
    static std::vector<AnimalDataAccessorPtr> CopyInRoomRecords();

private:
    bool _locked = false;
};

}  // namespace Morvane
