/*
 * Applies changes to the player record in memory and passes their outcome on. Money, tickets,
 * catnip powder and player exp go through one capped addition, which writes the new value and
 * hands back the real difference. For the first three that difference also feeds the analytics,
 * while the display event carries the amount asked for. The birthday and the date-times are stored
 * as plain integers and converted at each access. No file is written here: the Add methods at most
 * reserve an auto-save, which UserData carries out later.
 */
#include "save/UserDataAccessor.h"

#include <algorithm>

#include "core/EventNotifier.h"
#include "core/analytics/AnalyticsUtility.h"
#include "save/AndroidTime.h"
#include "save/UserData.h"
#include "core/CreateAddMoney.h"

namespace Morvane {
namespace {

// The sum is made in 64 bits, so a value near the int32 limit cannot overflow before the cap cuts
// it. With value 990, add 20 and cap 1000 it stores 1000 and returns 10. Only the upper end is
// limited; a negative add passes through as a spend.
int AddCapped(int32_t& value, int add, int cap) {
    int old = value;
    value = static_cast<int32_t>(std::min<int64_t>(int64_t{value} + add, cap));
    return value - old;
}

// The gain as the analytics counters take it: a spend or a value already above the cap counts
// as no gain rather than wrapping round to a huge unsigned number.
uint32_t Reported(int gain) { return static_cast<uint32_t>(std::max(gain, 0)); }

}  // namespace

RoomDataAccessorPtr UserDataAccessor::GetActiveRoom() const {
    const auto& rooms = _data.roomDatas;
    if (_data.activeRoomId < 0 || _data.activeRoomId >= static_cast<int>(rooms.size())) return nullptr;
    return rooms[static_cast<size_t>(_data.activeRoomId)];
}

int UserDataAccessor::AddPoint(int add) {
    // Money cannot be spent through this method: a negative add becomes 0, unlike in the ticket,
    // powder and exp methods.
    add = std::max(add, 0);
    int gain = AddCapped(_data.point, add, POINT_MAX_CNT);
    EventNotifier::Notify(EventNotifier::Type::UI_DispAddPoint, CreateAddMoney::PointInfo(add, false, -1));
    UserData::ReserveAutoSave();
    UserData::AddAchievementCount(AchievementType::Point, gain);
    AnalyticsUtility::EventUserInfoPointObtain(Reported(gain));  // the real gain, 0 at the cap
    UserData::AnalyticsUserData().AddPointGet(Reported(gain));
    return gain;
}

int UserDataAccessor::AddTicket(int ticketIndex, int add) {
    if (ticketIndex < 0 || ticketIndex >= static_cast<int>(_data.tickets.size())) return 0;
    int gain = AddCapped(_data.tickets[static_cast<size_t>(ticketIndex)], add, TICKET_MAX_CNT);
    const auto type = static_cast<TicketType>(ticketIndex);
    AnalyticsUtility::EventUserInfoTicketObtain(type, Reported(gain));
    UserData::AnalyticsUserData().AddTicketGet(type, Reported(gain));
    UserData::ReserveAutoSave();
    EventNotifier::Notify(EventNotifier::Type::UI_DispAddPoint, CreateAddMoney::PointInfo(add, true, ticketIndex));
    return gain;
}

int UserDataAccessor::AddCatPowder(int add) {
    int gain = AddCapped(_data.catPowder, add, CAT_POWDER_MAX_CNT);
    AnalyticsUtility::EventUserInfoCatPowderObtain(Reported(gain));
    UserData::AnalyticsUserData().AddCatPowderGet(Reported(gain));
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
    // The first number goes into the high 16 bits and the second into the low 16, so {1990, 5} is
    // stored as 130416645. The second must lie in 0 to 65535, or it would spill into the first.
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
