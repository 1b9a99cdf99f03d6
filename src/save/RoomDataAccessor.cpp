/*
 * Holds one room's reset, its default patterns and its place in the player record's stream. The
 * default patterns come from a shared source set from outside, which a reset consults for the
 * current theme. Writing splits the lists of small interiors and points into parallel arrays, and
 * reading joins them again in the same order.
 */
#include "save/RoomDataAccessor.h"

#include <algorithm>

#include "save/UserData.h"

namespace Morvane {
namespace {

RoomDataAccessor::DefaultPatternSource& PatternSource() {
    static RoomDataAccessor::DefaultPatternSource source;
    return source;
}

template <size_t N>
bool ReadFixed(DataStream& s, std::array<int32_t, N>& out) {
    auto v = s.ReadFixedArray<int32_t>(N);
    std::copy(v.begin(), v.end(), out.begin());
    return !s.Failed();
}

void WriteFixed(DataStream& s, std::span<const int32_t> values) {
    s.WriteArray(std::vector<int32_t>(values.begin(), values.end()));
}

}  // namespace

void RoomDataAccessor::SetDefaultPatternSource(DefaultPatternSource source) { PatternSource() = std::move(source); }
void RoomDataAccessor::ResetDefaultPatternSource() { PatternSource() = nullptr; }

RoomDataAccessor::RoomDataAccessor() { ResetData(); }

AnimalDataAccessorPtr RoomDataAccessor::InRoomAnimalData() const {
    return inRoomAnimalID < 0 ? nullptr : UserData::GetAnimalData(inRoomAnimalID);
}

// ResetData leaves the id, sort number and pet id alone, so the values given here survive it.
RoomDataAccessor::RoomDataAccessor(int id_, int sortNumber_, int animalId)
    : id(id_), sortNumber(sortNumber_), inRoomAnimalID(animalId) {
    ResetData();
}

// The theme must be set before the default patterns, which are looked up by it. The zeros go in
// first, so a slot without a default row ends as 0.
void RoomDataAccessor::ResetData() {
    interiorIds.fill(-1);
    roomDataId = DEFAULT_ROOM_ID;
    roomPatternIds.fill(0);
    SetDefaultRoomPatternIds();
    ClearSmallInterior();
    ClearFavoritePoint();
}

// Without a source the slots keep their values. Types outside 0 to 2 are skipped, and a later row
// of the same type wins.
void RoomDataAccessor::SetDefaultRoomPatternIds() {
    const auto& source = PatternSource();
    if (!source) return;
    for (const auto& row : source(roomDataId))
        if (row.type >= 0 && row.type < SAVE_ROOM_PATTERN_CNT) roomPatternIds[static_cast<size_t>(row.type)] = row.id;
}

void RoomDataAccessor::WriteBytes(DataStream& s) const {
    s.Write(id);
    s.Write(sortNumber);
    s.Write(inRoomAnimalID);
    WriteFixed(s, interiorIds);
    s.Write(roomDataId);
    WriteFixed(s, roomPatternIds);
    std::vector<int32_t> types, indexes, ids;
    // Entries {0, 2, 7} and {1, 0, 9} go out as types 0, 1, then indexes 2, 0, then ids 7, 9.
    for (const auto& p : smallInteriorParams) types.push_back(p.type), indexes.push_back(p.index), ids.push_back(p.id);
    s.WriteArray(types), s.WriteArray(indexes), s.WriteArray(ids);
    std::vector<int32_t> pointTypes, pointIndexes;
    std::vector<int64_t> limits;
    for (const auto& p : favoritePointParams)
        pointTypes.push_back(p.type), pointIndexes.push_back(p.index), limits.push_back(p.limit);
    s.WriteArray(pointTypes), s.WriteArray(pointIndexes), s.WriteArray(limits);
}

// Fields are overwritten as they are read, so after false the room holds a mix of old and new
// values.
bool RoomDataAccessor::ReadBytes(DataStream& s) {
    id = s.ReadInt32();
    sortNumber = s.ReadInt32();
    inRoomAnimalID = s.ReadInt32();
    if (!ReadFixed(s, interiorIds)) return false;
    roomDataId = s.ReadInt32();
    if (!ReadFixed(s, roomPatternIds)) return false;
    auto types = s.ReadArray<int32_t>(), indexes = s.ReadArray<int32_t>(), ids = s.ReadArray<int32_t>();
    smallInteriorParams.clear();
    for (size_t i = 0; i < std::min({types.size(), indexes.size(), ids.size()}); ++i)
        smallInteriorParams.push_back({types[i], indexes[i], ids[i]});
    auto pointTypes = s.ReadArray<int32_t>(), pointIndexes = s.ReadArray<int32_t>();
    auto limits = s.ReadArray<int64_t>();
    favoritePointParams.clear();
    for (size_t i = 0; i < std::min({pointTypes.size(), pointIndexes.size(), limits.size()}); ++i)
        favoritePointParams.push_back({pointTypes[i], pointIndexes[i], limits[i]});
    return !s.Failed();
}

}  // namespace Morvane
