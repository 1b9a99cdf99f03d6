/*
 * Resets the four record blocks to their new-game state and serialises them in a fixed order:
 * time, player, analytics, purchase.
 */
#include "save/UserFileRecords.h"

namespace Morvane {

void UserFileRecords::Init() {
    userExtraData.Init();
    userData = UserDataAccessor();
    analyticsUserData = AnalyticsUserDataAccessor();
    purchaseSystemData = PurchaseSystemDataAccessor();
}

std::vector<Bytes> UserFileRecords::GetBlocks() const {
    return {userExtraData.GetBytes(), userData.GetBytes(), analyticsUserData.GetBytes(),
            purchaseSystemData.GetBytes()};
}

}  // namespace Morvane
