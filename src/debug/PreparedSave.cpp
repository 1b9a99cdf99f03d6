#include "debug/PreparedSave.h"

#include <algorithm>
#include <chrono>

#include "engine/Clock.h"
#include "save/AndroidTime.h"
#include "save/FavoritePoint.h"
#include "save/SaveData.h"
#include "save/SystemData.h"
#include "save/UserData.h"

namespace Morvane {
namespace {
// Ids of the sample content's master rows.
constexpr int kThemeRows = 12;
constexpr int kPatternRows = 48;
constexpr int kClothesRows = 8;  // the longest clothes table (ids past a table's end have no row and are not listed)
constexpr std::pair<int, int> kFurniture[] = {{1, 2}, {3, 1}, {14, 1}, {16, 2}, {18, 1}};  // {id, count}

void Decorate(UserDataAccessor& user) {
    // The house settings open: furniture, themes and patterns, and (with the walks) the catnip.
    const int32_t open = Bits(ContentReleaseFlag::Interia) | Bits(ContentReleaseFlag::House) | Bits(ContentReleaseFlag::Walk);
    user.AddReleaseContent(open);
    user.AddReleaseContentNotify(open);
    user.Data().point = 3000;
    user.Data().tickets[static_cast<size_t>(TicketType::House)] = 5;
    const int32_t released = static_cast<int32_t>(ItemFlags::IsBuyable);
    for (int id = 1; id <= kThemeRows; ++id) UserData::SetRoomThemeData({id, released});
    for (int id = 1; id <= kPatternRows; ++id) UserData::SetRoomPatternData({id, released});
    for (const auto& [id, count] : kFurniture)
        UserData::SetInteriorData({id, count, released | static_cast<int32_t>(ItemFlags::Counted)});
}

// An interior standing in a slot is one the player owns: one more copy per slot it stands in.
void OwnSlotInteriors(const std::vector<int32_t>& ids) {
    const int32_t flags = static_cast<int32_t>(ItemFlags::IsBuyable) | static_cast<int32_t>(ItemFlags::Counted);
    for (int32_t id : ids) {
        if (id < 0) continue;
        int32_t count = 0;
        for (const InteriorSaveData& item : UserData::GetInteriorDataList())
            if (item.id == id) count = item.count;
        UserData::SetInteriorData({id, count + 1, flags});
    }
}

// The second room opened, Tama in it and Kuro in the hotel (Kuro passes through that room on the
// way); the first room stays the one shown.
bool HouseTwoMore() {
    UserData::GetUserData().Data().roomExpandCount = 1;
    UserData::AddRoomData(-1);
    const int room = UserData::GetRoomDatas().back()->id;
    auto addCat = [room](const char* name) {
        auto cat = UserData::AddAnimalData(room);
        if (!cat) return false;
        cat->Data().SetDefault();
        cat->Data().SetPersonalData(name, Animal::Cat, 0, 1, Sex::Male, AnimalCharacter{}, AnimalCharacterDetail{},
                                    AnimalTail::Long, 0, 0);
        return true;
    };
    if (!addCat("Kuro") || UserData::ToHotelAnimalData(room) != 1 || !addCat("Tama")) return false;
    UserData::GetUserData().Data().activeRoomId = UserData::GetRoomDatas().front()->id;
    return true;
}

// The shops' first step of goods: cat foods 1-3, throw toys 2-3, feather 2, furniture of level 1.
void OpenShops(UserDataAccessor& user) {
    using F = ContentReleaseFlag;
    const int32_t open = Bits(F::FoodShopCat) | Bits(F::ToyShopCat) | Bits(F::Interia) | Bits(F::Toy) |
                         Bits(F::FoodShopOpen) | Bits(F::InteriorShopOpen);
    user.AddReleaseContent(open);
    user.AddReleaseContentNotify(open);
    user.AddEventFlag(Bits(EventFlags::MenuInfoFoodShop) | Bits(EventFlags::MenuInfoToyShop) |
                      Bits(EventFlags::MenuInfoInteriorShop));
    const int32_t released = static_cast<int32_t>(ItemFlags::IsBuyable) | static_cast<int32_t>(ItemFlags::IsNew);
    for (int id : {1, 2, 3}) UserData::SetFoodData({id, 0, released});
    for (int id : {2, 3}) UserData::SetThrowToyData({id, 0, 0, released});
    UserData::SetFeatherData({2, 0, 0, released});
    for (int id : {2, 5, 9, 13, 17, 18}) UserData::SetInteriorData({id, 0, released});
}
}  // namespace

bool PreparedSave::Write() const {
    UserData::Init();
    auto cat = UserData::AddAnimalData(-1);
    if (!cat) return false;
    cat->Data().SetDefault();
    if (dog)  // a shiba in its model's own coat
        cat->Data().SetPersonalData("Hachi", Animal::Dog, static_cast<int>(DogType::Shiba), -1, Sex::Male, AnimalCharacter{},
                                    AnimalCharacterDetail{}, AnimalTail::Long, 0, 0);
    else
        cat->Data().SetPersonalData(catName, Animal::Cat, 0, 1, Sex::Female, AnimalCharacter{}, AnimalCharacterDetail{},
                                    AnimalTail::Long, 0, 0);
    cat->Data().clean = std::clamp(clean, 0.0f, 1.0f);
    if (hotel && !HouseTwoMore()) return false;
    for (const FoodSaveData& food : foods) UserData::SetFoodData(food);
    if (theme > 0) {
        RoomDataAccessorPtr room = UserData::GetRoomData(0);
        if (!room) return false;
        room->roomDataId = theme;
        room->SetDefaultRoomPatternIds();
    }
    if (!interiors.empty() || !catnipSlots.empty()) {
        RoomDataAccessorPtr room = UserData::GetRoomData(0);
        if (!room || interiors.size() > room->interiorIds.size()) return false;
        std::copy(interiors.begin(), interiors.end(), room->interiorIds.begin());
        for (int32_t slot : catnipSlots) room->favoritePointParams.push_back({0, slot, FavoritePoint::Now() + 24 * 3600});
    }
    UserDataAccessor& user = UserData::GetUserData();
    engine::TimePoint offered = engine::Clock::LocalNow();
    if (hideAndSeekDue) offered -= std::chrono::hours(24);
    user.HideAndSeekTime(offered);
    user.AddReleaseContent(pendingReleases);
    if (openWalks) {
        user.AddReleaseContent(Bits(ContentReleaseFlag::Walk));
        user.AddReleaseContentNotify(Bits(ContentReleaseFlag::Walk));
    }
    for (const ToySaveData& toy : throwToys) UserData::SetThrowToyData(toy);
    for (const ToySaveData& feather : feathers) UserData::SetFeatherData(feather);
    for (const ToySaveData& disc : discs) UserData::SetDiscData(disc);
    user.Data().discGameLv = discGameLv;
    if (ownsClothes) {
        // The clothes come from the clothes shop, which is open (and announced) for such a player.
        user.AddReleaseContent(static_cast<int32_t>(ContentReleaseFlag::DressShop));
        user.AddReleaseContentNotify(static_cast<int32_t>(ContentReleaseFlag::DressShop));
        // The first three rows of each table are owned, the others on sale and new.
        const int32_t buyable = static_cast<int32_t>(ItemFlags::IsBuyable);
        for (int id = 1; id <= kClothesRows; ++id) {
            const AccesorySaveData item(id, id <= 3 ? 1 : 0, id <= 3 ? buyable : buyable | static_cast<int32_t>(ItemFlags::IsNew));
            for (auto set : {&UserData::SetDressData, &UserData::SetSkirtData, &UserData::SetHeadAcceData,
                             &UserData::SetGlassAcceData, &UserData::SetNeckAcceData, &UserData::SetBodyAcceData})
                set(item);
        }
    }
    user.Data().catPowder = catPowder;
    if (playerPoints > 0) {
        user.Data().playerTargetExp = playerPoints;
        user.AddEventFlag(Bits(EventFlags::AchievementNotify));
    }
    if (decorate) Decorate(user);
    if (openShops) OpenShops(user);
    // What --releases names stays unannounced whatever else opened it.
    user.Data().contentReleaseNotifyFlag &= ~pendingReleases;
    OwnSlotInteriors(interiors);
    if (points >= 0) user.Data().point = points;
    if (!newDay) UserData::IsNewDate();  // the boundary moves on to the next day
    Brellin::Android::Time::GetCurrentClockSnapShot(UserData::extraData().timeSnapShot);
    SaveData::Init();
    bool saved = false;
    UserData::SaveAsync([&saved](bool ok) { saved = ok; });
    SystemData::GetSystemSaveData().Data()._termsOfServiceVersion = acceptedTextVersion;
    SystemData::GetSystemSaveData().Data()._privacyPolicyVersion = acceptedTextVersion;
    bool systemSaved = false;
    SystemData::SaveAsync([&systemSaved](bool ok) { systemSaved = ok; });
    SaveData::WaitForJobs();
    UserData::Init();
    return saved && systemSaved;
}

}  // namespace Morvane
