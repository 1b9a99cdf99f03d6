// The care, play and camera sub-modes entered from Free. Each loads what it needs, starts its
// feature on an instance of its own with a finish callback, and the finish hands back to Free
// with the menu reopened and the instance gone (the protocol every sub-mode follows).
#include <algorithm>
#include <chrono>

#include "care/TouchCommunication.h"
#include "care/meal/EatFoodContainer.h"
#include "care/meal/WaterRefill.h"
#include "content/AssetBundleLoader.h"
#include "content/MultiLoader.h"
#include "content/master/Master.h"
#include "content/text/TextData.h"
#include "core/EventNotifier.h"
#include "core/analytics/AnalyticsUtility.h"
#include "core/sound/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Camera.h"
#include "room/hideandseek/HideAndSeek.h"
#include "furniture/SmallInterior.h"
#include "kennel/HotelUI.h"
#include "pet/body/AnimalUtils.h"
#include "room/MenuController.h"
#include "room/RoomFSM.h"
#include "pet/camera/AnimalCameraController.h"
#include "room/camera/RoomCameraController.h"
#include "room/camera/ViewModeFSM.h"
#include "room/hud/CaptureMenu.h"
#include "save/FavoritePoint.h"
#include "toys/CatToyFeather.h"
#include "toys/EnjoyToyManager.h"
#include "ui/Loading.h"
#include "voice/VoiceCallName.h"

namespace Morvane {
namespace {
using Ev = EventNotifier::Type;
}  // namespace

// Free is requested either way; the flag only decides whether ReopenMainMenu runs first.
void RoomFSM::ReturnToFree(bool reopenMenu) {
    if (reopenMenu) ReopenMainMenu();
    Request(States::Free);
}

// An instance that is already gone is tolerated: Free is still requested and only the destroy is
// skipped.
void RoomFSM::BackToMenu(const engine::Ref<engine::GameObject>& instance) {
    ReturnToFree();
    if (instance) engine::Object::Destroy(instance.get());
}

// Gives null for an index outside the list, so callers need no range check but must cope with
// null. With two pets, 0 and 1 are valid, while -1 and 2 give null.
engine::GameObject* RoomFSM::SelectedAnimal() const {
    if (_animalSelectIndex < 0 || _animalSelectIndex >= static_cast<int>(_animals.size())) return nullptr;
    return _animals[_animalSelectIndex].get();
}

// Checks against _animalIds, not _animals. The feature starts below pair _animals[i] with
// AnimalDataAt(i), so both lists must keep the same order; an index past the ids yields a null
// record.
AnimalDataAccessorPtr RoomFSM::AnimalDataAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_animalIds.size())) return nullptr;
    return UserData::GetAnimalData(_animalIds[index]);
}

// A sub-mode's template; one that cannot be loaded ends the mode at once (by default back in
// Free with the menu reopened), so that every command returns.
void RoomFSM::LoadModeTemplate(const std::string& package, const std::string& name,
                               std::function<void(RoomFSM&, std::shared_ptr<engine::TemplateAsset>)> start,
                               std::function<void(RoomFSM&)> onMissing) {
    // The callback receives the RoomFSM through Guard as a parameter instead of capturing this.
    // Keep that form in new sub-modes, since loading finishes after this method may have returned.
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(
        package, name,
        Guard([start, onMissing, package, name](RoomFSM& fsm, std::shared_ptr<engine::TemplateAsset> tree) {
            // start only ever sees a template that was loaded, which is why the lambdas passed in
            // do not test it again.
            if (tree) return start(fsm, std::move(tree));
            engine::Log::Error("room: the template " + package + "/" + name + " is missing; the sub-mode ends");
            // A handler given by the caller replaces the default instead of adding to it, so it
            // has to request the next state itself.
            if (onMissing) onMissing(fsm);
            else fsm.ReturnToFree();
        }));
}

engine::GameObject* RoomFSM::InstantiateMode(const std::shared_ptr<engine::TemplateAsset>& tree,
                                             engine::GameObject* parent) {
    return engine::Instantiate(tree, parent);
}

// Destroys the object and empties the caller's reference, but requests no state. Leaving the
// sub-mode stays with the caller, which is why the start lambdas return through ReturnToFree when
// they get no component.
void RoomFSM::DropInstance(engine::Ref<engine::GameObject>& instance) {
    engine::Log::Error("room: the sub-mode's template carries no feature component; the sub-mode ends");
    if (instance) engine::Object::Destroy(instance.get());
    instance.reset();
}

// ---- care

void RoomFSM::InitTouchCommunication() {
    // Without a record the pet counts as a cat of type 0, so a collision asset name can still be
    // formed.
    auto record = SelectedAnimalData();
    const Animal animal = record ? record->Data().animal : Animal::Cat;
    const int type = record ? record->Data().typeInAnimal : 0;
    const std::string collision = AnimalUtils::GetCollisionAssetName(animal, type);
    // Each load writes its result into a shared box, and OnLoaded reads both boxes later. Plain
    // locals would be gone by then, because this method returns as soon as loading has started.
    auto touchTree = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    auto collisionTree = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    MultiLoader loader;
    loader.Load<engine::TemplateAsset>("touch_communication", "TouchCommunication",
                                       [touchTree](auto tree) { *touchTree = std::move(tree); });
    loader.Load<engine::TemplateAsset>(AnimalUtils::GetPackageName(animal, collision), collision,
                                       [collisionTree](auto tree) { *collisionTree = std::move(tree); });
    loader.OnLoaded(Guard([touchTree, collisionTree](RoomFSM& fsm) {
        // Only the touch template is required. A collision tree that failed to load is passed on
        // to StartCommunication as null.
        if (!*touchTree) return fsm.ReturnToFree();
        fsm.StopAnimalCamera();
        fsm.IgnoreAlphaOff(fsm._animalSelectIndex);
        // The finish callback runs long after this lambda has returned, so the reference to the
        // instance lives in a shared holder that the callback keeps alive. The other sub-modes use
        // the same holder.
        auto instance = std::make_shared<engine::Ref<engine::GameObject>>();
        auto* touch = fsm.StartInstance<TouchCommunication>(*touchTree, *instance);
        if (!touch) return fsm.ReturnToFree();
        // Stroking and brushing share this feature. _isBrush picks between them here, before the
        // start, and again below for the analytics event.
        touch->SetBrushing(fsm._isBrush);
        touch->StartCommunication(fsm.SelectedAnimal(), *collisionTree, fsm.SelectedAnimalData(),
                                  fsm.Guard([instance](RoomFSM& f) {
                                      // The first stroking of the first visit goes on with its tutorial.
                                      if (f._tutorial2nd) f.Request(States::Tutorial2nd);
                                      else f.ReturnToFree();
                                      // BackToMenu does not fit here because the tutorial branch
                                      // requests a state other than Free, so the instance is
                                      // destroyed once for both branches.
                                      if (*instance) engine::Object::Destroy(instance->get());
                                  }),
                                  fsm._tutorial2nd);
        if (fsm._isBrush) AnalyticsUtility::EventScreenVisitBrushing();
        else AnalyticsUtility::EventScreenVisitStroke();
    }));
    // Start stays last, after both loads and the OnLoaded callback have been registered, so that
    // completion has a callback to reach.
    loader.Start();
}

void RoomFSM::InitMeal() {
    LoadModeTemplate("eat_food_container", "EatFoodContainer", [](RoomFSM& fsm, auto tree) {
        fsm.StopAnimalCamera();
        auto instance = std::make_shared<engine::Ref<engine::GameObject>>();
        auto* meal = fsm.StartInstance<EatFoodContainer>(tree, *instance);
        if (!meal) return fsm.ReturnToFree();
        // The whole household eats, not just the selected pet; each animal goes in with the record
        // found at its own index.
        for (size_t i = 0; i < fsm._animals.size(); ++i)
            meal->AddContainerAnimal(fsm._animals[i].get(), fsm.AnimalDataAt(static_cast<int>(i)), nullptr);
        // Kept as a Ref so that the finish callback can test whether the component still exists
        // before it reads IsGoShop.
        engine::Ref<EatFoodContainer> container(meal);
        meal->StartContainer(fsm.Guard([instance, container](RoomFSM& f) {
            // The no-food question's yes goes straight to the food shop, without Free between.
            if (container && container->IsGoShop) {
                f._nextState = States::Shopping;
                f.Request(States::Shopping);
                // The Shopping state alone does not tell which goods to show; this field carries
                // that choice.
                f._selectShoppingType = ShoppingType::Food;
                if (*instance) engine::Object::Destroy(instance->get());
                // Without this return BackToMenu would follow and request Free on top of Shopping.
                return;
            }
            f.BackToMenu(*instance);
        }));
        AnalyticsUtility::EventScreenVisitFood();
    });
}

// Runs like InitMeal, but the finish has a single way out, so it needs no reference to the
// component and can go straight through BackToMenu.
void RoomFSM::InitWater() {
    LoadModeTemplate("water_refill_container", "WaterRefillContainer", [](RoomFSM& fsm, auto tree) {
        fsm.StopAnimalCamera();
        auto instance = std::make_shared<engine::Ref<engine::GameObject>>();
        auto* water = fsm.StartInstance<WaterRefillContainer>(tree, *instance);
        if (!water) return fsm.ReturnToFree();
        for (size_t i = 0; i < fsm._animals.size(); ++i)
            water->AddContainerAnimal(fsm._animals[i].get(), fsm.AnimalDataAt(static_cast<int>(i)), nullptr);
        water->StartContainer(fsm.Guard([instance](RoomFSM& f) { f.BackToMenu(*instance); }));
        AnalyticsUtility::EventScreenVisitWater();
    });
}

// ---- play

void RoomFSM::InitThrowToy() {
    LoadModeTemplate("enjoy_toy_manager", "EnjoyToyManager", [](RoomFSM& fsm, auto tree) {
        fsm.StopAnimalCamera();
        auto instance = std::make_shared<engine::Ref<engine::GameObject>>();
        auto* toy = fsm.StartInstance<EnjoyToyManager>(tree, *instance);
        if (!toy) return fsm.ReturnToFree();
        toy->StartEnjoyToy(fsm.Guard([instance](RoomFSM& f) {
            f.BackToMenu(*instance);
            // The save comes after the return to Free has been requested; InitFeather ends in the
            // same order.
            UserData::DoAutoSave();
        }));
        // The players join after StartEnjoyToy, whereas the meal and water containers get their
        // animals before StartContainer. Do not carry the order of one feature over to the other
        // unchecked.
        std::vector<CatchToyAnimalData> players;
        for (size_t i = 0; i < fsm._animals.size(); ++i)
            players.emplace_back(fsm._animals[i].get(), fsm.AnimalDataAt(static_cast<int>(i)));
        toy->AddEnjoyToyAnimal(players);
        AnalyticsUtility::EventScreenVisitThrowToy();
    });
}

// A toy for one pet: only the selected animal and its record are handed over, where InitThrowToy
// passes the whole list.
void RoomFSM::InitFeather() {
    LoadModeTemplate("cat/cat_toy_feather", "CatToyFeather", [](RoomFSM& fsm, auto tree) {
        fsm.StopAnimalCamera();
        fsm.IgnoreAlphaOff(fsm._animalSelectIndex);
        auto instance = std::make_shared<engine::Ref<engine::GameObject>>();
        auto* feather = fsm.StartInstance<CatToyFeather>(tree, *instance);
        if (!feather) return fsm.ReturnToFree();
        feather->StartFeatherToy(fsm.SelectedAnimal(), fsm.SelectedAnimalData(), fsm.Guard([instance](RoomFSM& f) {
            f.BackToMenu(*instance);
            UserData::DoAutoSave();
        }));
        AnalyticsUtility::EventScreenVisitToyFeather();
    });
}

void RoomFSM::InitTraning() {
    LoadModeTemplate("voice_recognition", "VoiceCallName", [](RoomFSM& fsm, auto tree) {
        auto instance = std::make_shared<engine::Ref<engine::GameObject>>();
        auto* voice = fsm.StartInstance<VoiceCallName>(tree, *instance);
        if (!voice) return fsm.ReturnToFree();
        // The camera is stopped only once the component is known to exist, so the early return
        // above leaves it as it was.
        fsm.StopAnimalCamera();
        // Two callbacks with different duties: the first puts the pets back on their spawn points
        // and leaves the sub-mode running, the second ends it.
        voice->StartVoiceCallName(
            fsm.SelectedAnimal(), fsm.SelectedAnimalData(),
            fsm.Guard([](RoomFSM& f) {
                // The spawn point goes by list position, so a pet that is gone leaves its place
                // empty and the others do not move up.
                for (size_t i = 0; i < f._animals.size(); ++i)
                    if (f._animals[i]) f.PlaceAtSpawnPoint(f._animals[i].get(), static_cast<int>(i));
            }),
            fsm.Guard([instance](RoomFSM& f) { f.BackToMenu(*instance); }));
        AnalyticsUtility::EventScreenVisitTraining();
    });
}

// ---- the hotel and foster parents (they may also move the active room and switch scene themselves)

void RoomFSM::InitHotel() {
    engine::Log::Info("To Hotel");
    LoadModeTemplate("ui_hotel", "UIHotel", [](RoomFSM& fsm, auto tree) {
        auto instance = std::make_shared<engine::Ref<engine::GameObject>>();
        auto* hotel = fsm.StartInstance<HotelUI>(tree, *instance);
        if (!hotel) return fsm.ReturnToFree();
        // The exit goes through FinishHotel instead of BackToMenu, since a save and the room's
        // music belong to it as well.
        hotel->openHotel(fsm.Guard([instance](RoomFSM& f) { f.FinishHotel(*instance); }));
    });
}

void RoomFSM::InitFosterParent() {
    engine::Log::Info("To FosterParent");
    LoadModeTemplate("ui_fosterparent", "UIFosterParent", [](RoomFSM& fsm, auto tree) {
        auto instance = std::make_shared<engine::Ref<engine::GameObject>>();
        auto* foster = fsm.StartInstance<FosterParentUI>(tree, *instance);
        if (!foster) return fsm.ReturnToFree();
        foster->openFosterParent(fsm.Guard([instance](RoomFSM& f) { f.FinishHotel(*instance); }));
        // This screen brings its own music, which FinishHotel replaces through PlayRoomBGM when
        // the screen closes.
        Audio::PlayBGM(Audio::BGM().fosterParent, true);
    });
}

// Common exit of the hotel and foster parent screens. The save is reserved before the room is
// handed back to Free.
void RoomFSM::FinishHotel(const engine::Ref<engine::GameObject>& instance) {
    UserData::ReserveAutoSave();
    BackToMenu(instance);
    PlayRoomBGM(false);
}

// ---- hide-and-seek

void RoomFSM::InitConfirmHideAndSeek() {
    ShortLoading::StartWipe(Guard([](RoomFSM& fsm) {
        // The pets stay hidden after a yes, and FinHideAndSeek shows them again when the game is
        // over. After a no, the dialog's listener does so at once.
        fsm.SetEnableAnimalRenderers(false);
        fsm.ChangeCameraConfrimHideAndSeek();
        fsm.PopupConfirmHideAndSeekDialog();
    }));
}

void RoomFSM::ChangeCameraConfrimHideAndSeek() {
    // Without a first room camera nothing is touched and the question appears over the current
    // view. ResumeCameraConfirmHideAndSeek makes the same check on that camera, so the two stay
    // paired.
    if (_roomCameras.empty() || !_roomCameras[0] || !_camera) return;
    if (_animalCamera) _animalCamera->enabled(false);
    _roomCameras[0]->gameObject()->SetActive(true);
    engine::Transform* main = _camera->transform();
    // The main camera becomes a child of the fixed one; zero position and the identity rotation (w
    // comes first) then give it exactly the fixed camera's pose.
    main->SetParent(_roomCameras[0]->transform(), false);
    main->localPosition({0.0f, 0.0f, 0.0f});
    main->localRotation({1.0f, 0.0f, 0.0f, 0.0f});
}

void RoomFSM::PopupConfirmHideAndSeekDialog() {
    // The listener is registered before the dialog is requested below, so the answer cannot arrive
    // unheard.
    EventNotifier::AddOneListener(Ev::UI_OnOutYesNoDialog, Guard([](RoomFSM& fsm, const std::any& answer) {
        // The pointer form of any_cast yields null for a payload of another type instead of
        // throwing, so anything but a bool true counts as a no.
        const bool* yes = std::any_cast<bool>(&answer);
        if (yes && *yes) {
            fsm.Request(States::HideAndSeek);
        } else {
            fsm.Request(States::Free);
            fsm.SetEnableAnimalRenderers(true);
        }
        // Either answer counts as an offer made: the next one waits for the interval again.
        UserData::GetUserData().HideAndSeekTime(engine::Clock::LocalNow());
        // Set for both answers, not only when the room goes back to Free.
        fsm._initMenuWindow = true;
    }));
    // With no record the name is filled in as an empty string and the question is still asked.
    auto record = SelectedAnimalData();
    EventNotifier::Notify(Ev::UI_DispYesNoDialog,
                          TextData::Fill(TextData::GetText("HideAndSeek_Confirm"), {record ? record->Data().name : ""}));
}

void RoomFSM::FinConfirmHideAndSeek() { ResumeCameraConfirmHideAndSeek(); }

void RoomFSM::ResumeCameraConfirmHideAndSeek() {
    if (_roomCameras.empty() || !_roomCameras[0]) return;  // the pet camera was never left
    if (_animalCamera) {
        _animalCamera->enabled(true);
        // Takes the main camera back from the fixed room camera that
        // ChangeCameraConfrimHideAndSeek had parented it to.
        if (_camera) _camera->transform()->SetParent(_animalCamera->transform(), false);
        engine::GameObject* pet = SelectedAnimal();
        // The target is set anew from the current selection, and is null when no pet is selected.
        // The update call comes after the target and the track value, so that it works with both.
        _animalCamera->ReTarget(pet ? pet->transform() : nullptr);
        _animalCamera->TrackValue(0.0f);
        _animalCamera->UpdateCameraTrans();
    }
    // Must follow the reparenting above: until then the main camera is a child of this object.
    _roomCameras[0]->gameObject()->SetActive(false);
}

// Looked up afresh on each call and null when there is no main UI or no such menu in it, so
// callers test the result.
CaptureMenu* RoomFSM::Capture() const { return _mainUi ? _mainUi->GetComponentInChildren<CaptureMenu>(true) : nullptr; }

void RoomFSM::InitHideAndSeek() {
    // The controller is built in code rather than from a template, so there is no load to wait for
    // and no missing-template path.
    auto* obj = engine::GameObject::Create("HideAndSeekController");
    engine::Ref<engine::GameObject> host(obj);
    auto* game = obj->AddComponent<HideAndSeek>();
    engine::Ref<HideAndSeek> gameRef(game);
    HideAndSeekParameter p;
    for (const auto& a : _animals) p.animals.push_back(a.get());
    p.animalIds = _animalIds;
    // Without an active room or a row for its theme, the room id and grade keep their defaults,
    // and HidingPlaces filters by that default grade.
    if (RoomDataAccessorPtr room = UserData::GetUserData().GetActiveRoom()) {
        if (auto row = Master::RoomTheme::GetParam(room->roomDataId)) {
            p.roomId = row->_.roomId;
            p.roomGrade = row->_.grade;
        }
    }
    p.camera = _camera.get();
    p.animalCamera = _animalCamera.get();
    p.menu = _mainMenu.get();
    p.initCtrlMode = FreeCamera::CtrlMode::Rotate;
    // Has to come after the theme lookup, which fills in the grade used here.
    p.interiorDataList = HidingPlaces(p.roomGrade);
    p.onFinished = Guard([host](RoomFSM& fsm) {
        fsm.Request(States::Free);
        if (host) engine::Object::Destroy(host.get());
        // Undoes the two interface changes made at the end of this method: the camera input goes
        // off and the hide-and-seek menu is removed.
        if (fsm._mainMenu && fsm._mainMenu->cameraInput) fsm._mainMenu->cameraInput->SetActive(false);
        if (CaptureMenu* capture = fsm.Capture()) capture->DestroyHideAndSeekMenu();
        UserData::ReserveAutoSave();
    });
    game->Init(p);
    if (CaptureMenu* capture = Capture()) {
        CaptureMenu::HideAndSeekMenuParameter menu;
        // Same starting mode as p.initCtrlMode above; change both together, or the menu and the
        // game start out of step.
        menu.initFreeCameraCtrlMode = FreeCamera::CtrlMode::Rotate;
        // The menu and the game are separate objects, so each menu callback checks that the game
        // still exists before calling it.
        menu.onChangedFreeCameraCtrlMode = [gameRef](FreeCamera::CtrlMode mode) {
            if (gameRef) gameRef->OnChangedFreeCameraCtrlMode(mode);
        };
        menu.onExitHideAndSeek = [gameRef] {
            if (gameRef) gameRef->OnExitHideAndSeek();
        };
        menu.onFoundHideAndSeek = [gameRef] {
            if (gameRef) gameRef->OnFoundHideAndSeek();
        };
        capture->SetupHideAndSeekMenu(std::move(menu));
    }
    if (_mainMenu && _mainMenu->cameraInput) _mainMenu->cameraInput->SetActive(true);
}

// The small interiors the pets can hide behind: those on the interiors, slot by slot, then those
// standing in the room on locators the theme's grade allows; a catnip point marks a favourite.
std::vector<HideAndSeekInteriorData> RoomFSM::HidingPlaces(int grade) const {
    std::vector<HideAndSeekInteriorData> places;
    std::vector<engine::GameObject*> interiors;
    for (const auto& interior : _interiorList) interiors.push_back(interior.get());
    // Favourites are worked out once for the whole list; the loop then only looks each interior up
    // in the result.
    const std::vector<engine::GameObject*> favoriteInteriors = FavoritePoint::GetFavoriteInteriorList(interiors);
    for (engine::GameObject* interior : interiors) {
        if (!interior) continue;
        auto* locator = interior->GetComponentInChildren<SmallInteriorLocator>(true);
        // An interior counts only if its locator holds a small interior, as there is nothing to
        // hide behind otherwise. No grade check applies here, unlike for the room's own locators
        // below.
        if (!locator || !locator->HasSmallInterior()) continue;
        const bool favorite = std::find(favoriteInteriors.begin(), favoriteInteriors.end(), interior) != favoriteInteriors.end();
        places.push_back({locator->HasInteriorId(), locator->gameObject(), interior, favorite});
    }
    if (_smallInteriorLocatorParent) {
        const auto favoriteLocators = FavoritePoint::GetFavoriteSmallInteriorLocator(_smallInteriorLocatorParent.get());
        for (const auto& locator : _smallInteriorLocatorParent->Locators()) {
            if (!locator || !locator->IsValidGrade(grade) || !locator->HasSmallInterior()) continue;
            const bool favorite =
                std::find(favoriteLocators.begin(), favoriteLocators.end(), locator.get()) != favoriteLocators.end();
            // A locator standing in the room has no interior around it, so its own object fills
            // both places; above, the second one is the interior.
            places.push_back({locator->HasInteriorId(), locator->gameObject(), locator->gameObject(), favorite});
        }
    }
    return places;
}

void RoomFSM::FinHideAndSeek() { SetEnableAnimalRenderers(true); }

// ---- the camera view mode

void RoomFSM::InitCamera() {
    auto* obj = engine::GameObject::Create("ViewControl");
    engine::Ref<engine::GameObject> host(obj);
    auto* view = obj->AddComponent<ViewMode>();
    std::vector<engine::GameObject*> animals;
    for (const auto& a : _animals) animals.push_back(a.get());
    // Empty camera slots are dropped, so positions here can differ from those in _roomCameras:
    // with slots A, null, C the list is A, C, and C moves from index 2 to 1.
    std::vector<RoomCameraController*> fixed;
    for (const auto& c : _roomCameras)
        if (c) fixed.push_back(c.get());
    view->Init(animals, _animalSelectIndex, _camera.get(), _animalCamera.get(), fixed, _mainMenu.get(),
               _cameraCollider.get(), Guard([host](RoomFSM& fsm, int target_index) {
                   // The pet being viewed at the end becomes the room's selected pet, stored
                   // before Free is requested.
                   fsm._animalSelectIndex = target_index;
                   fsm.Request(States::Free);
                   if (host) engine::Object::Destroy(host.get());
                   // Removes what SetupRecording adds at the end of this method.
                   if (CaptureMenu* capture = fsm.Capture()) capture->DestroyRecording();
               }));
    if (_mainMenu && _mainMenu->cameraInput) _mainMenu->cameraInput->SetActive(true);
    AnalyticsUtility::EventScreenVisitCaretaker();
    if (CaptureMenu* capture = Capture()) capture->SetupRecording();
}

}  // namespace Morvane
