// The shop, house-setting and dress-up sub-modes: each hosts its screens on an object of its own
// ("Shopping", "House", "AnimalConf") and brings the room up to date when they close. The
// editors change the active room's record in place; their finishes do the room's bookkeeping
// (the small interiors on replaced interiors, catnip on them, the stored placements).
#include "content/AssetBundleLoader.h"
#include "content/MultiLoader.h"
#include "content/master/Master.h"
#include "content/text/TextData.h"
#include "core/EventNotifier.h"
#include "core/analytics/AnalyticsUtility.h"
#include "core/sound/Audio.h"
#include "download/AssetBundleDLController.h"
#include "dressup/CStencilsController.h"
#include "dressup/DressChanger.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Camera.h"
#include "furniture/SmallInterior.h"
#include "pet/body/AnimalController.h"
#include "pet/mind/AnimalThinkBase.h"
#include "progress/Achievement.h"
#include "progress/Option.h"
#include "progress/ScreenSettings.h"
#include "room/MenuController.h"
#include "room/RoomFSM.h"
#include "room/decoration/RoomEditors.h"
#include "shop/Shopping.h"
#include "transfer/SaveDataMigrationController.h"
#include "ui/NotationController.h"

namespace Morvane {
namespace {
using Ev = EventNotifier::Type;
using Timing = AssetBundleDownloadTiming;

AnimalController* ControllerOf(engine::GameObject* animal) {
    return animal ? animal->GetComponentInChildren<AnimalController>(true) : nullptr;
}

// The fallback given to LoadModeTemplate by the house screens: it closes the sub-mode, so the
// player gets back to Free and the menu.
const auto kHouseMissing = [](RoomFSM& fsm) { fsm.OnFinishedHouse(); };
}  // namespace

// ---- Shopping

void RoomFSM::InitShopping() {
    // Created before the type is looked at, since each shop is a component of this object. Food
    // opens at once; the other shops are added when their download check lets them, so the object
    // may be gone by then. A type that matches no case ends the sub-mode at the bottom instead of
    // leaving it empty.
    _shoppingObj = engine::GameObject::Create("Shopping");
    switch (_selectShoppingType) {
        case ShoppingType::Food:
            AddShop<FoodShopping>();
            AnalyticsUtility::EventScreenVisitShopFood();
            return;
        case ShoppingType::Toy:
            return DownloadThenShop(Timing::ToyShop, [](RoomFSM& fsm) {
                fsm.AddShop<ToyShopping>();
                AnalyticsUtility::EventScreenVisitShopToy();
            });
        case ShoppingType::Interior:
            return DownloadThenShop(Timing::InteriorShop, [](RoomFSM& fsm) {
                fsm.AddShop<InteriorShopping>();
                AnalyticsUtility::EventScreenVisitShopInterior();
            });
        case ShoppingType::Dress:
            return DownloadThenShop(Timing::ClothesShop, [](RoomFSM& fsm) {
                auto* shop = fsm.AddShop<DressShopping>();
                if (!shop) return;
                // The pet camera keeps running until the shop reports its resources as loaded.
                shop->OnLoadedResources = fsm.Guard([](RoomFSM& f) {
                    f.StopAnimalCamera();
                    f.IgnoreAlphaOff(-1);
                });
                // _animals and _accesoryIdsList run in parallel by index, so a pet without a
                // record gets a null entry instead of being left out. The entries point into the
                // records themselves, which have to stay in place while the shop is open.
                for (size_t i = 0; i < fsm._animals.size(); ++i) {
                    shop->_animals.push_back(fsm._animals[i].get());
                    auto record = fsm.AnimalDataAt(static_cast<int>(i));
                    shop->_accesoryIdsList.push_back(record ? &record->Data().accesories : nullptr);
                }
                shop->_animalIds = fsm._animalIds;
                AnalyticsUtility::EventScreenVisitShopClothes();
            });
    }
    OnFinishedShopping();
}

// Gives null when the Shopping object is already gone, which can happen when a download ends after
// the sub-mode was closed. The finish callback is set here for every shop, so callers add only
// what is special to theirs.
template <class Shop>
Shop* RoomFSM::AddShop() {
    if (!_shoppingObj) return nullptr;
    auto* shop = _shoppingObj->AddComponent<Shop>();
    shop->OnFinished = Guard([](RoomFSM& fsm) { fsm.OnFinishedShopping(); });
    return shop;
}

void RoomFSM::DownloadThenShop(AssetBundleDownloadTiming timing, std::function<void(RoomFSM&)> open) {
    // The opening step is wrapped by Guard, which supplies the RoomFSM argument when the download
    // check calls it.
    CheckDownloadThenGo(timing, Guard(open), [this] { OnStorageErrorBeforeDownload(); });
}

void RoomFSM::OnFinishedShopping() {
    // Clearing the reference along with the object makes a late AddShop return null. The music is
    // restarted here because this is the normal way out of a shop.
    if (_shoppingObj) engine::Object::Destroy(_shoppingObj.get());
    _shoppingObj.reset();
    ReopenMainMenu();
    Request(States::Free);
    PlayRoomBGM(false);
}

void RoomFSM::OnStorageErrorBeforeDownload() {
    // Waits for the error dialog to close before it leaves the sub-mode. The clean-up matches
    // OnFinishedShopping except for the room music, which is left alone, as no shop was added on
    // this path.
    EventNotifier::AddOneListener(Ev::UI_OnOutDialog, Guard([](RoomFSM& fsm, const std::any&) {
        if (fsm._shoppingObj) engine::Object::Destroy(fsm._shoppingObj.get());
        fsm._shoppingObj.reset();
        fsm.ReopenMainMenu();
        fsm.Request(States::Free);
    }));
}

// ---- House

void RoomFSM::InitHouse() {
    // The screens attach to this object, and destroying it in OnFinishedHouse takes them away
    // together. Screens that need nothing more at the end share the finished callback; the
    // interior, small-interior and catnip editors have finishes of their own.
    _houseObj = engine::GameObject::Create("House");
    auto finished = Guard([](RoomFSM& fsm) { fsm.OnFinishedHouse(); });
    switch (_selectHouseConfType) {
        case HouseConfType::Interior: return StartInteriorChanger();
        case HouseConfType::SmallInterior: return StartSmallInteriorChanger();
        case HouseConfType::Matatabi: return StartFavoritePoint();
        case HouseConfType::Pattern: {
            auto* changer = _houseObj->AddComponent<RoomChanger>();
            RoomDataAccessorPtr room = UserData::GetUserData().GetActiveRoom();
            changer->OnFinished = finished;
            // Without an active room the changer gets the default room's id and a null list.
            // Otherwise it works on the room's own pattern ids, not on a copy.
            changer->_roomDataId = room ? room->roomDataId : DEFAULT_ROOM_ID;
            changer->_idList = room ? &room->roomPatternIds : nullptr;
            changer->OnLoaded = Guard([](RoomFSM& fsm) { fsm.ResetCameraForEditor(); });
            AnalyticsUtility::EventScreenVisitCustomPattern();
            return;
        }
        case HouseConfType::Theme:
            // The changer is added only after the download check, hence the test for _houseObj
            // inside. If the check fails, finished is called and the sub-mode closes.
            return CheckDownloadThenGo(Timing::HomeTheme, Guard([finished](RoomFSM& fsm) {
                if (!fsm._houseObj) return;
                auto* changer = fsm._houseObj->AddComponent<RoomThemeChanger>();
                changer->OnFinished(finished);
                changer->OnLoaded = fsm.Guard([](RoomFSM& f) { f.ResetCameraForEditor(); });
                AnalyticsUtility::EventScreenVisitCustomTheme();
            }), finished);
        case HouseConfType::Achievement: {
            auto* screen = _houseObj->AddComponent<Achievement>();
            if (!screen) return OnFinishedHouse();
            screen->OnFinished = finished;
            AnalyticsUtility::EventScreenVisitAchievement();
            return;
        }
        case HouseConfType::Option:
            _houseObj->AddComponent<Option>()->OnFinished = finished;
            AnalyticsUtility::EventScreenVisitOption();
            return;
        case HouseConfType::Screen:
            _houseObj->AddComponent<ScreenSettings>()->OnFinished = finished;
            AnalyticsUtility::EventScreenVisitOption();
            return;
        case HouseConfType::Credit:
            AnalyticsUtility::EventScreenVisitCredit();
            return OpenNotation("Credits_Title", "Credits_Text");
        case HouseConfType::License:
            AnalyticsUtility::EventScreenVisitLicense();
            return OpenNotation("License_Title", "License_Text");
        case HouseConfType::CashClear:
            return LoadModeTemplate("ui_option_extra", "UIOptionExtra", [finished](RoomFSM& fsm, auto tree) {
                engine::Ref<engine::GameObject> instance;
                auto* extra = fsm.StartInstance<UIOptionExtra>(tree, instance, fsm._houseObj.get());
                if (!extra) return fsm.OnFinishedHouse();
                extra->OnBackRoom = finished;
            }, kHouseMissing);
        // Nothing is added to the House object here, but it exists all the same, and finished
        // destroys it.
        case HouseConfType::Migration: return SaveDataMigrationController::StartAsOptionWindow(finished);
    }
    OnFinishedHouse();
}

void RoomFSM::OnFinishedHouse() {
    // The common way out, also for screens that failed to load. The test lets it run when there is
    // no object left.
    if (_houseObj) engine::Object::Destroy(_houseObj.get());
    _houseObj.reset();
    ReopenMainMenu();
    Request(States::Free);
}

// Editors that take over the view: the pet camera stops and the main camera goes back to where
// the room set it up.
void RoomFSM::ResetCameraForEditor() {
    StopAnimalCamera();
    if (!_camera) return;
    _camera->transform()->position(_initCameraPos);
    _camera->transform()->rotation(_initCameraRot);
}

// Both ids are captured as bare pointers and read when the template arrives, so they must outlive
// the load. The string literals passed by InitHouse do; the c_str() of a temporary string would
// not.
void RoomFSM::OpenNotation(const char* titleId, const char* textId) {
    LoadModeTemplate("ui_notation", "UINotation", [titleId, textId](RoomFSM& fsm, auto tree) {
        Audio::PlayBGM(Audio::BGM().credit, false);
        engine::Ref<engine::GameObject> instance;
        auto* notation = fsm.StartInstance<NotationController>(tree, instance, fsm._houseObj.get());
        if (!notation) return fsm.OnFinishedHouse();
        // The screen changed the music to the credit track, and OnFinishedHouse doesn't touch
        // music, so the room's track is brought back here first.
        notation->OnFinished = fsm.Guard([](RoomFSM& f) {
            PlayRoomBGM(false);
            f.OnFinishedHouse();
        });
        notation->Init(TextData::GetText(titleId), TextData::GetText(textId), std::nullopt, true, false);
    }, kHouseMissing);
}

// ---- the interior editor and its bookkeeping

void RoomFSM::StartInteriorChanger() {
    RoomDataAccessorPtr room = UserData::GetUserData().GetActiveRoom();
    auto* changer = _houseObj->AddComponent<InteriorChanger>();
    changer->OnLoadedResources = Guard([](RoomFSM& fsm) { fsm.StopAnimalCamera(); });
    // A copy by value, because the editor writes into room->interiorIds while it runs. A reference
    // would show the new ids on both sides at the end, and no slot would count as changed.
    const std::array<int32_t, SAVE_INTERIOR_CNT> before = room ? room->interiorIds : std::array<int32_t, SAVE_INTERIOR_CNT>{};
    // Held as a reference object and not as a raw pointer because the callback runs later;
    // OnFinishedInterior tests what it gets for null.
    engine::Ref<InteriorChanger> editor(changer);
    changer->OnFinished = Guard([before, editor](RoomFSM& fsm) { fsm.OnFinishedInterior(before, editor.get()); });
    changer->_interiorIdList = room ? &room->interiorIds : nullptr;
    changer->_interiorList = &_interiorList;
    for (const auto& a : _animals) changer->_animals.push_back(a.get());
    changer->_spawnPoints = _spawnPoints;
    // The small interiors standing on interiors outlive the replacement of their interior.
    for (auto& placed : _smallInteriorObjectParams) {
        // Type 1 marks a piece that stands on an interior, with p.index as that interior's slot.
        // It is unhooked and hidden for the duration of the editor; OnFinishedInterior later hooks
        // it up again or destroys it.
        if (placed.p.type != 1 || !placed.obj) continue;
        placed.obj->transform()->SetParent(nullptr, true);
        placed.obj->SetActive(false);
    }
    AnalyticsUtility::EventScreenVisitCustomInterior();
}

void RoomFSM::OnFinishedInterior(const std::array<int32_t, SAVE_INTERIOR_CNT>& before, InteriorChanger* editor) {
    // The steps build on each other: first the changed slots are found, then the small pieces and
    // catnip on them are settled, then the pets' interior list is renewed, and last the save is
    // reserved and the sub-mode left.
    RoomDataAccessorPtr room = UserData::GetUserData().GetActiveRoom();
    std::array<bool, SAVE_INTERIOR_CNT> changed{};
    bool anyChanged = false;
    // With ids {3, 5} before and {3, 8} now, only slot 1 is marked. Without a room the loop
    // doesn't run, so no slot counts as changed and the pieces are put back.
    for (int slot = 0; slot < SAVE_INTERIOR_CNT && room; ++slot) {
        changed[slot] = room->interiorIds[slot] != before[slot];
        if (!changed[slot]) continue;
        anyChanged = true;
        engine::Log::Info("interior slot " + std::to_string(slot) + " changed to " + std::to_string(room->interiorIds[slot]));
    }
    // Indices come from stored placements, so one outside the slots is answered with false instead
    // of reading past the array.
    auto changedSlot = [&changed](int index) { return index >= 0 && index < SAVE_INTERIOR_CNT && changed[index]; };
    bool removed = false;
    // Runs backwards because of the erase: removing entry 2 of 4 shifts only entry 3, which has
    // been handled already, and the next step to 1 still hits the right one.
    for (int i = static_cast<int>(_smallInteriorObjectParams.size()) - 1; i >= 0; --i) {
        auto& placed = _smallInteriorObjectParams[i];
        if (placed.p.type != 1) continue;
        // The interior under this piece was replaced or taken away, so the piece goes too, both
        // its object and its entry in the list.
        if (changedSlot(placed.p.index)) {
            if (placed.obj) engine::Object::Destroy(placed.obj.get());
            _smallInteriorObjectParams.erase(_smallInteriorObjectParams.begin() + i);
            removed = true;
            continue;
        }
        if (!placed.obj) continue;
        placed.obj->SetActive(true);
        // An index outside the slots gives no interior. Such a piece, like one whose interior has
        // no locator, is shown again but stays without a parent.
        engine::GameObject* interior = placed.p.index >= 0 && placed.p.index < SAVE_INTERIOR_CNT
                                           ? _interiorList[placed.p.index].get() : nullptr;
        auto* locator = interior ? interior->GetComponentInChildren<SmallInteriorLocator>(true) : nullptr;
        if (!locator) continue;
        placed.obj->transform()->SetParent(locator->transform(), true);
        locator->Type(SmallInteriorLocator::LocationType::OnInterior);
        locator->HasInteriorId(placed.p.id);
    }
    // The room's stored list is rewritten from the entries that are left, but only if one was
    // dropped. Merely unhooking and rehooking pieces changes nothing that is stored.
    if (removed && room) {
        room->smallInteriorParams.clear();
        for (const auto& placed : _smallInteriorObjectParams) room->smallInteriorParams.push_back(placed.p);
    }
    if (room) {
        // Points of type 0 use the interior slot as their index. A limit of 0 ends the catnip on a
        // changed slot while the entry itself stays in the list.
        for (auto& point : room->favoritePointParams)
            if (point.type == 0 && changedSlot(point.index)) point.limit = 0;
    }
    // Covers all interiors in the room, so new ones that carry no small piece get their locator
    // type as well.
    for (const auto& interior : _interiorList)
        if (auto* locator = interior ? interior->GetComponentInChildren<SmallInteriorLocator>(true) : nullptr)
            locator->Type(SmallInteriorLocator::LocationType::OnInterior);
    // Empty slots stay in as null, so a position in this list is still the slot number. The list
    // is renewed because the editor may have replaced the objects that the old one pointed to.
    std::vector<engine::GameObject*> interiors;
    for (const auto& interior : _interiorList) interiors.push_back(interior.get());
    AnimalThinkBase::SetInteriorList(interiors);
    // A removal changes the room as much as a placement does: it is saved with the next save.
    if (anyChanged) UserData::ReserveAutoSave();
    // Tested after the bookkeeping, so changes made before going to the shop are kept. The
    // small-interior editor does it the other way round.
    if (editor && editor->IsGoShop) return HandOverToInteriorShop();
    OnFinishedHouse();
}

// Goes from the editor straight to the shop, without reopening the main menu on the way.
// InitShopping reads _selectShoppingType to choose the shop, so it has to be set before that state
// begins.
void RoomFSM::HandOverToInteriorShop() {
    if (_houseObj) engine::Object::Destroy(_houseObj.get());
    _houseObj.reset();
    Request(States::Shopping);
    _nextState = States::Shopping;
    _selectShoppingType = ShoppingType::Interior;
}

// ---- the small-interior editor

void RoomFSM::StartSmallInteriorChanger() {
    RoomDataAccessorPtr room = UserData::GetUserData().GetActiveRoom();
    auto* changer = _houseObj->AddComponent<SmallInteriorChanger>();
    engine::Ref<SmallInteriorChanger> editor(changer);
    changer->OnLoadedResources = Guard([](RoomFSM& fsm) { fsm.StopAnimalCamera(); });
    changer->OnFinished = Guard([editor](RoomFSM& fsm) { fsm.OnFinishedSmallInterior(editor.get()); });
    // The editor works directly on the room's live placements. The stored list,
    // room->smallInteriorParams, isn't touched until OnFinishedSmallInterior.
    changer->_smallInteriorParamList = &_smallInteriorObjectParams;
    changer->_smallInteriorLocatorParent = _smallInteriorLocatorParent;
    changer->_interiorList = _interiorList;
    for (const auto& a : _animals) changer->_animals.push_back(a.get());
    changer->_spawnPoints = _spawnPoints;
    for (const auto& item : UserData::GetInteriorDataList()) {
        if (item.count <= 0) continue;
        auto row = Master::Interior::GetParam(item.id);
        if (!row || row->_.type != InteriorType::Small) continue;
        // The icon shows what is still free: with 3 owned and 1 placed it says 2. A piece whose
        // copies are all placed is still listed, with 0.
        int placed = 0;
        if (room)
            for (const auto& p : room->smallInteriorParams) placed += p.id == item.id ? 1 : 0;
        auto icon = std::make_shared<SmallInteriorIconParam>();
        icon->id = item.id;
        icon->count = item.count - placed;
        icon->sortPrio = row->_.sortPrio;
        icon->name = row->_.name;
        icon->description = row->_.description;
        changer->_iconParamList.push_back(icon);
    }
}

void RoomFSM::OnFinishedSmallInterior(SmallInteriorChanger* editor) {
    if (editor && editor->GoShop) return HandOverToInteriorShop();  // the placements are not stored
    if (RoomDataAccessorPtr room = UserData::GetUserData().GetActiveRoom()) {
        // Rebuilt from scratch, so pieces removed in the editor disappear from the save as well.
        // Entries with a negative id hold no piece and are left out.
        room->smallInteriorParams.clear();
        for (const auto& placed : _smallInteriorObjectParams)
            if (placed.p.id >= 0) room->smallInteriorParams.push_back(placed.p);
    }
    UserData::ReserveAutoSave();
    OnFinishedHouse();
}

// ---- catnip points

void RoomFSM::StartFavoritePoint() {
    RoomDataAccessorPtr room = UserData::GetUserData().GetActiveRoom();
    // A copy of the stored points, used to look up each place's remaining limit; without a room it
    // is empty.
    const std::vector<FavoritePoint::SaveData> saved = room ? room->favoritePointParams : std::vector<FavoritePoint::SaveData>{};
    std::vector<FavoritePointParam> interiorPoints, smallPoints;
    // Empty slots are left out, so the position in interiorPoints isn't the slot. With slots 0 and
    // 2 filled the list has two entries, which carry 0 and 2 themselves.
    for (int slot = 0; slot < SAVE_INTERIOR_CNT; ++slot)
        if (_interiorList[slot])
            interiorPoints.push_back({slot, FavoritePoint::GetSaveLimit(FavoritePoint::LocationType::Interior, slot, saved)});
    std::vector<engine::Ref<SmallInteriorLocator>> locators;
    if (_smallInteriorLocatorParent) locators = _smallInteriorLocatorParent->Locators();
    // The index is the locator's position in the list. The same list goes to the editor, so points
    // and locators match by position.
    for (int i = 0; i < static_cast<int>(locators.size()); ++i)
        smallPoints.push_back({i, FavoritePoint::GetSaveLimit(FavoritePoint::LocationType::SmallInterior, i, saved)});
    auto* editor = _houseObj->AddComponent<FavoritePointEditor>();
    engine::Ref<FavoritePointEditor> ref(editor);
    editor->_existsInteriorParams = interiorPoints;
    editor->_smallInteriorParams = smallPoints;
    editor->_smallInteriorLocators = locators;
    // The editor lowers its own copy of the count. The player's catPowder stays as it is until the
    // finish compares the two.
    editor->_count = UserData::GetUserData().Data().catPowder;
    editor->OnLoadedResources = Guard([](RoomFSM& fsm) { fsm.StopAnimalCamera(); });
    editor->OnFinished = Guard([ref](RoomFSM& fsm) { fsm.OnFinishedFavoritePoint(ref.get()); });
}

// Catnip used (the editor's count fell): the room keeps the points with time left, as the editor
// set their limits, and the player's count and the achievement follow.
void RoomFSM::OnFinishedFavoritePoint(FavoritePointEditor* editor) {
    UserSaveData& player = UserData::GetUserData().Data();
    RoomDataAccessorPtr room = UserData::GetUserData().GetActiveRoom();
    // With 5 in stock and the editor at 3, two were used: the achievement grows by 2 and the stock
    // becomes 3. If the count didn't fall, the stored points stay as they were.
    if (editor && room && editor->_count < player.catPowder) {
        // Taken once, so both groups of points are measured against the same moment.
        const int64_t now = FavoritePoint::Now();
        std::vector<FavoritePoint::SaveData> list;
        FavoritePoint::AddFavoriteSaveParam(FavoritePoint::LocationType::Interior, list, editor->_existsInteriorParams, now);
        FavoritePoint::AddFavoriteSaveParam(FavoritePoint::LocationType::SmallInterior, list, editor->_smallInteriorParams,
                                            now);
        room->favoritePointParams = list;
        // Comes before the stock is overwritten below, since the difference would be 0 afterwards.
        UserData::AddAchievementCount(AchievementType::UseCatPowder, player.catPowder - editor->_count);
        player.catPowder = editor->_count;
    }
    OnFinishedHouse();
}

// ---- dressing the pet and its charm point

void RoomFSM::InitAnimal() {
    _confObj = engine::GameObject::Create("AnimalConf");
    if (_selectAnimalConfType == AnimalConfType::Accesory) {
        auto* changer = _confObj->AddComponent<DressChanger>();
        // Three lists in parallel by pet index. A pet without a record gets null entries, so that
        // _startIndex and the positions still fit the room's pets.
        for (size_t i = 0; i < _animals.size(); ++i) {
            auto record = AnimalDataAt(static_cast<int>(i));
            changer->_accesoryIdsList.push_back(record ? &record->Data().accesories : nullptr);
            changer->_animalDataList.push_back(record);
            changer->_animals.push_back(_animals[i].get());
        }
        changer->_startIndex = _animalSelectIndex;
        changer->OnFinished = Guard([](RoomFSM& fsm) { fsm.OnFinishAnimal(); });
        changer->OnLoadedResources = Guard([](RoomFSM& fsm) { fsm.StopAnimalCamera(); });
        AnalyticsUtility::EventScreenVisitCustomDressup();
        return;
    }
    // The charm point screen is set up when its template arrives. If the load or the screen fails,
    // OnFinishAnimal is called, so the sub-mode always has a way back to Free.
    LoadModeTemplate("ui_stencil", "Stencils", [](RoomFSM& fsm, auto tree) {
        fsm.StopAnimalCamera();
        // The first pet's accessories are hidden while the screen is open. OnFinishAnimal shows
        // them again on the same pet, also when the screen couldn't be started.
        if (AnimalController* pet = ControllerOf(fsm._animals.empty() ? nullptr : fsm._animals[0].get()))
            pet->SetAllAcceosriesDisp(false);
        engine::Ref<engine::GameObject> instance;
        auto* stencils = fsm.StartInstance<CStencilsController>(tree, instance, fsm._confObj.get());
        if (!stencils) return fsm.OnFinishAnimal();
        RoomDataAccessorPtr room = UserData::GetUserData().GetActiveRoom();
        stencils->StartStencils(fsm.Guard([](RoomFSM& f) { f.OnFinishAnimal(); }), fsm.SelectedAnimal(),
                                room ? room->InRoomAnimalData() : nullptr);
        AnalyticsUtility::EventScreenVisitCharmPoint();
    }, [](RoomFSM& fsm) { fsm.OnFinishAnimal(); });
}

void RoomFSM::OnFinishAnimal() {
    // The way out for both the dress-up and the charm point screen. Showing the accessories is
    // thus also run after dressing, where this class didn't hide them.
    if (_confObj) engine::Object::Destroy(_confObj.get());
    _confObj.reset();
    // The thinking is attached anew to the selected pet with its current record; with no pet
    // selected this step is skipped.
    if (engine::GameObject* pet = SelectedAnimal()) AnimalThinkBase::AttachThink(pet, SelectedAnimalData(), false);
    if (AnimalController* pet = ControllerOf(_animals.empty() ? nullptr : _animals[0].get())) pet->SetAllAcceosriesDisp(true);
    ReopenMainMenu();
    Request(States::Free);
}

}  // namespace Morvane
