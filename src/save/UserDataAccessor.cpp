#include "save/UserDataAccessor.h"

#include <algorithm>

#include "core/EventNotifier.h"
#include "core/analytics/AnalyticsUtility.h"
#include "save/AndroidTime.h"
#include "save/UserData.h"
#include "shop/CreateAddMoney.h"

namespace Morvane {
namespace {

int AddCapped(int32_t& value, int add, int cap) {
    int old = value;
    value = static_cast<int32_t>(std::min<int64_t>(int64_t{value} + add, cap));
    return value - old;
}

}  // namespace

RoomDataAccessorPtr UserDataAccessor::GetActiveRoom() const {
    const auto& rooms = _data.roomDatas;
    if (_data.activeRoomId < 0 || _data.activeRoomId >= static_cast<int>(rooms.size())) return nullptr;
    return rooms[static_cast<size_t>(_data.activeRoomId)];
}

int UserDataAccessor::AddPoint(int add) {
    add = std::max(add, 0);
    int gain = AddCapped(_data.point, add, POINT_MAX_CNT);
    EventNotifier::Notify(EventNotifier::Type::UI_DispAddPoint, CreateAddMoney::PointInfo(add, false, -1));
    UserData::ReserveAutoSave();
    UserData::AddAchievementCount(AchievementType::Point, gain);
    if (gain > 0) {
        AnalyticsUtility::EventUserInfoPointObtain(static_cast<uint32_t>(gain));
        UserData::AnalyticsUserData().AddPointGet(static_cast<uint32_t>(gain));
    }
    return gain;
}

int UserDataAccessor::AddTicket(int ticketIndex, int add) {
    if (ticketIndex < 0 || ticketIndex >= static_cast<int>(_data.tickets.size())) return 0;
    int gain = AddCapped(_data.tickets[static_cast<size_t>(ticketIndex)], add, TICKET_MAX_CNT);
    if (gain > 0) {
        auto type = static_cast<TicketType>(ticketIndex);
        AnalyticsUtility::EventUserInfoTicketObtain(type, static_cast<uint32_t>(gain));
        UserData::AnalyticsUserData().AddTicketGet(type, static_cast<uint32_t>(gain));
    }
    UserData::ReserveAutoSave();
    EventNotifier::Notify(EventNotifier::Type::UI_DispAddPoint, CreateAddMoney::PointInfo(add, true, ticketIndex));
    return gain;
}

int UserDataAccessor::AddCatPowder(int add) {
    int gain = AddCapped(_data.catPowder, add, CAT_POWDER_MAX_CNT);
    if (gain > 0) {
        AnalyticsUtility::EventUserInfoCatPowderObtain(static_cast<uint32_t>(gain));
        UserData::AnalyticsUserData().AddCatPowderGet(static_cast<uint32_t>(gain));
    }
    UserData::ReserveAutoSave();
    return gain;
}

int UserDataAccessor::AddPlayerPoint(int value) {
    int gain = AddCapped(_data.playerTargetExp, value, PLAYER_POINT_MAX_CNT);
    if (gain > 0) UserData::ReserveAutoSave();
    return gain;
}

void UserDataAccessor::ResetAnimalARactionCount() {
    for (const auto& pet : _data.animalDatas)
        if (pet) pet->ResetARactionCount();
}

void UserDataAccessor::SetBirthDay(std::pair<int, int> yearMonth) {
    _data.birtyData = (yearMonth.first << 16) | yearMonth.second;
}

std::pair<int, int> UserDataAccessor::GetBirthDay() const {
    return {_data.birtyData >> 16, _data.birtyData & 0xFFFF};
}

engine::TimePoint UserDataAccessor::PlayerExpFromADLimitTime() const {
    return Brellin::Android::Time::FromTicks(_data.getPlayerExpFromADLimitTime);
}

void UserDataAccessor::PlayerExpFromADLimitTime(engine::TimePoint value) {
    _data.getPlayerExpFromADLimitTime = Brellin::Android::Time::ToTicks(value);
}

engine::TimePoint UserDataAccessor::HideAndSeekTime() const {
    return Brellin::Android::Time::FromTicks(_data.hideAndSeekTime);
}

void UserDataAccessor::HideAndSeekTime(engine::TimePoint value) {
    _data.hideAndSeekTime = Brellin::Android::Time::ToTicks(value);
}

}  // namespace Morvane
