/*
 * Works on the single state object behind UserDataStatic, through which the item lists, pets,
 * rooms, hotel and clock snapshots are reached. The pets sit in one list, while rooms and the
 * hotel hold only their ids, so a move shifts an id and losing a pet has to clear both the record
 * and the id that names it. Most item setters pass through SetListData, whose answer decides
 * whether an achievement is counted. Init comes first, as it connects the save records to the
 * master tables. The time methods compare a snapshot taken by KeepTimeSnapShot with those kept in
 * the extra data.
 */
#include "save/UserData.h"

#include <algorithm>

#include "content/master/Master.h"
#include "content/param/GameParam.h"
#include "core/sound/PlayerNotice.h"
#include "engine/Log.h"
#include "save/AndroidTime.h"
#include "save/UserDataState.h"
#include "save/VoiceData.h"

namespace Morvane {
namespace detail {

// The state is built on the first call, so no static initialisation order has to be respected.
// Each caller gets a reference to the same object.
UserDataState& UserDataStatic() {
    static UserDataState state;
    return state;
}

}  // namespace detail

namespace {

using detail::PlayerRecord;
using detail::UserDataStatic;
// The refusal for a room that would have to be created on the spot: it says that new rooms come
// through the player level of the achievements. AddAnimalData and ToRoomHotelAnimalData share it.
constexpr const char* NEW_ROOM_REFUSED = "新規ルームの作成はアチーブメントのプレイヤーレベルで実現";


// The interior master answers which interiors are small (their count cap is 1).
bool IsSmallInterior(int id) {
    auto row = Master::Interior::GetParam(id);
    // An id without a master row counts as not small.
    return row && row->_.type == InteriorType::Small;
}

// A theme's default patterns: every default pattern row of the theme's room, in table order.
std::vector<RoomDataAccessor::DefaultPattern> DefaultPatterns(int roomDataId) {
    std::vector<RoomDataAccessor::DefaultPattern> out;
    auto theme = Master::RoomTheme::GetParam(roomDataId);
    // An unknown theme gives an empty list, not an error.
    if (!theme) return out;
    for (const auto& [id, holder] : Master::RoomPattern::Map()) {
        const RoomPatternParam& row = holder->_;
        // Patterns belong to the room layout, not to the theme: the theme id is first turned into
        // its roomId, so two themes with the same roomId get the same defaults.
        if (row.roomId == theme->_.roomId && row.isDefault) out.push_back({static_cast<int>(row.type), row.id});
    }
    return out;
}

// The plain store, used for food: no Counted mark is set and no achievement follows. Only the
// first record of an id is replaced; a later duplicate would stay as it is.
template <class T>
void StoreFirstOrAppend(std::vector<T>& list, const T& data) {
    for (T& held : list) {
        if (held.GetId() == data.GetId()) {
            held = data;
            return;
        }
    }
    list.push_back(data);
}

// Removes the pet's name-call voice slot; saves the voice files when a slot was freed.
void FreeVoiceSlotOf(int animalId) {
    if (VoiceData::RemoveVoiceFromAnimalID(animalId)) VoiceData::SaveAsync(nullptr);
}

// Erases the pet from the pet list only. The room or hotel slot still names the id afterwards, so
// the caller has to clear it. Null entries are kept.
void RemoveAnimalRecord(int animalId) {
    auto& pets = PlayerRecord().animalDatas;
    pets.erase(std::remove_if(pets.begin(), pets.end(), [animalId](const AnimalDataAccessorPtr& p) {
                   return p && p->Id() == animalId;
               }),
               pets.end());
}

}  // namespace

// ---- set-up ----

void UserData::Init() {
    // The hooks are connected before the records are set up, so that whatever records.Init builds
    // can already ask the master tables.
    InteriorSaveData::SetSmallInteriorQuery(IsSmallInterior);
    RoomDataAccessor::SetDefaultPatternSource(DefaultPatterns);
    UserDataStatic().records.Init();
}

// Replaces the whole state, including the playing action and the start snapshot, which Init leaves
// as they are. Spans taken from the item lists earlier must not be used afterwards.
void UserData::Reset() { UserDataStatic() = detail::UserDataState(); }

UserFileRecords& UserData::Records() { return UserDataStatic().records; }
UserExtraData& UserData::extraData() { return UserDataStatic().records.userExtraData; }
UserDataAccessor& UserData::GetUserData() { return UserDataStatic().records.userData; }
AnalyticsUserDataAccessor& UserData::AnalyticsUserData() { return UserDataStatic().records.analyticsUserData; }
PurchaseSystemDataAccessor& UserData::PurchaseSystemData() { return UserDataStatic().records.purchaseSystemData; }

// ---- item lists ----

void UserData::StoreCountedItem(bool firstCounted, AchievementType achievement) {
    if (firstCounted) AddAchievementCount(achievement, 1);
}

// A view of the live list, not a copy. Storing a new id may make the vector grow and move its
// records, so fetch the span again after a setter has run.
std::span<const FoodSaveData> UserData::GetFoodDataList() { return PlayerRecord().foodDataList; }
void UserData::SetFoodData(const FoodSaveData& data) {
    ReserveAutoSave();
    StoreFirstOrAppend(PlayerRecord().foodDataList, data);
}
std::span<const FoodSaveData> UserData::GetBillingFoodDataList() {
    return PlayerRecord().purcahseUserSaveData.billingFoodDataList;
}
void UserData::SetBillingFoodData(const FoodSaveData& data) {
    ReserveAutoSave();
    StoreFirstOrAppend(PlayerRecord().purcahseUserSaveData.billingFoodDataList, data);
}

// Generates a getter and setter for one list. The setter works on a copy because SetListData may
// set the Counted mark on its argument. A first toy with count 1 is marked, stored and adds 1 to
// the achievement; storing it again with the mark kept adds nothing. A record with count 0, such
// as one merely made buyable, is stored unmarked, so the later first purchase still counts.
#define FN_COUNTED_LIST(Get, Set, Type, member, achievement)                     \
    std::span<const Type> UserData::Get() { return PlayerRecord().member; }            \
    void UserData::Set(const Type& data) {                                       \
        ReserveAutoSave();                                                       \
        Type copy = data;                                                        \
        StoreCountedItem(SetListData(PlayerRecord().member, copy), achievement);       \
    }

// The three toy lists feed one achievement, and the clothing and accessory lists, billing ones
// included, feed another. First ownership is judged within each list, so the same id in two lists
// counts twice.
FN_COUNTED_LIST(GetThrowToyDataList, SetThrowToyData, ToySaveData, throwToyDataList, AchievementType::GetToy)
FN_COUNTED_LIST(GetDiscDataList, SetDiscData, ToySaveData, discDataList, AchievementType::GetToy)
FN_COUNTED_LIST(GetFeatherDataList, SetFeatherData, ToySaveData, featherDataList, AchievementType::GetToy)
FN_COUNTED_LIST(GetDressDataList, SetDressData, AccesorySaveData, dressDataList, AchievementType::GetDress)
FN_COUNTED_LIST(GetSkirtDataList, SetSkirtData, AccesorySaveData, skirtDataList, AchievementType::GetDress)
FN_COUNTED_LIST(GetHeadAcceDataList, SetHeadAcceData, AccesorySaveData, headAcceDataList, AchievementType::GetDress)
FN_COUNTED_LIST(GetNeckAcceDataList, SetNeckAcceData, AccesorySaveData, neckAcceDataList, AchievementType::GetDress)
FN_COUNTED_LIST(GetBodyAcceDataList, SetBodyAcceData, AccesorySaveData, bodyAcceDataList, AchievementType::GetDress)
FN_COUNTED_LIST(GetGlassAcceDataList, SetGlassAcceData, AccesorySaveData, glassAcceDataList,
                AchievementType::GetDress)
FN_COUNTED_LIST(GetBillingDressDataList, SetBillingDressData, AccesorySaveData,
                purcahseUserSaveData.billingDressDataList, AchievementType::GetDress)
FN_COUNTED_LIST(GetBillingSkirtDataList, SetBillingSkirtData, AccesorySaveData,
                purcahseUserSaveData.billingSkirtDataList, AchievementType::GetDress)
FN_COUNTED_LIST(GetBillingHeadAcceDataList, SetBillingHeadAcceData, AccesorySaveData,
                purcahseUserSaveData.billingHeadAcceDataList, AchievementType::GetDress)
FN_COUNTED_LIST(GetBillingNeckAcceDataList, SetBillingNeckAcceData, AccesorySaveData,
                purcahseUserSaveData.billingNeckAcceDataList, AchievementType::GetDress)
FN_COUNTED_LIST(GetBillingBodyAcceDataList, SetBillingBodyAcceData, AccesorySaveData,
                purcahseUserSaveData.billingBodyAcceDataList, AchievementType::GetDress)
FN_COUNTED_LIST(GetBillingGlassAcceDataList, SetBillingGlassAcceData, AccesorySaveData,
                purcahseUserSaveData.billingGlassAcceDataList, AchievementType::GetDress)
FN_COUNTED_LIST(GetInteriorDataList, SetInteriorData, InteriorSaveData, interiorDataList,
                AchievementType::GetInterior)
#undef FN_COUNTED_LIST

namespace {
// Stores a record whose first owning counts no achievement.
template <class T>
void StoreUncounted(std::vector<T>& list, const T& data) {
    // SetListData needs a record it can change. Its result is dropped, yet the stored record still
    // gets the Counted mark when its count is above 0.
    T copy = data;
    UserData::SetListData(list, copy);
}
}  // namespace

std::span<const TrainingPurchaseSaveData> UserData::GetBillingTrainingDataList() {
    return PlayerRecord().purcahseUserSaveData.billingTrainingDataList;
}
void UserData::SetBillingTrainingData(const TrainingPurchaseSaveData& data) {
    ReserveAutoSave();
    StoreUncounted(PlayerRecord().purcahseUserSaveData.billingTrainingDataList, data);
}
std::span<const StencilsPurchaseSaveData> UserData::GetStencilsShapeDataList() {
    return PlayerRecord().purcahseUserSaveData.billingStencilsShapeDataList;
}
void UserData::SetBillingStencilsShapeData(const StencilsPurchaseSaveData& data) {
    ReserveAutoSave();
    StoreUncounted(PlayerRecord().purcahseUserSaveData.billingStencilsShapeDataList, data);
}
std::span<const RoomSaveData> UserData::GetRoomPatternDataList() { return PlayerRecord().roomPatternDataList; }
void UserData::SetRoomPatternData(const RoomSaveData& data) {
    StoreUncounted(PlayerRecord().roomPatternDataList, data);
    ReserveAutoSave();
}
std::span<const RoomSaveData> UserData::GetRoomThemeDataList() { return PlayerRecord().roomThemeDataList; }
void UserData::SetRoomThemeData(const RoomSaveData& data) {
    StoreUncounted(PlayerRecord().roomThemeDataList, data);
}

// ---- pets, rooms and hotel ----

AnimalDataAccessorPtr UserData::GetAnimalData(int id) {
    // Finds a pet wherever it lives, since room and hotel pets share this list. An id of -1, as an
    // empty room holds, normally matches none and gives null.
    for (const auto& pet : PlayerRecord().animalDatas)
        if (pet && pet->Id() == id) return pet;
    return nullptr;
}

// The largest id + 1: never the id of a pet still kept, whatever order the list is in. The id
// of a pet given away comes back only when no kept pet has a larger one.
int UserData::GetNextAnimalDataId() {
    // With kept ids 0, 4 and 2 the result is 5; with no pets it is 0, which is therefore a valid
    // pet id.
    int next = 0;
    for (const auto& pet : PlayerRecord().animalDatas)
        if (pet) next = std::max(next, pet->Id() + 1);
    return next;
}

// Creates a pet in one of two ways: key -1 starts a game with its first room, while another key
// must name an existing empty room. The checks come before the pet is created, so a refusal
// returns null with the records unchanged. On success the pet's room becomes the active one.
AnimalDataAccessorPtr UserData::AddAnimalData(int roomKey) {
    auto& record = PlayerRecord();
    if (roomKey == -1) {
        FN_FAIL_COND_V(!record.roomDatas.empty(), nullptr, NEW_ROOM_REFUSED);
        auto pet = std::make_shared<AnimalDataAccessor>(GetNextAnimalDataId());
        record.animalDatas.push_back(pet);
        AddRoomData(pet->Id());
        // The room list was empty before AddRoomData, so its last entry is the room just made for
        // this pet.
        record.activeRoomId = record.roomDatas.back()->id;
        SetFirstItems();
        return pet;
    }
    auto room = GetRoomData(roomKey);
    if (!room) {
        engine::Log::Error("AddAnimalData ERROR : set invalid room key:" + std::to_string(roomKey));
        return nullptr;
    }
    // Occupied means 0 or above, because the first pet has id 0; a test for non-zero would
    // overwrite it.
    if (room->inRoomAnimalID >= 0) {
        engine::Log::Error("AddAnimalData ERROR : set using room key:" + std::to_string(roomKey));
        return nullptr;
    }
    auto pet = std::make_shared<AnimalDataAccessor>(GetNextAnimalDataId());
    record.animalDatas.push_back(pet);
    room->inRoomAnimalID = pet->Id();
    record.activeRoomId = room->id;
    return pet;
}

void UserData::AddRoomData(int animalId) {
    auto& rooms = PlayerRecord().roomDatas;
    int n = static_cast<int>(rooms.size());
    // A record with more rooms than the file may hold would be refused when read back.
    FN_FAIL_COND(n >= ROOM_MAX, "AddRoomData ERROR : the player already has " + std::to_string(n) + " rooms");
    // The size before the push numbers the room, so the first gets 0. The numbers stay distinct
    // because losing a pet empties its room without erasing it.
    rooms.push_back(std::make_shared<RoomDataAccessor>(n, n, animalId));
}

// Gives the toys whose master row has lv 0. Records of the same id are replaced, so a call in a
// running game would put those toys back to their starting values; AddAnimalData calls it only
// with the first room.
void UserData::SetFirstItems() {
    for (const auto& [id, row] : Master::ThrowToy::Map())
        if (row->_.lv == 0) SetThrowToyData(ToySaveData(row->_.id, 1, row->_.durable, 0));
    for (const auto& [id, row] : Master::Disc::Map())
        if (row->_.lv == 0) SetDiscData(ToySaveData(row->_.id, 1, row->_.durable, 0));
    for (const auto& [id, row] : Master::Feather::Map())
        if (row->_.lv == 0) SetFeatherData(ToySaveData(row->_.id, 1, row->_.durable, 0));
}

// Searches by id, not by position in the list.
RoomDataAccessorPtr UserData::GetRoomData(int id) {
    for (const auto& room : PlayerRecord().roomDatas)
        if (room && room->id == id) return room;
    return nullptr;
}

std::vector<RoomDataAccessorPtr> UserData::GetRoomDatas() {
    // Sorting a copy keeps the stored order, but the pointers are shared, so a change to a
    // returned room reaches the record. Rooms with equal sort numbers keep their stored order.
    std::vector<RoomDataAccessorPtr> rooms = PlayerRecord().roomDatas;
    std::stable_sort(rooms.begin(), rooms.end(),
                     [](const RoomDataAccessorPtr& a, const RoomDataAccessorPtr& b) { return a->sortNumber < b->sortNumber; });
    return rooms;
}

// A theme the content has no row for cannot be loaded; the save is damaged there, and the room
// takes the first theme with its default patterns (those of an unknown layout mean nothing in
// it). Everything else the room holds is kept.
void UserData::MendRoomThemes() {
    bool mended = false;
    for (const auto& room : PlayerRecord().roomDatas) {
        if (!room || Master::RoomTheme::GetParam(room->roomDataId)) continue;
        engine::Log::Warning("room " + std::to_string(room->id) + " has the room theme " + std::to_string(room->roomDataId) +
                             ", which the content lacks; it takes the first theme (" + std::to_string(DEFAULT_ROOM_ID) + ")");
        // The theme id is set first because default patterns are looked up by theme; in the other
        // order the missing theme would be asked for and yield none.
        room->roomDataId = DEFAULT_ROOM_ID;
        room->SetDefaultRoomPatternIds();
        mended = true;
    }
    // One notice, however many rooms were mended.
    if (mended) PlayerNotice::Say(kRoomThemeMended);
}

// The first room needs no expansion: an expand count of 0 means one usable room.
int UserData::GetActiveRoomCount() { return PlayerRecord().roomExpandCount + 1; }

// Counts usable rooms not yet created plus created ones without a pet. With an expand count of 2
// and two room records, one of them empty, that is 1 + 1 = 2. The floor at 0 stops surplus records
// from reducing the result.
int UserData::GetEmptyRoomCount() {
    const auto& rooms = PlayerRecord().roomDatas;
    int notCreated = std::max(0, GetActiveRoomCount() - static_cast<int>(rooms.size()));
    int empty = static_cast<int>(
        std::count_if(rooms.begin(), rooms.end(), [](const RoomDataAccessorPtr& r) { return r->inRoomAnimalID < 0; }));
    return notCreated + empty;
}

std::vector<int> UserData::GetInRoomAnimalIds() {
    auto room = GetUserData().GetActiveRoom();
    // The list has exactly one entry, which is -1 when there is no active room or it is empty, so
    // callers must check the id.
    return {room ? room->inRoomAnimalID : -1};
}

// Pets come in the rooms' display order; empty rooms and ids without a pet record are left out, so
// positions here don't match room positions.
std::vector<AnimalDataAccessorPtr> UserData::GetAnimalDatas() {
    std::vector<AnimalDataAccessorPtr> pets;
    for (const auto& room : GetRoomDatas())
        if (auto pet = GetAnimalData(room->inRoomAnimalID); pet && room->inRoomAnimalID >= 0) pets.push_back(pet);
    return pets;
}

std::vector<AnimalDataAccessorPtr> UserData::GetHotelAnimalDatas() {
    std::vector<AnimalDataAccessorPtr> pets;
    for (int id : PlayerRecord().hotelAnimals)
        if (auto pet = GetAnimalData(id)) pets.push_back(pet);
    return pets;
}

// Moves the pet's id from the room to the end of the hotel list; its record stays put. Returns the
// new hotel size, or -1 with nothing changed when the room is unknown or empty or the hotel is
// full.
int UserData::ToHotelAnimalData(int roomId) {
    auto room = GetRoomData(roomId);
    if (!room) return -1;
    auto& hotel = PlayerRecord().hotelAnimals;
    FN_FAIL_COND_V(static_cast<int>(hotel.size()) >= HOTEL_MAX, -1,
                   "ToHotelAnimalData: the hotel is full (" + std::to_string(HOTEL_MAX) + ")");
    // A hotel entry naming no pet would make the saved file unreadable.
    FN_FAIL_COND_V(room->inRoomAnimalID < 0, -1, "ToHotelAnimalData: room " + std::to_string(roomId) + " is empty");
    hotel.push_back(room->inRoomAnimalID);
    room->inRoomAnimalID = -1;
    return static_cast<int>(hotel.size());
}

// Brings a hotel pet into a room, swapping when the room is occupied. With hotel ids 5 and 8,
// index 1 and pet 3 in the room, the room gets 8, the hotel holds 5 and 3, and the result is 2.
// With an empty room the entry is erased and the result is 1. A swap needs no free hotel place.
int UserData::ToRoomHotelAnimalData(int roomId, int hotelIndex) {
    auto& hotel = PlayerRecord().hotelAnimals;
    if (hotelIndex < 0 || hotelIndex >= static_cast<int>(hotel.size())) return -1;
    auto room = GetRoomData(roomId);
    FN_FAIL_COND_V(!room, -1, NEW_ROOM_REFUSED);
    int former = room->inRoomAnimalID;
    room->inRoomAnimalID = hotel[static_cast<size_t>(hotelIndex)];
    if (former >= 0) hotel[static_cast<size_t>(hotelIndex)] = former;
    else hotel.erase(hotel.begin() + hotelIndex);
    return static_cast<int>(hotel.size());
}

bool UserData::loseRoomAnimal(int roomId) {
    if (roomId >= static_cast<int>(PlayerRecord().roomDatas.size())) return false;
    auto room = GetRoomData(roomId);
    if (!room || room->inRoomAnimalID < 0) return false;
    // The id is kept in a local because the voice slot, the pet record and the room are all
    // cleared by it. The room itself remains, ready for another pet.
    int animalId = room->inRoomAnimalID;
    FreeVoiceSlotOf(animalId);
    RemoveAnimalRecord(animalId);
    room->inRoomAnimalID = -1;
    return true;
}

bool UserData::loseHotelAnimal(int hotelIndex) {
    auto& hotel = PlayerRecord().hotelAnimals;
    if (hotelIndex < 0 || hotelIndex >= static_cast<int>(hotel.size())) return false;
    int animalId = hotel[static_cast<size_t>(hotelIndex)];
    FreeVoiceSlotOf(animalId);
    RemoveAnimalRecord(animalId);
    // Erasing shifts the later entries down by one, so hotel indexes held by a caller are stale
    // after this.
    hotel.erase(hotel.begin() + hotelIndex);
    return true;
}

// ---- play state ----

PointActionType UserData::PlayingAction() { return UserDataStatic().playingAction; }
void UserData::PlayingAction(PointActionType action) { UserDataStatic().playingAction = action; }

void UserData::AddHideAndSeekExp(int exp) { PlayerRecord().hideAndSeekExp += exp; }

int UserData::GetHideAndSeekLevel() {
    auto table = GameParam::HideAndSeekParam();
    if (!table) return 0;
    const auto& exp = table->exp;
    // Searches from the top for the highest threshold reached, and the level is its index. With
    // thresholds 0, 10 and 30, 12 points give level 1. A missing or empty table, or too few points
    // for any entry, gives 0.
    for (int i = static_cast<int>(exp.size()) - 1; i >= 0; --i)
        if (exp[static_cast<size_t>(i)] <= PlayerRecord().hideAndSeekExp) return i;
    return 0;
}

// ---- time ----

bool UserData::IsNewDate() {
    using Brellin::Android::Time;
    Time::Result result = Time::IsNewDate(extraData().handoverContext);
    engine::Log::Info("IsNewDate Result:" + Time::ResultName(result));
    // Any result other than Success reads as no new date; only the log tells the cases apart.
    return result == Time::Result::Success;
}

// Takes the start mark both difference methods need; until it has run they return -1. The buffer
// is sized once and overwritten by later calls.
void UserData::KeepTimeSnapShot() {
    auto& snap = UserDataStatic().startTimeSnapShot;
    if (snap.empty()) snap.resize(Brellin::Android::Time::CLOCK_SNAP_SHOT_SIZE);
    Brellin::Android::Time::GetCurrentClockSnapShot(snap);
}

// Measures from the last stored snapshot to the start mark. Call it before DiffTimeSnapShot, which
// overwrites that stored snapshot with the current time.
int64_t UserData::DiffTimeSnapShotPreviousPlay() {
    const auto& start = UserDataStatic().startTimeSnapShot;
    const auto& last = extraData().timeSnapShot;
    if (start.empty() || last.empty()) return -1;
    return Brellin::Android::Time::DiffClockSnapShot(last, start);
}

int64_t UserData::DiffTimeSnapShot() {
    const auto& start = UserDataStatic().startTimeSnapShot;
    auto& last = extraData().timeSnapShot;
    if (start.empty() || last.empty()) return -1;
    // Refreshes the stored snapshot in place, so this query also changes the extra data. An empty
    // one is left empty by the check above.
    Brellin::Android::Time::GetCurrentClockSnapShot(last);
    return Brellin::Android::Time::DiffClockSnapShot(start, last);
}

void UserData::ResetInitSnapShot() {
    auto& init = extraData().initSnapShot;
    // Only renews a snapshot that already exists; an empty one stays empty.
    if (!init.empty()) Brellin::Android::Time::GetCurrentClockSnapShot(init);
}

}  // namespace Morvane
