#include "save/UserDataAccessor.h"

#include <algorithm>

#include "save/AndroidTime.h"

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

int UserDataAccessor::AddPoint(int add) { return AddCapped(_data.point, std::max(add, 0), POINT_MAX_CNT); }

int UserDataAccessor::AddTicket(int ticketIndex, int add) {
    if (ticketIndex < 0 || ticketIndex >= static_cast<int>(_data.tickets.size())) return 0;
    return AddCapped(_data.tickets[static_cast<size_t>(ticketIndex)], add, TICKET_MAX_CNT);
}

int UserDataAccessor::AddCatPowder(int add) { return AddCapped(_data.catPowder, add, CAT_POWDER_MAX_CNT); }

int UserDataAccessor::AddPlayerPoint(int value) {
    return AddCapped(_data.playerTargetExp, value, PLAYER_POINT_MAX_CNT);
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
