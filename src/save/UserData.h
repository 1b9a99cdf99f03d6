#pragma once
// UserData: the static facade through which every feature reads and changes the player's state.
// It owns the in-memory user file (time block, player record, analytics counters, purchase
// block), offers the owned-item lists, the rooms, the hotel and the pets, the rewards and
// achievements, the coat-colour lottery and the time checks, and controls saving.
//
// The rule that matters: features change records and then either reserve an auto-save (written
// the next time the room's main menu opens, DoReserveAutoSave) or save at once (DoAutoSave).
// While saving is locked (a new game before its first day check) nothing is written, and a
// DoAutoSave still raises GAME_FinishAutoSave so that nobody waits for a save that never comes.
// A save of the user file that fails leaves the auto-save reserved, so nothing is lost while the
// device refuses the write: the next save point or the way out of the game writes it.
//
// Main thread only.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "content/GameTypes.h"
#include "core/analytics/AnalyticsUserData.h"
#include "save/SaveData.h"
#include "save/UserFileRecords.h"

namespace Morvane {

// Bits of the player record's eventFlags.
enum class EventFlags : int32_t {
    None = 0,
    AchievementNotify = 1,
    // 2 is unused; older records may carry it, and nothing reads it.
    TutorialFirstShop = 512,
    TutorialFirstBrushing = 1024,
    TutorialFirstFood = 2048,
    TutorialFirstWater = 4096,
    FirstVictoryBeginner = 8192,
    FirstVictoryAmatuer = 16384,
    FirstVictorySemiPro = 32768,
    FirstVictoryPro = 65536,
    FirstVictoryMaster = 131072,
    MenuInfoToyShop = 262144,
    MenuInfoDressShop = 524288,
    MenuInfoFoodShop = 1048576,
    MenuInfoInteriorShop = 2097152,
    MenuInfoRoomPattern = 4194304,
    MenuInfoRoomTheme = 8388608,
    MenuInfoKennel = 16777216,
    MenuInfoKennelDialog = 33554432,
};

// Bits of contentReleaseFlag / contentReleaseNotifyFlag.
enum class ContentReleaseFlag : int32_t {
    None = 0,
    Toy = 2,
    Walk = 4,
    Disc = 8,
    Feather = 16,
    House = 64,
    DiscGame = 128,
    FoodShopDog = 256,
    ToyShopDog = 512,
    DressShop = 1024,
    Interia = 2048,
    Kennel = 4096,
    FoodShopCat = 8192,
    ToyShopCat = 16384,
    AccessoryShop = 32768,
    FoodShopOpen = 65536,
    ClothShopOpen = 131072,
    InteriorShopOpen = 262144,
};

constexpr int32_t Bits(EventFlags f) { return static_cast<int32_t>(f); }
constexpr int32_t Bits(ContentReleaseFlag f) { return static_cast<int32_t>(f); }

class UserData {
public:
    static constexpr int SAVE_NAME_LENGTH_MAX = Morvane::SAVE_NAME_LENGTH_MAX;
    static constexpr int ROOM_MAX = Morvane::ROOM_MAX;
    static constexpr int HOTEL_MAX = Morvane::HOTEL_MAX;
    static constexpr int SAVE_TICKET_TYPE_CNT = Morvane::SAVE_TICKET_TYPE_CNT;
    static constexpr int SAVE_INTERIOR_CNT = Morvane::SAVE_INTERIOR_CNT;
    static constexpr int SAVE_ROOM_PATTERN_CNT = Morvane::SAVE_ROOM_PATTERN_CNT;
    static constexpr int SAVE_ACCESORY_POSITION_CNT = Morvane::SAVE_ACCESORY_POSITION_CNT;
    static constexpr int SAVE_ACHIEVEMENT_TYPE_CNT = Morvane::SAVE_ACHIEVEMENT_TYPE_CNT;
    static constexpr int SAVE_ACHIEVEMENT_FLAG_CNT = Morvane::SAVE_ACHIEVEMENT_FLAG_CNT;
    static constexpr int SAVE_LOGINBONUS_MESSAGE_TYPE_CNT = Morvane::SAVE_LOGINBONUS_MESSAGE_TYPE_CNT;
    static constexpr int DEFAULT_ROOM_ID = Morvane::DEFAULT_ROOM_ID;
    static constexpr int ITEM_MAX_CNT = Morvane::ITEM_MAX_CNT;
    static constexpr int ITEM_CLOTH_MAX_CNT = Morvane::ITEM_CLOTH_MAX_CNT;
    static constexpr int ITEM_STENCILS_SHAPE_MAX_CNT = Morvane::ITEM_STENCILS_SHAPE_MAX_CNT;
    static constexpr int ITEM_TRAINING_MAX_CNT = Morvane::ITEM_TRAINING_MAX_CNT;
    static constexpr int ITEM_INTERIOR_MAX_CNT = Morvane::ITEM_INTERIOR_MAX_CNT;
    static constexpr int ITEM_SMALL_INTERIOR_MAX_CNT = Morvane::ITEM_SMALL_INTERIOR_MAX_CNT;
    static constexpr int TICKET_MAX_CNT = Morvane::TICKET_MAX_CNT;
    static constexpr int CAT_POWDER_MAX_CNT = Morvane::CAT_POWDER_MAX_CNT;
    static constexpr int POINT_MAX_CNT = Morvane::POINT_MAX_CNT;
    static constexpr int PLAYER_POINT_MAX_CNT = Morvane::PLAYER_POINT_MAX_CNT;
    static constexpr int SAVE_FOOD_ITEM_MAX = 256;
    static constexpr int SAVE_TOY_ITEM_MAX = 256;
    static constexpr int SAVE_INTERIOR_ITEM_MAX = 128;
    static constexpr int SAVE_ACCESORY_ITEM_MAX = 768;
    static constexpr int SAVE_ROOM_ITEM_MAX = 64;

    static constexpr std::array<EventFlags, 5> GAME_VICTORY_FLAGS = {
        EventFlags::FirstVictoryBeginner, EventFlags::FirstVictoryAmatuer, EventFlags::FirstVictorySemiPro,
        EventFlags::FirstVictoryPro, EventFlags::FirstVictoryMaster};
    static constexpr std::array<int, 5> GAME_VICTORY_DISC_IDS = {21, 22, 23, 24, 25};
    // Cat breeds the coat-colour lottery never draws.
    static constexpr std::array<CatType, 4> NotOpenTypes = {CatType::RussianBlue, CatType::BritishShorthair,
                                                            CatType::ExoticShorthair, CatType::Abyssinian};

    // What AddPoints gave; the ticket fields are written only when a ticket was given.
    struct AddReward {
        int point = 0;
        TicketType ticketType = TicketType::House;
        int ticketCount = 0;
    };

    // ---- set-up ----
    // A new game in memory (time block, player record, analytics counters, purchase block). It
    // leaves the reserve, the lock and PlayingAction alone, and connects the record hooks to the
    // content tables.
    static void Init();
    // Back to the state of a fresh process (tests).
    static void Reset();
    static UserFileRecords& Records();
    static UserExtraData& extraData();
    static UserDataAccessor& GetUserData();
    static UserDataAccessor& userInfo() { return GetUserData(); }
    static AnalyticsUserDataAccessor& AnalyticsUserData();
    static AnalyticsUserDataAccessor& analyticsData() { return AnalyticsUserData(); }
    static PurchaseSystemDataAccessor& PurchaseSystemData();

    // ---- item lists ----
    static std::span<const FoodSaveData> GetFoodDataList();
    static void SetFoodData(const FoodSaveData& data);
    static std::span<const FoodSaveData> GetBillingFoodDataList();
    static void SetBillingFoodData(const FoodSaveData& data);
    static std::span<const ToySaveData> GetThrowToyDataList();
    static void SetThrowToyData(const ToySaveData& data);
    static std::span<const ToySaveData> GetDiscDataList();
    static void SetDiscData(const ToySaveData& data);
    static std::span<const ToySaveData> GetFeatherDataList();
    static void SetFeatherData(const ToySaveData& data);
    static std::span<const AccesorySaveData> GetDressDataList();
    static void SetDressData(const AccesorySaveData& data);
    static std::span<const AccesorySaveData> GetSkirtDataList();
    static void SetSkirtData(const AccesorySaveData& data);
    static std::span<const AccesorySaveData> GetHeadAcceDataList();
    static void SetHeadAcceData(const AccesorySaveData& data);
    static std::span<const AccesorySaveData> GetNeckAcceDataList();
    static void SetNeckAcceData(const AccesorySaveData& data);
    static std::span<const AccesorySaveData> GetBodyAcceDataList();
    static void SetBodyAcceData(const AccesorySaveData& data);
    static std::span<const AccesorySaveData> GetGlassAcceDataList();
    static void SetGlassAcceData(const AccesorySaveData& data);
    static std::span<const AccesorySaveData> GetBillingDressDataList();
    static void SetBillingDressData(const AccesorySaveData& data);
    static std::span<const AccesorySaveData> GetBillingSkirtDataList();
    static void SetBillingSkirtData(const AccesorySaveData& data);
    static std::span<const AccesorySaveData> GetBillingHeadAcceDataList();
    static void SetBillingHeadAcceData(const AccesorySaveData& data);
    static std::span<const AccesorySaveData> GetBillingNeckAcceDataList();
    static void SetBillingNeckAcceData(const AccesorySaveData& data);
    static std::span<const AccesorySaveData> GetBillingBodyAcceDataList();
    static void SetBillingBodyAcceData(const AccesorySaveData& data);
    static std::span<const AccesorySaveData> GetBillingGlassAcceDataList();
    static void SetBillingGlassAcceData(const AccesorySaveData& data);
    static std::span<const TrainingPurchaseSaveData> GetBillingTrainingDataList();
    static void SetBillingTrainingData(const TrainingPurchaseSaveData& data);
    static std::span<const StencilsPurchaseSaveData> GetStencilsShapeDataList();
    static void SetBillingStencilsShapeData(const StencilsPurchaseSaveData& data);
    static std::span<const InteriorSaveData> GetInteriorDataList();
    static void SetInteriorData(const InteriorSaveData& data);
    static std::span<const RoomSaveData> GetRoomPatternDataList();
    static void SetRoomPatternData(const RoomSaveData& data);
    static std::span<const RoomSaveData> GetRoomThemeDataList();
    static void SetRoomThemeData(const RoomSaveData& data);

    // Stores `data` into `list` (replace the first record of the same id, else append). True
    // when this is the item's first counted store (the Counted mark is set on `data`): a record
    // that replaces one had a count above 0 and was not yet marked Counted; a new record has a
    // count above 0, whatever its marks.
    template <class T>
    static bool SetListData(std::vector<T>& list, T& data) {
        auto held = std::find_if(list.begin(), list.end(), [&](const T& t) { return t.GetId() == data.GetId(); });
        const bool first = data.GetCount() > 0 && (held == list.end() || !data.IsCounted());
        if (first) data.FlagOn(ItemFlags::Counted);
        if (held != list.end()) *held = data;
        else list.push_back(data);
        return first;
    }

    // ---- pets, rooms and hotel ----
    static AnimalDataAccessorPtr GetAnimalData(int id);
    static int GetNextAnimalDataId();
    static AnimalDataAccessorPtr AddAnimalData(int roomKey);
    static void AddRoomData(int animalId);
    static void SetFirstItems();
    static RoomDataAccessorPtr GetRoomData(int id);
    static std::vector<RoomDataAccessorPtr> GetRoomDatas();
    // After a load: a room whose theme the content has no row for takes the first theme; the
    // player is told once (kRoomThemeMended), the log names each room, and the next save keeps
    // the mended room.
    static constexpr const char* kRoomThemeMended = "the saved room theme is not in the game: the room has the first theme";
    static void MendRoomThemes();
    static int GetActiveRoomCount();
    static int GetEmptyRoomCount();
    static std::vector<int> GetInRoomAnimalIds();
    static std::vector<AnimalDataAccessorPtr> GetAnimalDatas();
    static std::vector<AnimalDataAccessorPtr> GetHotelAnimalDatas();
    static int ToHotelAnimalData(int roomId);
    static int ToRoomHotelAnimalData(int roomId, int hotelIndex);
    static bool loseRoomAnimal(int roomId);
    static bool loseHotelAnimal(int hotelIndex);

    // ---- saving ----
    static void ReserveAutoSave();
    static bool IsReservedAutoSave();
    static void DoReserveAutoSave();
    static void DoAutoSave();
    static void LockSave();
    static void UnlockSave();
    static bool IsLockSave();
    static bool ExistsFile();
    static void LoadAsync(SaveData::ValidateFunc validate_func, SaveData::LoadedCallback on_loaded);
    static void SaveAsync(SaveData::BoolCallback on_saved);
    static void CopyMainToBackupFileAsync(SaveData::BoolCallback on_copied);
    static void CopyMirrorToBackupFileAsync(SaveData::BoolCallback on_copied);

    // ---- play state ----
    static PointActionType PlayingAction();
    static void PlayingAction(PointActionType action);
    static void AddHideAndSeekExp(int exp);
    static int GetHideAndSeekLevel();

    // ---- time ----
    static bool IsNewDate();
    static void KeepTimeSnapShot();
    static int64_t DiffTimeSnapShotPreviousPlay();
    static int64_t DiffTimeSnapShot();
    static void ResetInitSnapShot();

    // ---- rewards, achievements, tutorials ----
    static void AddPoints(int targetId, PointActionType type, int param0, int param1, int likeCount, float correct,
                          AddReward* reward);
    static void AddAchievementCount(AchievementType type, int count);
    static void SetAchievementCount(AchievementType type, int value);
    static void AddAchivementValue(AchievementType type, float value);
    static void CheckAchievement(AchievementType type, int newCount, int& highest);
    static bool IsCleardAchievement(int id);
    static bool DispNewAchievement(int id);
    static void HideNewAchievement(int id);
    static void CalcAchievementBitMask(int id, int& index, int32_t& mask);
    static bool IsFloatTypeAchievement(AchievementType type);
    static bool IsSetTypeAchievement(AchievementType type);
    static bool PlayTutorial(TutorialType type);
    static float GetMealResultCorrect(AnimalMealResult result);
    static bool AddFirstVictoryFlag(int gameClass);
    static int AppendGameVictoryDisc(int gameClass);
    static TicketType GameRewardTicket();
    static void GameRewardTicket(TicketType type);

    // ---- coat colours ----
    static std::vector<AnimalColorSaveData> LotteryAnimalColorInner(int limit,
                                                                   const std::vector<AnimalColorSaveData>* owned);
    static void LotteryAnimalColorFirst(int count);
    // The colours drawn for a new player in this process; null until drawn.
    static const std::vector<AnimalColorSaveData>* FirstAnimalColorLotteryResult();
    static std::vector<AnimalColorSaveData> LotteryAndSaveAnimalColorInGame();
    static std::span<const AnimalColorSaveData> GetAnimalColorDataList();
    static void SetAnimalColorData(const AnimalColorSaveData& data);
    static void SetAnimalColorNewOff(Animal animal, int typeInAnimal, int colorIndex);

private:
    static void StoreCountedItem(bool firstCounted, AchievementType achievement);
};

}  // namespace Morvane
