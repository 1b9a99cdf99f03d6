/*
 * Serialises the player record as one flat stream in which fields are known only by their
 * position, so WriteBytes and ReadBytes must name the same fields in the same order. SetBytes
 * checks the bounds of the block, wraps it in a stream and hands it to ReadBytes. That fills a
 * scratch record, repairs its pet and room ids, checks what cannot be repaired and only then
 * replaces the live record. Rooms and pets are held by shared pointer, which is why Clone
 * duplicates them one by one.
 */
#include "save/UserSaveData.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/Log.h"
#include "save/SaveDataVersionDifference.h"
#include "save/SaveFileFormat.h"

namespace Morvane {

void PurchaseUserSaveDataAccessor::WriteBytes(DataStream& s) const {
    s.WriteArray(billingFoodDataList);
    // These six lists share one element type, so a swapped pair would still parse but land in the
    // wrong lists. Keep this order equal to the one in ReadBytes.
    for (const auto* list : {&billingDressDataList, &billingSkirtDataList, &billingHeadAcceDataList,
                             &billingNeckAcceDataList, &billingBodyAcceDataList, &billingGlassAcceDataList})
        s.WriteArray(*list);
    s.WriteArray(billingTrainingDataList);
    s.WriteArray(billingStencilsShapeDataList);
    // Stored apart from the roomExpandCount of UserSaveData, which is written much earlier in the
    // stream.
    s.Write(roomExpandCount);
}

// Reports nothing itself: a stream that runs short here is noticed by the caller through the
// stream's Failed state.
void PurchaseUserSaveDataAccessor::ReadBytes(DataStream& s) {
    billingFoodDataList = s.ReadArray<FoodSaveData>();
    for (auto* list : {&billingDressDataList, &billingSkirtDataList, &billingHeadAcceDataList,
                       &billingNeckAcceDataList, &billingBodyAcceDataList, &billingGlassAcceDataList})
        *list = s.ReadArray<AccesorySaveData>();
    billingTrainingDataList = s.ReadArray<TrainingPurchaseSaveData>();
    billingStencilsShapeDataList = s.ReadArray<StencilsPurchaseSaveData>();
    roomExpandCount = s.ReadInt32();
}

UserSaveData UserSaveData::Clone() const {
    UserSaveData copy = *this;
    // The member-wise copy above still points at the original's rooms and pets, so each pointer is
    // swapped for a new object. No entry may be null, since each one is dereferenced.
    for (auto& room : copy.roomDatas) room = std::make_shared<RoomDataAccessor>(*room);
    for (auto& pet : copy.animalDatas) pet = std::make_shared<AnimalDataAccessor>(*pet);
    return copy;
}

void UserSaveData::WriteBytes(DataStream& s) const {
    s.Write(birtyData), s.Write(activeDays), s.Write(isRequest);
    // ReadBytes walks the same twelve counters through pointers. Adding one on one side only would
    // shift every later field by four bytes.
    for (int32_t v : {foodShopDogLv, foodShopCatLv, toyShopDogLv, toyShopCatLv, dressShopLv, accessoryShopLv,
                      interiorsShopLv, contentReleaseLvDog, contentReleaseLvCat, contentReleaseFlag,
                      contentReleaseNotifyFlag, eventFlags})
        s.Write(v);
    s.Write(getPlayerExpFromADLimitTime);
    s.Write(playerExp), s.Write(playerTargetExp), s.Write(gachaBone), s.Write(roomExpandCount);
    s.WriteArray(achievementCounters), s.WriteArray(achievementClearFlags), s.WriteArray(achievementDispNewFlags);
    s.Write(discGameLv), s.Write(kennelReleaseFlag), s.Write(roomThemeFlag), s.Write(point);
    s.WriteArray(tickets);
    s.Write(catPowder), s.Write(hideAndSeekTime), s.Write(hideAndSeekExp);
    s.WriteArray(loginBonusMessageFlags), s.WriteArray(loginBonusMessagePrevIds);
    s.Write(loginDateCount);
    s.WriteArray(roomPatternDataList), s.WriteArray(roomThemeDataList), s.WriteArray(animalColorDataList);
    s.Write(activeRoomId);
    s.Write(static_cast<int32_t>(roomDatas.size()));
    for (const auto& room : roomDatas) room->WriteBytes(s);
    s.WriteArray(hotelAnimals);
    purcahseUserSaveData.WriteBytes(s);
    s.Write(static_cast<int32_t>(animalDatas.size()));
    // Pets follow their count as bare blocks, so the reader has to know the block size of the
    // file's version to find where the next pet begins.
    for (const auto& pet : animalDatas) s.Write(std::span<const uint8_t>(pet->GetBytes()));
    s.WriteArray(foodDataList);
    s.WriteArray(throwToyDataList), s.WriteArray(discDataList), s.WriteArray(featherDataList);
    for (const auto* list : {&dressDataList, &skirtDataList, &headAcceDataList, &neckAcceDataList,
                             &bodyAcceDataList, &glassAcceDataList})
        s.WriteArray(*list);
    s.WriteArray(interiorDataList);
    s.Write(tutorialFlags), s.Write(recommendCount);
}

bool UserSaveData::ReadBytes(int load_version, DataStream& s) {
    UserSaveData r;
    r.birtyData = s.ReadInt32(), r.activeDays = s.ReadInt32(), r.isRequest = s.ReadBoolean();
    for (int32_t* v : {&r.foodShopDogLv, &r.foodShopCatLv, &r.toyShopDogLv, &r.toyShopCatLv, &r.dressShopLv,
                       &r.accessoryShopLv, &r.interiorsShopLv, &r.contentReleaseLvDog, &r.contentReleaseLvCat,
                       &r.contentReleaseFlag, &r.contentReleaseNotifyFlag, &r.eventFlags})
        *v = s.ReadInt32();
    r.getPlayerExpFromADLimitTime = s.ReadInt64();
    r.playerExp = s.ReadInt32(), r.playerTargetExp = s.ReadInt32();
    r.gachaBone = s.ReadInt32(), r.roomExpandCount = s.ReadInt32();
    // The expected counts are the lengths the member defaults create (42, 15 and 15 here, then 3,
    // 6 and 6 below), so the arrays of a new game pass.
    r.achievementCounters = s.ReadFixedArray<int32_t>(SAVE_ACHIEVEMENT_TYPE_CNT);
    r.achievementClearFlags = s.ReadFixedArray<int32_t>(SAVE_ACHIEVEMENT_FLAG_CNT);
    r.achievementDispNewFlags = s.ReadFixedArray<int32_t>(SAVE_ACHIEVEMENT_FLAG_CNT);
    r.discGameLv = s.ReadInt32(), r.kennelReleaseFlag = s.ReadInt32(), r.roomThemeFlag = s.ReadInt32();
    r.point = s.ReadInt32();
    r.tickets = s.ReadFixedArray<int32_t>(SAVE_TICKET_TYPE_CNT);
    r.catPowder = s.ReadInt32(), r.hideAndSeekTime = s.ReadInt64(), r.hideAndSeekExp = s.ReadInt32();
    r.loginBonusMessageFlags = s.ReadFixedArray<int32_t>(SAVE_LOGINBONUS_MESSAGE_TYPE_CNT);
    r.loginBonusMessagePrevIds = s.ReadFixedArray<int32_t>(SAVE_LOGINBONUS_MESSAGE_TYPE_CNT);
    r.loginDateCount = s.ReadInt32();
    r.roomPatternDataList = s.ReadArray<RoomSaveData>();
    r.roomThemeDataList = s.ReadArray<RoomSaveData>();
    r.animalColorDataList = s.ReadArray<AnimalColorSaveData>();
    r.activeRoomId = s.ReadInt32();
    int32_t rooms = s.ReadInt32();
    // The reads above are not tested one by one; this check stands for them before the count
    // drives a loop. 0 to 3 rooms pass.
    if (s.Failed() || rooms < 0 || rooms > ROOM_MAX) return false;
    for (int32_t i = 0; i < rooms; ++i) {
        auto room = std::make_shared<RoomDataAccessor>();
        if (!room->ReadBytes(s)) return false;
        r.roomDatas.push_back(room);
    }
    r.hotelAnimals = s.ReadArray<int32_t>();
    r.purcahseUserSaveData.ReadBytes(s);
    int32_t pets = s.ReadInt32();
    // Files of version SAVE_DATA_VERSION_0X21020200 hold pets four bytes shorter. The count is
    // therefore tested against 304 bytes per pet instead of 308: ten pets need 3040 bytes, and
    // asking for 3080 could refuse a good file.
    const int oldSize = AnimalSaveData::SIZE - 4;
    if (!s.CheckCount(pets, load_version == SAVE_DATA_VERSION_0X21020200 ? oldSize : AnimalSaveData::SIZE))
        return false;
    for (int32_t i = 0; i < pets; ++i) {
        // Takes one pet from the stream and yields a block in the current layout, so SetBytes can
        // be given the full size for either version.
        Bytes block = SaveDataVersionDifference::AnimalSaveDataVersionDifference(load_version, AnimalSaveData::SIZE, s);
        auto pet = std::make_shared<AnimalDataAccessor>();
        // The stream is tested first, so a block cut short by the end of the data is never parsed
        // as a pet.
        if (s.Failed() || !pet->SetBytes(load_version, block, AnimalSaveData::SIZE, 0)) return false;
        r.animalDatas.push_back(pet);
    }
    r.foodDataList = s.ReadArray<FoodSaveData>();
    r.throwToyDataList = s.ReadArray<ToySaveData>();
    r.discDataList = s.ReadArray<ToySaveData>();
    r.featherDataList = s.ReadArray<ToySaveData>();
    for (auto* list : {&r.dressDataList, &r.skirtDataList, &r.headAcceDataList, &r.neckAcceDataList,
                       &r.bodyAcceDataList, &r.glassAcceDataList})
        *list = s.ReadArray<AccesorySaveData>();
    r.interiorDataList = s.ReadArray<InteriorSaveData>();
    r.tutorialFlags = s.ReadInt32(), r.recommendCount = s.ReadInt32();
    // Covers every list read since the pets. It has to precede the repairs, which would otherwise
    // compare ids from incomplete data.
    if (s.Failed()) return false;
    // Both repairs run before CheckIds, which tests activeRoomId as a position in the list. Once
    // KeyRoomsByIndex has run, position and room id are the same number.
    r.DropMissingPetIds();
    r.KeyRoomsByIndex();
    if (!r.CheckIds()) return false;
    *this = std::move(r);
    return true;
}

// A file written elsewhere can name a pet that has no record; the facade reads such ids as
// absent anyway, so they are cleared here and the next save no longer carries them.
void UserSaveData::DropMissingPetIds() {
    std::set<int32_t> petIds;
    for (const auto& pet : animalDatas) petIds.insert(pet->Id());
    for (auto& room : roomDatas) {
        // -1 marks a room without a pet, so it is passed over without a lookup or a warning.
        if (room->inRoomAnimalID == -1 || petIds.count(room->inRoomAnimalID)) continue;
        engine::Log::Warning("room " + std::to_string(room->id) + " names pet " +
                             std::to_string(room->inRoomAnimalID) + " without a record; the room is empty");
        room->inRoomAnimalID = -1;
    }
    const size_t before = hotelAnimals.size();
    // The hotel list has no placeholder for an empty place, so unknown ids are erased and the rest
    // move up. With pets 1 and 2, the list 1, 5, 2 becomes 1, 2 and the warning counts one.
    std::erase_if(hotelAnimals, [&](int32_t id) { return petIds.count(id) == 0; });
    if (hotelAnimals.size() != before)
        engine::Log::Warning(std::to_string(before - hotelAnimals.size()) +
                             " hotel pet id(s) without a record dropped");
}

// A room's key is its place in the room list, and the game looks rooms up either way; a file
// written elsewhere may number them otherwise, so each room takes its place as its key.
void UserSaveData::KeyRoomsByIndex() {
    for (size_t i = 0; i < roomDatas.size(); ++i) {
        // Rooms already in place are skipped and log nothing. In a list with ids 0 and 2, only the
        // second room changes, to 1.
        if (roomDatas[i]->id == static_cast<int32_t>(i)) continue;
        engine::Log::Warning("room " + std::to_string(roomDatas[i]->id) + " is room " + std::to_string(i) +
                             " of the list; it takes that id");
        roomDatas[i]->id = static_cast<int32_t>(i);
    }
}

bool UserSaveData::CheckIds() const {
    std::set<int32_t> petIds;
    // insert returns false in its second member when the id is already present, so two pets with
    // the same id reject the whole record.
    for (const auto& pet : animalDatas)
        if (!petIds.insert(pet->Id()).second) return false;
    // With two rooms 0 and 1 pass, while -1 and 2 fail. Without rooms only 0, the new-game value,
    // is accepted.
    return roomDatas.empty() ? activeRoomId == 0
                             : activeRoomId >= 0 && activeRoomId < static_cast<int32_t>(roomDatas.size());
}

Bytes UserSaveData::GetBytes(int) const {
    DataStream s;
    WriteBytes(s);
    return s.ToArray();
}

bool UserSaveData::SetBytes(int load_version, std::span<const uint8_t> buf, int size, int offset) {
    // Must come before subspan, which has undefined behaviour outside the buffer; a negative
    // offset or size would also turn into a huge number in the casts below.
    if (!BlockInside(buf, size, offset)) return false;
    DataStream s;
    s.Assign(buf.subspan(static_cast<size_t>(offset), static_cast<size_t>(size)));
    return ReadBytes(load_version, s);
}

}  // namespace Morvane
