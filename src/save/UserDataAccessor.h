#pragma once
// UserDataAccessor: owns the player record in memory and applies the rules that belong to the
// record itself: money, tickets, catnip powder and player exp with their caps, flag sets, the
// birthday and the date-time fields. Each Add reserves an auto-save, counts the real gain (new
// minus old value) for the achievements and analytics, raises the money display event for money
// and tickets, and returns that gain.
#include <utility>

#include "engine/Clock.h"
#include "save/UserSaveData.h"

namespace Morvane {

class UserDataAccessor : public SaveDataAccessor<UserSaveData> {
public:
    UserDataAccessor() = default;  // a new-game record

    // The room at activeRoomId, null when there is none.
    RoomDataAccessorPtr GetActiveRoom() const;
    std::vector<AnimalDataAccessorPtr>& AnimalDatas() { return _data.animalDatas; }
    std::vector<RoomDataAccessorPtr>& GetRoomDatas() { return _data.roomDatas; }
    PurchaseUserSaveDataAccessor& GetPurcahseUserSaveDataAccessor() { return _data.purcahseUserSaveData; }

    int AddPoint(int add);                    // capped at POINT_MAX_CNT
    int AddTicket(int ticketIndex, int add);  // capped at TICKET_MAX_CNT; 0 for a bad index
    int AddCatPowder(int add);                // capped at CAT_POWDER_MAX_CNT
    int AddPlayerPoint(int value);            // playerTargetExp, capped at PLAYER_POINT_MAX_CNT
    // Every pet's AR action count from its level.
    void ResetAnimalARactionCount();

    bool IsOnEventFlag(int32_t flags) const { return (_data.eventFlags & flags) != 0; }
    void AddEventFlag(int32_t flags) { _data.eventFlags |= flags; }
    void ClearEventFlag(int32_t flags) { _data.eventFlags &= ~flags; }
    void AddReleaseContent(int32_t flags) { _data.contentReleaseFlag |= flags; }
    bool IsReleasedContent(int32_t flags) const { return (_data.contentReleaseFlag & flags) != 0; }
    bool IsReleaseContentNotifyYet(int32_t flags) const {
        return (_data.contentReleaseFlag & ~_data.contentReleaseNotifyFlag & flags) != 0;
    }
    void AddReleaseContentNotify(int32_t flags) { _data.contentReleaseNotifyFlag |= flags; }

    void SetBirthDay(std::pair<int, int> yearMonth);
    std::pair<int, int> GetBirthDay() const;

    engine::TimePoint PlayerExpFromADLimitTime() const;
    void PlayerExpFromADLimitTime(engine::TimePoint value);
    engine::TimePoint HideAndSeekTime() const;
    void HideAndSeekTime(engine::TimePoint value);
};

}  // namespace Morvane
