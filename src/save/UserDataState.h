#pragma once
// The static state behind the UserData facade, shared by its source files only.
#include <optional>

#include "save/UserData.h"

namespace Morvane::detail {

struct UserDataState {
    UserFileRecords records;
    bool reserveAutoSave = false;
    bool lockSaveAsync = false;
    PointActionType playingAction = PointActionType::None;
    Bytes startTimeSnapShot;  // empty until KeepTimeSnapShot
    int32_t tutorialFlags = 0;  // tutorials started in this run
    TicketType gameRewardTicket = TicketType::House;
    std::optional<std::vector<AnimalColorSaveData>> firstAnimalColorLotteryResult;
};

UserDataState& UserDataStatic();

// The player record of the in-memory user file.
inline UserSaveData& PlayerRecord() { return UserDataStatic().records.userData.Data(); }

}  // namespace Morvane::detail
