#pragma once
// UserFileRecords: the in-memory records of the user file, block by block: the time block, the
// player record, the lifetime analytics counters and the purchase block. The user-data facade
// owns one; SaveData serialises it on the main thread and fills it from a loaded file.
#include "core/analytics/AnalyticsUserData.h"
#include "save/PurchaseSystemData.h"
#include "save/UserDataAccessor.h"
#include "save/UserExtraData.h"

namespace Morvane {

struct UserFileRecords {
    UserExtraData userExtraData;
    UserDataAccessor userData;
    AnalyticsUserDataAccessor analyticsUserData;
    PurchaseSystemDataAccessor purchaseSystemData;

    UserFileRecords() { Init(); }
    // A new game.
    void Init();
    // The record blocks in file order (after the header).
    std::vector<Bytes> GetBlocks() const;
};

}  // namespace Morvane
