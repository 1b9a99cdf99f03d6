/*
 * Turns the lifetime counter record into its fixed-size block and back, and holds the counting
 * steps that are too long for the header. Writing and reading both walk the fields through
 * ForEachCounter, so one list fixes the byte order for both directions. The accessor methods
 * change a counter and set its flag in the same record, which marks it for the next report.
 */
#include "core/analytics/AnalyticsUserData.h"

namespace Morvane {
namespace {

// The 32 counters in file order; the two floats are stored by their bits.
template <typename Record, typename Fn>
void ForEachCounter(Record& r, Fn&& fn) {
    // This order is the file format: after the 8 flag bytes, touch sits at byte 8, walk_distance
    // at 8 + 8 * 4 = 40 and disc_distance at 48. Moving an entry makes older saves load into the
    // wrong counters.
    fn(r.touch), fn(r.meal), fn(r.water), fn(r.throw_toy), fn(r.feather), fn(r.feather_punch), fn(r.brushing);
    fn(r.walk), fn(r.walk_distance), fn(r.disc_catch), fn(r.disc_distance);
    fn(r.disc_game_beginner), fn(r.disc_game_amatuer), fn(r.disc_game_semiprofessional);
    fn(r.disc_game_professional), fn(r.disc_game_master);
    fn(r.disc_game_beginner_champion), fn(r.disc_game_amatuer_champion), fn(r.disc_game_semiprofessional_champion);
    fn(r.disc_game_professional_champion), fn(r.disc_game_master_champion);
    fn(r.tricks_traning), fn(r.point_get), fn(r.ticket_house_get), fn(r.ticket_dress_get), fn(r.ticket_pet_get);
    fn(r.point_consume), fn(r.ticket_house_consume), fn(r.ticket_dress_consume), fn(r.ticket_pet_consume);
    fn(r.cat_powder_get), fn(r.cat_powder_consume);
}

}  // namespace

Bytes AnalyticsUserData::GetBytes(int) const {
    DataStream s;
    s.Write(Flags);
    ForEachCounter(*this, [&](const auto& v) { s.Write(v); });
    return s.ToArray();
}

bool AnalyticsUserData::SetBytes(int, std::span<const uint8_t> buf, int size, int offset) {
    // Refusal comes before any field is touched, so on false the record keeps its old values. A
    // size of 135 is refused.
    if (size < SIZE || !BlockInside(buf, size, offset)) return false;
    DataStream s;
    s.Assign(buf.subspan(static_cast<size_t>(offset), SIZE));
    AnalyticsUserData read;
    read.Flags = s.ReadInt64();
    ForEachCounter(read, [&](auto& v) {
        // decltype(v) is a reference type here, so without the decay the float test would never
        // match.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) v = s.ReadSingle();
        else v = s.ReadUInt32();
    });
    *this = read;
    return true;
}

void AnalyticsUserDataAccessor::Add(uint32_t& counter, AnalyticsUserDataFlag flag, uint32_t amount) {
    counter += amount;
    SetFlag(flag);
}

void AnalyticsUserDataAccessor::AddWalkDistance(float value) {
    _data.walk_distance += value;
    SetFlag(AnalyticsUserDataFlag::WalkDistance);
}

void AnalyticsUserDataAccessor::AddDiscDistance(float value) {
    _data.disc_distance += value;
    SetFlag(AnalyticsUserDataFlag::DiscDistance);
}

void AnalyticsUserDataAccessor::AddTicketGet(TicketType type, uint32_t value) {
    // A type outside the three cases changes neither a counter nor a flag.
    switch (type) {
        case TicketType::House: return Add(_data.ticket_house_get, AnalyticsUserDataFlag::TicketHouseGet, value);
        case TicketType::Dress: return Add(_data.ticket_dress_get, AnalyticsUserDataFlag::TicketDressGet, value);
        case TicketType::Pet: return Add(_data.ticket_pet_get, AnalyticsUserDataFlag::TicketPetGet, value);
    }
}

void AnalyticsUserDataAccessor::AddTicketConsume(TicketType type, uint32_t value) {
    switch (type) {
        case TicketType::House:
            return Add(_data.ticket_house_consume, AnalyticsUserDataFlag::TicketHouseConsume, value);
        case TicketType::Dress:
            return Add(_data.ticket_dress_consume, AnalyticsUserDataFlag::TicketDressConsume, value);
        case TicketType::Pet: return Add(_data.ticket_pet_consume, AnalyticsUserDataFlag::TicketPetConsume, value);
    }
}

}  // namespace Morvane
