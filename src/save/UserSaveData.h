#pragma once
// UserSaveData: the player record, block 2 of the user file: counters and flags, the owned-item
// lists, the rooms, the hotel and every pet (each a 308-byte block). A new game (Init) is 609
// bytes. Reading checks everything a damaged or edited file could get wrong (fixed array sizes,
// at most three rooms with ids equal to their index, the active room inside the room list, pet
// ids unique, every count against the bytes present) and reports false; the record is then left
// as it was. Room and hotel ids of pets without a record are read as absent and dropped.
#include <array>
#include <memory>
#include <vector>

#include "save/AnimalDataAccessor.h"
#include "save/ItemSaveData.h"
#include "save/RoomDataAccessor.h"

namespace Morvane {

constexpr int SAVE_ACHIEVEMENT_TYPE_CNT = 42;
constexpr int SAVE_ACHIEVEMENT_FLAG_CNT = 15;
constexpr int SAVE_TICKET_TYPE_CNT = 3;
constexpr int SAVE_LOGINBONUS_MESSAGE_TYPE_CNT = 6;
constexpr int ROOM_MAX = 3;
constexpr int HOTEL_MAX = 6;
constexpr int POINT_MAX_CNT = 9999999;
constexpr int TICKET_MAX_CNT = 999;
constexpr int CAT_POWDER_MAX_CNT = 999;
constexpr int PLAYER_POINT_MAX_CNT = 4650;

// The second item lists.
struct PurchaseUserSaveDataAccessor {
    std::vector<FoodSaveData> billingFoodDataList;
    std::vector<AccesorySaveData> billingDressDataList, billingSkirtDataList, billingHeadAcceDataList,
        billingNeckAcceDataList, billingBodyAcceDataList, billingGlassAcceDataList;
    std::vector<TrainingPurchaseSaveData> billingTrainingDataList;
    std::vector<StencilsPurchaseSaveData> billingStencilsShapeDataList;
    int32_t roomExpandCount = 0;

    void WriteBytes(DataStream& s) const;
    void ReadBytes(DataStream& s);
};

struct UserSaveData {
    int32_t birtyData = 0;
    int32_t activeDays = 0;
    bool isRequest = false;
    int32_t foodShopDogLv = 0, foodShopCatLv = 0, toyShopDogLv = 0, toyShopCatLv = 0;
    int32_t dressShopLv = 0, accessoryShopLv = 0, interiorsShopLv = 0;
    int32_t contentReleaseLvDog = 0, contentReleaseLvCat = 0;
    int32_t contentReleaseFlag = 0, contentReleaseNotifyFlag = 0;  // ContentReleaseFlag bits
    int32_t eventFlags = 0;                                        // EventFlags bits
    int64_t getPlayerExpFromADLimitTime = 0;
    int32_t playerExp = 0, playerTargetExp = 0;
    int32_t gachaBone = 0;
    int32_t roomExpandCount = 0;
    std::vector<int32_t> achievementCounters = std::vector<int32_t>(SAVE_ACHIEVEMENT_TYPE_CNT, 0);
    std::vector<int32_t> achievementClearFlags = std::vector<int32_t>(SAVE_ACHIEVEMENT_FLAG_CNT, 0);
    std::vector<int32_t> achievementDispNewFlags = std::vector<int32_t>(SAVE_ACHIEVEMENT_FLAG_CNT, 0);
    int32_t discGameLv = 0;
    int32_t kennelReleaseFlag = 0;  // KennelReleaseFlag bits
    int32_t roomThemeFlag = 0;      // RoomThemeFlag bits
    int32_t point = 0;
    std::vector<int32_t> tickets = std::vector<int32_t>(SAVE_TICKET_TYPE_CNT, 0);
    int32_t catPowder = 0;
    int64_t hideAndSeekTime = 0;
    int32_t hideAndSeekExp = 0;
    std::vector<int32_t> loginBonusMessageFlags = std::vector<int32_t>(SAVE_LOGINBONUS_MESSAGE_TYPE_CNT, 0);
    std::vector<int32_t> loginBonusMessagePrevIds = std::vector<int32_t>(SAVE_LOGINBONUS_MESSAGE_TYPE_CNT, -1);
    int32_t loginDateCount = 0;
    std::vector<RoomSaveData> roomPatternDataList, roomThemeDataList;
    std::vector<AnimalColorSaveData> animalColorDataList;
    int32_t activeRoomId = 0;
    std::vector<RoomDataAccessorPtr> roomDatas;
    std::vector<int32_t> hotelAnimals;
    PurchaseUserSaveDataAccessor purcahseUserSaveData;
    std::vector<AnimalDataAccessorPtr> animalDatas;
    std::vector<FoodSaveData> foodDataList;
    std::vector<ToySaveData> throwToyDataList, discDataList, featherDataList;
    std::vector<AccesorySaveData> dressDataList, skirtDataList, headAcceDataList, neckAcceDataList,
        bodyAcceDataList, glassAcceDataList;
    std::vector<InteriorSaveData> interiorDataList;
    int32_t tutorialFlags = 0;  // TutorialType bits
    int32_t recommendCount = 0;

    // The member defaults are the new-game values; Init returns to them.
    void Init() { *this = UserSaveData(); }
    // A copy that shares no room or pet with this record (plain copies share them).
    UserSaveData Clone() const;
    void WriteBytes(DataStream& s) const;
    bool ReadBytes(int load_version, DataStream& s);

    Bytes GetBytes(int = 0) const;
    int GetSize() const { return 0; }
    bool SetBytes(int load_version, std::span<const uint8_t> buf, int size, int offset);

    static constexpr int NEW_GAME_SIZE = 609;

private:
    void DropMissingPetIds();
    void KeyRoomsByIndex();
    bool CheckIds() const;
};

}  // namespace Morvane
