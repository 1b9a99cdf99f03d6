/*
 * Unlocks shop goods, features and room themes when a pet reaches a level. ReleaseContents
 * compares the level with the release table, stores the step reached in the user record, and
 * copies the master rows of that step into the user's lists. Levels are matched exactly, not as
 * thresholds, so it has to be called for each level reached, or the steps in between are passed
 * over.
 */
#include "save/UserContents.h"

#include "content/master/Master.h"
#include "content/param/GameParam.h"

namespace Morvane {
namespace {

UserDataAccessor& User() { return UserData::GetUserData(); }

void Announce(ContentReleaseFlag flag) {
    User().AddReleaseContent(Bits(flag));
    // Clears this flag's bits alone; the notify bits of other releases stay as they are.
    User().Data().contentReleaseNotifyFlag &= ~Bits(flag);
}

// Adds every row of master `Kind` that `pick` accepts to a list, marking `menuInfo` each time.
template <class Kind, class Record, class Pick>
void AddRows(Pick pick, std::span<const Record> (*list)(), void (*store)(const Record&), EventFlags menuInfo) {
    for (const auto& [id, holder] : Kind::Map()) {
        if (!pick(holder->_)) continue;
        // The list is fetched anew for each row, so every Add is given the list as it stands after
        // the rows stored before it.
        UserContents::AddBuyable::Add<Record>(holder->_.id, list(), store);
        User().AddEventFlag(Bits(menuInfo));
    }
}

// Takes the rows whose lv equals the step, not those below it: step 3 adds nothing from steps 1
// and 2. Here lv is compared with a step number, not with a pet's level.
template <class Kind, class Record>
void AddLevelRows(int step, std::span<const Record> (*list)(), void (*store)(const Record&), EventFlags menuInfo) {
    AddRows<Kind, Record>([step](const auto& row) { return row.lv == step; }, list, store, menuInfo);
}

// Food rows have their step in categoryId and are also filtered by animal, so the dog and cat
// shops can advance separately through one master.
template <class Kind>
void AddFood(Animal target, int step) {
    AddRows<Kind, FoodSaveData>(
        [target, step](const FoodParam& row) { return row.targetAnimal == target && row.categoryId == step; },
        &UserData::GetFoodDataList, &UserData::SetFoodData, EventFlags::MenuInfoFoodShop);
}

// Room 1 is bit 0 and room 4 is bit 3, so theme bits 5 (binary 101) stand for rooms 1 and 3. The
// range test comes first because the shift is undefined for a negative count, as room 0 would
// give.
bool StandsFor(int roomId, int32_t themeBits) {
    return roomId >= 1 && roomId <= 4 && (themeBits & (1 << (roomId - 1))) != 0;
}

}  // namespace

// Finds the level in entry.lv and stores its position plus one as the step. With lv {2, 5, 9} and
// value 5, stepField becomes 2; value 6 matches nothing and changes nothing. The result is true
// just when the step changed, which is the caller's signal to add that step's goods.
bool UserContents::IsReleaseLv(const LvContent& entry, int level, int best, Animal animal, int32_t& stepField,
                               ContentReleaseFlag flag) {
    if ((entry.target == ContentTarget::Cat && animal != Animal::Cat) ||
        (entry.target == ContentTarget::Dog && animal != Animal::Dog))
        return false;
    // Content for both animals goes by `best`, content for one animal by the level passed in with
    // it.
    int value = entry.target == ContentTarget::Both ? best : level;
    for (size_t i = 0; i < entry.lv.size(); ++i) {
        if (entry.lv[i] != value) continue;
        // The step is already stored, so a second call at the same level neither announces nor
        // adds goods again.
        if (stepField == static_cast<int32_t>(i) + 1) return false;
        stepField = static_cast<int32_t>(i) + 1;
        Announce(flag);
        return true;
    }
    return false;
}

// Merges the theme bits of all list entries at this level, so several themes can open together.
// Unlike IsReleaseLv it stores no step: the same arguments give the same bits on every call. Zero
// means that nothing opens.
int32_t UserContents::IsReleaseHouseTheme(const HouseThemeContent& entry, int level, int best, Animal animal) {
    if ((entry.target == ContentTarget::Cat && animal != Animal::Cat) ||
        (entry.target == ContentTarget::Dog && animal != Animal::Dog))
        return 0;
    int value = entry.target == ContentTarget::Both ? best : level;
    int32_t bits = 0;
    for (const auto& p : entry.list)
        if (p.lv == value) bits |= static_cast<int32_t>(p.theme);
    return bits;
}

void UserContents::ReleaseContents(int level, int best, Animal animal) {
    auto table = GameParam::ContentRelease();
    // Without a release table nothing is released and the user record stays untouched.
    if (!table) return;
    auto& r = User().Data();
    // Runs one table entry against its step field in the user record. `field` is a reference that
    // IsReleaseLv has updated by the time it is tested, so `open` is announced at the first step
    // and not at later ones. The dog and cat food shops pass the same `open` flag, so the first
    // step of either announces it.
    auto release = [&](const LvContent& entry, int32_t& field, ContentReleaseFlag flag,
                       ContentReleaseFlag open) -> bool {
        if (!IsReleaseLv(entry, level, best, animal, field, flag)) return false;
        if (open != ContentReleaseFlag::None && field == 1) Announce(open);
        return true;
    };

    // The disc game has no goods to add; a new step reserves an auto save instead.
    if (release(table->discGame, r.discGameLv, ContentReleaseFlag::DiscGame, ContentReleaseFlag::None))
        UserData::ReserveAutoSave();
    // The step argument is read after release has written it, so the food added belongs to the new
    // step.
    if (release(table->foodShopDog, r.foodShopDogLv, ContentReleaseFlag::FoodShopDog, ContentReleaseFlag::FoodShopOpen))
        AddFood<Master::Food>(Animal::Dog, r.foodShopDogLv);
    if (release(table->foodShopCat, r.foodShopCatLv, ContentReleaseFlag::FoodShopCat, ContentReleaseFlag::FoodShopOpen))
        AddFood<Master::Food>(Animal::Cat, r.foodShopCatLv);
    if (release(table->toyShopDog, r.toyShopDogLv, ContentReleaseFlag::ToyShopDog, ContentReleaseFlag::None)) {
        // Throw toys are chosen by lv alone and so are drawn from the same rows for dogs and cats;
        // discs follow just the dog step and feathers just the cat step.
        AddLevelRows<Master::ThrowToy, ToySaveData>(r.toyShopDogLv, &UserData::GetThrowToyDataList,
                                                    &UserData::SetThrowToyData, EventFlags::MenuInfoToyShop);
        AddLevelRows<Master::Disc, ToySaveData>(r.toyShopDogLv, &UserData::GetDiscDataList, &UserData::SetDiscData,
                                                EventFlags::MenuInfoToyShop);
    }
    if (release(table->toyShopCat, r.toyShopCatLv, ContentReleaseFlag::ToyShopCat, ContentReleaseFlag::None)) {
        AddLevelRows<Master::ThrowToy, ToySaveData>(r.toyShopCatLv, &UserData::GetThrowToyDataList,
                                                    &UserData::SetThrowToyData, EventFlags::MenuInfoToyShop);
        AddLevelRows<Master::Feather, ToySaveData>(r.toyShopCatLv, &UserData::GetFeatherDataList,
                                                   &UserData::SetFeatherData, EventFlags::MenuInfoToyShop);
    }
    if (release(table->dressShop, r.dressShopLv, ContentReleaseFlag::DressShop, ContentReleaseFlag::ClothShopOpen)) {
        AddLevelRows<Master::Dress, AccesorySaveData>(r.dressShopLv, &UserData::GetDressDataList,
                                                      &UserData::SetDressData, EventFlags::MenuInfoDressShop);
        AddLevelRows<Master::Skirt, AccesorySaveData>(r.dressShopLv, &UserData::GetSkirtDataList,
                                                      &UserData::SetSkirtData, EventFlags::MenuInfoDressShop);
    }
    if (release(table->accesoryShop, r.accessoryShopLv, ContentReleaseFlag::AccessoryShop, ContentReleaseFlag::None)) {
        // One step drives all four accessory lists, and they mark the same menu flag as dresses
        // and skirts.
        int step = r.accessoryShopLv;
        AddLevelRows<Master::HeadAccesory, AccesorySaveData>(step, &UserData::GetHeadAcceDataList,
                                                             &UserData::SetHeadAcceData, EventFlags::MenuInfoDressShop);
        AddLevelRows<Master::NeckAccesory, AccesorySaveData>(step, &UserData::GetNeckAcceDataList,
                                                             &UserData::SetNeckAcceData, EventFlags::MenuInfoDressShop);
        AddLevelRows<Master::GlassAccesory, AccesorySaveData>(
            step, &UserData::GetGlassAcceDataList, &UserData::SetGlassAcceData, EventFlags::MenuInfoDressShop);
        AddLevelRows<Master::BodyAccesory, AccesorySaveData>(step, &UserData::GetBodyAcceDataList,
                                                             &UserData::SetBodyAcceData, EventFlags::MenuInfoDressShop);
    }
    if (release(table->interiaShop, r.interiorsShopLv, ContentReleaseFlag::Interia, ContentReleaseFlag::InteriorShopOpen))
        AddLevelRows<Master::Interior, InteriorSaveData>(r.interiorsShopLv, &UserData::GetInteriorDataList,
                                                         &UserData::SetInteriorData, EventFlags::MenuInfoInteriorShop);

    int32_t themes = IsReleaseHouseTheme(table->houseTheme, level, best, animal);
    // Leaves the whole function, so a release that does not depend on themes has to come before
    // this point.
    if (themes == 0) return;
    AddRows<Master::RoomTheme, RoomSaveData>([themes](const RoomThemeParam& row) { return StandsFor(row.roomId, themes); },
                                             &UserData::GetRoomThemeDataList, &UserData::SetRoomThemeData,
                                             EventFlags::MenuInfoRoomTheme);
    AddRows<Master::RoomPattern, RoomSaveData>(
        [themes](const RoomPatternParam& row) { return StandsFor(row.roomId, themes); },
        &UserData::GetRoomPatternDataList, &UserData::SetRoomPatternData, EventFlags::MenuInfoRoomPattern);
    // Announced once per call, however many themes opened.
    Announce(ContentReleaseFlag::House);
}

}  // namespace Morvane
