/*
 * Runs the loading chain of the home room as a state machine: LoadRoom, LoadInterior and
 * LoadAnimals load asynchronously, and their completion callbacks lead on to the next state.
 * StartFirstState then picks the title logo, the tutorial or free play. Callbacks hold a weak
 * pointer to the _self cell instead of the machine, so one that arrives after destruction leaves
 * the machine alone. Init has to come first, since it reads the pet ids and takes the scene
 * argument. Terminate removes the listeners and parks the pets, which pass from one room to the
 * next through AnimalUtils::_inRoomAnimals.
 */
#include "room/RoomFSM.h"

#include <algorithm>

#include "content/MultiLoader.h"
#include "content/master/Master.h"
#include "core/EventNotifier.h"
#include "core/sound/Audio.h"
#include "dressup/CStencilsController.h"
#include "dressup/DressChanger.h"
#include "dressup/StencilsTypes.h"
#include "engine/DebugLogManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "furniture/SmallInterior.h"
#include "pet/body/AnimalController.h"
#include "pet/body/AnimalUtils.h"
#include "pet/mind/AnimalThinkBase.h"
#include "room/InteriorUtil.h"
#include "room/MenuController.h"
#include "room/RoomChangeUtil.h"
#include "room/RoomController.h"
#include "room/RoomScene.h"
#include "room/decoration/RoomThemeChanger.h"
#include "pet/camera/AnimalCameraController.h"
#include "pet/camera/CameraCollider.h"
#include "room/camera/RoomCameraController.h"
#include "ui/UICommon.h"

namespace Morvane {
namespace {
using Ev = EventNotifier::Type;

// A function-local static, created on first use and shared by successive machines, so
// PlayRoomBGM(false) can go on with a clip that an earlier room drew. Reset empties it.
engine::AudioClipPtr& RoomBGM() {
    static engine::AudioClipPtr clip;
    return clip;
}

// The menu events the machine hears, with their handlers.
struct MenuListener {
    Ev type;
    void (RoomFSM::*handler)(const std::any&);
};
// Init and Terminate both walk this table, so an event added here is subscribed and unsubscribed
// without further changes.
const MenuListener kMenuListeners[] = {
    {Ev::UI_OnOutCommCommandWindow, &RoomFSM::OnOutCommCommandWindow},
    {Ev::UI_OnOutGoOutCommandWindow, &RoomFSM::OnGoOutCommandWindow},
    {Ev::UI_OnOutShopCommandWindow, &RoomFSM::OnOutShopCommandWindow},
    {Ev::UI_OnOutPetSetCommandWindow, &RoomFSM::OnOutPetSetCommandWindow},
    {Ev::UI_OnOutHoseSetCommandWindow, &RoomFSM::OnOutHouseSetCommandWindow},
    {Ev::UI_OnPressedSaveButton, &RoomFSM::UI_OnPressedSaveButton},
    {Ev::UI_OnPressedCallButton, &RoomFSM::UI_OnPressedCallButton},
    {Ev::UI_OnPressedViewModeButton, &RoomFSM::UI_OnPressedViewModeButton},
};

constexpr float PARKED_HEIGHT = -10000.0f;
constexpr const char* MAIN_MENU_PACKAGE = "ui_main_menu";
constexpr const char* MAIN_MENU_TEMPLATE = "UIMainMenu";
constexpr const char* ROOM_COMMON_SCENE = "RoomCommon";

// Accepts null, which lets callers loop over _animals without testing for the empty slots it can
// contain.
AnimalController* ControllerOf(engine::GameObject* animal) {
    return animal ? animal->GetComponentInChildren<AnimalController>(true) : nullptr;
}
}  // namespace

// Pads to at least two digits and leaves longer numbers whole: 7 gives "07" and 123 gives "123".
// The sign is put on after the padding, so -5 gives "-05".
std::string TwoDigits(int value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

const std::array<EventFlags, 5> RoomFSM::TROPHY_EVENT_FLAGS = {
    EventFlags::FirstVictoryBeginner, EventFlags::FirstVictoryAmatuer, EventFlags::FirstVictorySemiPro,
    EventFlags::FirstVictoryPro, EventFlags::FirstVictoryMaster};

RoomFSM::RoomFSM() : FSM(this) {}
// Empties the shared cell before it is released. A callback that has locked the cell keeps it
// alive past this point and then reads null instead of a dangling address, which is why callbacks
// test both the pointer and what it points to.
RoomFSM::~RoomFSM() { *_self = nullptr; }

std::vector<FSMHandler<RoomFSM>> RoomFSM::FSMHandlers() {
    return {
        FSM_HANDLER(RoomFSM, InitLoadRoom),          FSM_HANDLER(RoomFSM, InitLoadInterior),
        FSM_HANDLER(RoomFSM, InitLoadAnimals),       FSM_HANDLER(RoomFSM, FinLoadAnimals),
        FSM_HANDLER(RoomFSM, InitTitleLogo),         FSM_HANDLER(RoomFSM, ExecTitleLogo),
        FSM_HANDLER(RoomFSM, InitTutorial),          FSM_HANDLER(RoomFSM, InitTutorial2nd),
        FSM_HANDLER(RoomFSM, InitLoginBonus),        FSM_HANDLER(RoomFSM, InitTouchCommunication),
        FSM_HANDLER(RoomFSM, InitMeal),              FSM_HANDLER(RoomFSM, InitWater),
        FSM_HANDLER(RoomFSM, InitThrowToy),          FSM_HANDLER(RoomFSM, InitFeather),
        FSM_HANDLER(RoomFSM, InitShopping),          FSM_HANDLER(RoomFSM, InitTraning),
        FSM_HANDLER(RoomFSM, InitHotel),             FSM_HANDLER(RoomFSM, InitFosterParent),
        FSM_HANDLER(RoomFSM, InitConfirmHideAndSeek), FSM_HANDLER(RoomFSM, FinConfirmHideAndSeek),
        FSM_HANDLER(RoomFSM, InitHideAndSeek),       FSM_HANDLER(RoomFSM, FinHideAndSeek),
        FSM_HANDLER(RoomFSM, InitHouse),             FSM_HANDLER(RoomFSM, InitAnimal),
        FSM_HANDLER(RoomFSM, InitFree),              FSM_HANDLER(RoomFSM, ExecFree),
        FSM_HANDLER(RoomFSM, FinFree),               FSM_HANDLER(RoomFSM, InitCamera),
    };
}

void RoomFSM::Reset() {
    RoomBGM().reset();
    requestReview = nullptr;
    quitApplication = nullptr;
    checkDownload = nullptr;
    RoomThemeChangeFSM::simulateDownload = nullptr;
    RoomThemeChangeFSM::startDownload = nullptr;
}

MenuController* RoomFSM::mainMenu() const { return _mainMenu.get(); }
AnimalCameraController* RoomFSM::animalCamera() const { return _animalCamera.get(); }

// ---- set-up and tear-down

EventNotifier::WeakDelegate RoomFSM::Listener(void (RoomFSM::*handler)(const std::any&)) {
    // The delegate is bound to the _self cell, the same object Terminate passes to RemoveListener.
    // It looks the machine up anew on each call, so an event raised after destruction reaches no
    // handler.
    std::weak_ptr<RoomFSM*> weak = _self;
    return EventNotifier::WeakDelegate::Bind(weak, [weak, handler](const std::any& arg) {
        if (auto p = weak.lock(); p && *p) ((*p)->*handler)(arg);
    });
}

void RoomFSM::Init(RoomController* parent) {
    _parent = parent;
    _animalIds = UserData::GetInRoomAnimalIds();
    _animalCnt = static_cast<int>(_animalIds.size());
    for (int id : _animalIds) {
        auto record = UserData::GetAnimalData(id);
        // A pet without a saved record still counts in _animalCnt but sets neither species flag.
        if (!record) continue;
        _existDog |= record->Data().animal == Animal::Dog;
        _existCat |= record->Data().animal == Animal::Cat;
    }
    _interiorList = {};
    TakeMainCamera();
    const RoomSceneArg arg = SceneManagement::TakeSceneArg<RoomSceneArg>();
    parent->Arg(arg);
    _fromTitle = arg._fromTitle;
    _firstRoom = arg._fromFirstKennel;
    // Only a start from the title waits for the logo; _finishTitle, set by this listener, is what
    // ExecTitleLogo polls.
    if (_fromTitle) EventNotifier::AddListener(Ev::Scene_OnFinishedTitleLogo, Listener(&RoomFSM::OnFinishTitle));
    for (const MenuListener& l : kMenuListeners) EventNotifier::AddListener(l.type, Listener(l.handler));
    _discGameBeginnerRewardTicket = static_cast<TicketType>(engine::Random::Range(0, 3));
    if (_firstRoom) UserData::GetUserData().HideAndSeekTime(engine::Clock::LocalNow());
}

void RoomFSM::Terminate() {
    EventNotifier::RemoveListener(Ev::Scene_OnFinishedTitleLogo, _self.get());
    for (const MenuListener& l : kMenuListeners) EventNotifier::RemoveListener(l.type, _self.get());
    // The hook is non-zero here only when the room is left before the common scene has loaded;
    // otherwise OnLoadedRoomCommon has already removed it and set it to 0.
    if (_roomCommonHook) engine::SceneManager::RemoveSceneLoaded(_roomCommonHook);
    _roomCommonHook = 0;
    // A room left straight from Free must not leave its exit question on the next scene's back key.
    AndroidBackKey::AndroidBackKeyEvent.Remove(ExitApplicationHandler());
    // The pets are kept for the next room, which takes them over in InitLoadAnimals. Until then
    // they have no mind, their controller is disabled and they sit far below the scene; x and z
    // stay as they were.
    for (const auto& animal : _animals) {
        if (!animal) continue;
        AnimalThinkBase::DetachThink(animal.get());
        if (AnimalController* controller = ControllerOf(animal.get())) {
            controller->SetEnabled(false);
            controller->SetIgnoreAlphaSetting(true);
        }
        glm::vec3 pos = animal->transform()->position();
        pos.y = PARKED_HEIGHT;
        animal->transform()->position(pos);
    }
    // The name is filled in by the scene load callback in InitLoadRoom, so it is still empty when
    // the room is left before that callback has run.
    if (!_room_common_asset_bundle_name.empty()) AssetBundleLoader::UnloadSceneBundle(_room_common_asset_bundle_name);
}

void RoomFSM::OnFinishTitle(const std::any&) { _finishTitle = true; }

// ---- music and the pet camera

void RoomFSM::PlayRoomBGM(bool redraw) {
    const auto& room = Audio::BGM().room;
    // The size is passed as an exclusive upper bound: with four clips the draw is 0 to 3. With
    // redraw false or an empty list, the clip already stored is played.
    if (redraw && !room.empty()) RoomBGM() = room[engine::Random::Range(0, static_cast<int>(room.size()))];
    Audio::PlayBGM(RoomBGM(), true);
}

void RoomFSM::PlayTitleBGM() {
    // Overwrites the clip shared with the room music, so CurrentBGM answers the title tune until
    // PlayRoomBGM draws a new one.
    RoomBGM() = Audio::BGM().title;
    Audio::PlayBGM(RoomBGM(), true);
}

engine::AudioClipPtr RoomFSM::CurrentBGM() { return RoomBGM(); }

void RoomFSM::StartAnimalCamera() {
    engine::Camera* camera = engine::Camera::main();
    // The target is null when the selected index has no pet; the camera is then started without
    // one.
    engine::GameObject* target =
        _animalSelectIndex < static_cast<int>(_animals.size()) ? _animals[_animalSelectIndex].get() : nullptr;
    engine::Transform* targetTransform = target ? target->transform() : nullptr;
    // The controller is created once and restarted on later calls, as StopAnimalCamera terminates
    // it but keeps the reference.
    if (_animalCamera) {
        _animalCamera->Restart(targetTransform, camera);
    } else {
        auto* obj = engine::GameObject::Create("AnimalCamera");
        _animalCamera = obj->AddComponent<AnimalCameraController>();
        _animalCamera->Init(targetTransform, camera);
    }
    if (camera) camera->fieldOfView = FOV_IN_ROOM;
}

void RoomFSM::StopAnimalCamera() {
    if (_animalCamera) _animalCamera->Terminate();
}

void RoomFSM::IgnoreAlphaOff(int ignore_alpha_target) {
    if (ignore_alpha_target >= static_cast<int>(_animals.size())) return;
    for (int i = 0; i < static_cast<int>(_animals.size()); ++i) {
        // A negative target means every pet. With two pets, -1 reaches both, 1 reaches only the
        // second, and 2 has already returned above.
        if (ignore_alpha_target >= 0 && i != ignore_alpha_target) continue;
        if (AnimalController* c = ControllerOf(_animals[i].get())) c->SetIgnoreAlphaSetting(true);
    }
}

void RoomFSM::SetEnableAnimalRenderers(bool enable) {
    for (const auto& animal : _animals)
        if (AnimalController* c = ControllerOf(animal.get())) c->SetEnabled(enable);
}

void RoomFSM::ChangeTargetAnimal(int move) {
    const int count = static_cast<int>(_animals.size());
    if (count <= 1) return;
    // The remainder of a negative number is negative in C++, so count is added before the second
    // modulo. With three pets, index 0 and move -1: -1 % 3 is -1, plus 3 is 2, and the last pet is
    // selected.
    _animalSelectIndex = ((_animalSelectIndex + move) % count + count) % count;
    if (_animalCamera && _animals[_animalSelectIndex]) _animalCamera->ReTarget(_animals[_animalSelectIndex]->transform());
    SetAnimalDataInfo();
    Audio::PlaySE(Audio::SystemSE().switchAnimal);
}

void RoomFSM::SetAnimalDataInfo() {
    if (_mainMenu) _mainMenu->UpdateAnimalStatus();
}

// ---- LoadRoom

void RoomFSM::InitLoadRoom() {
    RoomChangeUtil roomChange;
    // Without a tagged target the whole batch below is skipped, including the common scene, the
    // spawn points and the locators, and the chain goes straight on to LoadInterior.
    if (!roomChange.Enable()) {
        Request(States::LoadInterior);
        return;
    }
    auto room = UserData::GetUserData().GetActiveRoom();
    std::weak_ptr<RoomFSM*> weak = _self;
    // Finds the machine at the time of the call and answers null once it is destroyed. Callbacks
    // ask each time, because the room can be left between any two loads.
    auto alive = [weak]() -> RoomFSM* {
        auto p = weak.lock();
        return p ? *p : nullptr;
    };
    MultiLoader loader;
    loader.OnLoaded([alive] {
        if (RoomFSM* fsm = alive()) fsm->Request(States::LoadInterior);
    });
    loader.Load<engine::TemplateAsset>("camera_collider", "CameraCollider", [alive](auto tree) {
        RoomFSM* fsm = alive();
        if (!fsm || !tree) return;
        engine::GameObject* obj = engine::Instantiate(tree);
        fsm->_cameraCollider = obj ? obj->GetComponent<CameraCollider>() : nullptr;
        if (fsm->_cameraCollider && engine::Camera::main())
            fsm->_cameraCollider->Parent(engine::Camera::main()->transform());
    });
    loader.Load<engine::TemplateAsset>("spawn_points", "SpawnPoints", [alive](auto tree) {
        RoomFSM* fsm = alive();
        if (!fsm || !tree) return;
        engine::GameObject* obj = engine::Instantiate(tree);
        if (!obj) return;
        // Only the poses are needed, so they are copied and the object is destroyed. Their order
        // matters: PlaceAtSpawnPoint gives pet i the entry i. Null points are skipped, which moves
        // later ones up.
        if (auto* points = obj->GetComponent<SpawnPoints>())
            for (const auto& point : points->Points())
                if (point) fsm->_spawnPoints.push_back({point->transform()->position(), point->transform()->rotation()});
        engine::Object::Destroy(obj);
    });
    loader.LoadAnywhere([alive](std::function<void()> done) {
        UICommon::CreateShortLoading([alive, done](engine::GameObject* wipe) {
            // The wipe can be delivered after the machine is gone, with nobody left to own it, so
            // it is destroyed here. done() is called either way, so that this step of the batch
            // ends.
            if (!alive() && wipe) engine::Object::Destroy(wipe);
            done();
        });
    }, nullptr);
    if (room) {
        // The slot number doubles as the Target value: slot 0 is the carpet, 1 the floor and 2 the
        // wallpaper. Each step captures its own copy of roomChange, so it does not depend on the
        // local variable still existing when it runs.
        for (int slot = 0; slot < SAVE_ROOM_PATTERN_CNT; ++slot) {
            const int patternId = room->roomPatternIds[slot];
            loader.LoadAnywhere([roomChange, slot, patternId](std::function<void()> done) mutable {
                roomChange.ChangePattern(static_cast<RoomChangeUtil::Target>(slot), 0, patternId);
                done();
            }, nullptr);
        }
    }
    loader.LoadAnywhere([alive](std::function<void()> done) {
        RoomFSM* fsm = alive();
        if (!fsm) return done();
        // The step's completion is stored because two routes can finish it: the scene-loaded hook
        // and the callback of LoadSceneAsync. Whichever comes first calls OnLoadedRoomCommon,
        // which empties the member, so the other finds nothing left to do.
        fsm->_onRoomCommonLoaded = done;
        DebugLogManager::startLoadSceneLog(ROOM_COMMON_SCENE);
        std::weak_ptr<RoomFSM*> weak = fsm->_self;
        fsm->_roomCommonHook = engine::SceneManager::AddSceneLoaded([weak](engine::Scene, engine::LoadSceneMode) {
            if (auto p = weak.lock(); p && *p) (*p)->OnLoadedRoomCommon();
        });
        AssetBundleLoader::LoadSceneAsync(ROOM_COMMON_SCENE, [weak](const std::string& bundle) {
            auto p = weak.lock();
            if (!p || !*p) return;
            (*p)->_room_common_asset_bundle_name = bundle;
            // A load that failed raised no scene-loaded notification: the step ends all the same.
            if ((*p)->_onRoomCommonLoaded) (*p)->OnLoadedRoomCommon();
        }, true);
    }, nullptr);
    auto themeRow = room ? Master::RoomTheme::GetParam(room->roomDataId) : nullptr;
    const RoomThemeParam* theme = themeRow ? &themeRow->_ : nullptr;
    if (theme) {
        const int roomId = theme->roomId;
        const int grade = theme->grade;
        // The package name is lower case and the asset name is not: room 3 loads
        // "Room03SmallInteriorLocators" from "room03_small_interior_locators".
        loader.Load<engine::TemplateAsset>("room" + TwoDigits(roomId) + "_small_interior_locators",
                                           "Room" + TwoDigits(roomId) + "SmallInteriorLocators",
                                           [alive, grade](auto tree) {
            RoomFSM* fsm = alive();
            if (!fsm || !tree) return;
            engine::GameObject* obj = engine::Instantiate(tree);
            auto* parent = obj ? obj->GetComponent<SmallInteriorLocatorParent>() : nullptr;
            if (!parent) return;
            // Dropping locators of the wrong grade renumbers the rest. If the second of three
            // fails, the third becomes index 1, and the saved indices read in OnInteriorsArranged
            // count in this shortened list.
            std::vector<engine::Ref<SmallInteriorLocator>> kept;
            for (const auto& locator : parent->Locators()) {
                if (!locator) continue;
                if (locator->IsValidGrade(grade)) kept.push_back(locator);
                else engine::Object::Destroy(locator->gameObject());
            }
            parent->Locators(std::move(kept));
            fsm->_smallInteriorLocatorParent = parent;
            AnimalThinkBase::SetSmallInterior(parent);
        });
        loader.Load<engine::TemplateAsset>("room" + TwoDigits(roomId) + "_small_interior_routegroup",
                                           "Room" + TwoDigits(roomId) + "SmallInteriorRouteGroup",
                                           [alive](auto tree) {
            if (!alive() || !tree) return;
            engine::GameObject* obj = engine::Instantiate(tree);
            if (auto* group = obj ? obj->GetComponent<SmallInteriorRouteGroup>() : nullptr)
                AnimalThinkBase::SetRouteGroup(group);
        });
    }
    // Called last, once the optional theme prefabs are queued too, so that OnLoaded covers the
    // whole batch.
    loader.Start();
}

// The scene's main camera, set up for the room; the common scene carries it when the room's
// own scene has none, so it is looked for again once that is loaded.
void RoomFSM::TakeMainCamera() {
    // The first camera found is kept. A second call therefore leaves the starting position and
    // rotation alone, even if the camera has moved since.
    if (_camera) return;
    _camera = engine::Camera::main();
    if (!_camera) return;
    _camera->fieldOfView = FOV_IN_ROOM;
    _camera->nearClipPlane = 0.01f;
    _initCameraPos = _camera->transform()->position();
    _initCameraRot = _camera->transform()->rotation();
}

void RoomFSM::OnLoadedRoomCommon() {
    if (!_onRoomCommonLoaded) return;
    TakeMainCamera();
    // The member is moved out and cleared before done() runs, so that nothing done() sets off can
    // pass the check above again. The explicit null is needed because a moved-from std::function
    // is not guaranteed to be empty.
    auto done = std::move(_onRoomCommonLoaded);
    _onRoomCommonLoaded = nullptr;
    if (_roomCommonHook) engine::SceneManager::RemoveSceneLoaded(_roomCommonHook);
    _roomCommonHook = 0;
    _roomCameras.clear();
    for (engine::GameObject* obj : engine::GameObject::FindGameObjectsWithTag("RoomCamera")) {
        // The order of the two SetActive calls matters: if the controller sits on the tagged
        // object itself, the later call wins and the camera still starts inactive.
        obj->SetActive(true);
        if (auto* camera = obj->GetComponentInChildren<RoomCameraController>(true)) {
            camera->gameObject()->SetActive(false);
            _roomCameras.emplace_back(camera);
        }
    }
    DebugLogManager::endLoadSceneLog(ROOM_COMMON_SCENE);
    done();
}

// ---- LoadInterior

void RoomFSM::InitLoadInterior() {
    auto room = UserData::GetUserData().GetActiveRoom();
    // Zero-initialised, so without an active room the arrangement is asked for with zeros in all
    // slots.
    std::array<int32_t, SAVE_INTERIOR_CNT> ids{};
    if (room) ids = room->interiorIds;
    std::weak_ptr<RoomFSM*> weak = _self;
    InteriorUtil::ArrangementInteriors(ids, [weak](const std::vector<engine::GameObject*>& interiors) {
        if (auto p = weak.lock(); p && *p) (*p)->OnInteriorsArranged(interiors);
    });
}

void RoomFSM::OnInteriorsArranged(const std::vector<engine::GameObject*>& interiors) {
    // Has one entry per furniture slot, null where the slot is empty or its furniture has no
    // locator. This keeps the numbering of interiors, so a saved index can be used on it directly.
    std::vector<engine::Ref<SmallInteriorLocator>> onInterior(interiors.size());
    for (size_t slot = 0; slot < interiors.size(); ++slot) {
        if (!interiors[slot]) continue;
        if (auto* locator = interiors[slot]->GetComponentInChildren<SmallInteriorLocator>(true)) {
            locator->Type(SmallInteriorLocator::LocationType::OnInterior);
            onInterior[slot] = locator;
        }
    }
    _smallInteriorObjectParams.clear();
    MultiLoader loader;
    auto room = UserData::GetUserData().GetActiveRoom();
    std::weak_ptr<RoomFSM*> weak = _self;
    // The conditional yields a temporary vector, which the range-for keeps alive for the whole
    // loop. Without an active room it is empty and no small interiors are loaded.
    for (const SmallInteriorParam& p : room ? room->smallInteriorParams : std::vector<SmallInteriorParam>{}) {
        if (p.index < 0) continue;
        auto row = Master::Interior::GetParam(p.id);
        if (!row) continue;
        SmallInteriorLocator* locator = nullptr;
        // The type decides which list the index counts in. An entry of type 1 and index 2 uses the
        // locator on the furniture in slot 2; one of type 0 and index 2 uses the third locator
        // kept in InitLoadRoom. An index past the end leaves the locator null and the entry is
        // skipped.
        if (p.type != 0) {
            if (p.index < static_cast<int>(onInterior.size())) locator = onInterior[p.index].get();
        } else if (_smallInteriorLocatorParent && p.index < static_cast<int>(_smallInteriorLocatorParent->Locators().size())) {
            locator = _smallInteriorLocatorParent->Locators()[p.index].get();
            if (locator) locator->Type(SmallInteriorLocator::LocationType::InRoom);
        }
        if (!locator) continue;
        const std::string name = row->_.GetPrefabName();
        std::string package = name;
        // The package is the prefab name in lower case, so "RedBall" is loaded from "redball".
        // Taking unsigned char matters, as std::tolower is undefined for negative char values.
        std::transform(package.begin(), package.end(), package.begin(), [](unsigned char c) { return std::tolower(c); });
        // Held as a Ref so the callback can test whether the locator still exists when the prefab
        // arrives.
        engine::Ref<SmallInteriorLocator> at(locator);
        loader.Load<engine::TemplateAsset>(package, name, [weak, at, p](auto tree) {
            auto self = weak.lock();
            if (!self || !*self || !at || !tree) return;
            engine::GameObject* obj = engine::ObjectTree::Instantiate(*tree, at->gameObject());
            at->HasInteriorId(p.id);
            (*self)->_smallInteriorObjectParams.push_back({p, obj});
        });
    }
    std::vector<engine::GameObject*> kept(interiors.begin(), interiors.end());
    loader.OnLoaded([weak, kept] {
        auto self = weak.lock();
        if (!self || !*self) return;
        RoomFSM* fsm = *self;
        fsm->Request(States::LoadAnimals);
        // Stops at the shorter of the two lists; the pets' minds get the full list below.
        for (size_t slot = 0; slot < kept.size() && slot < fsm->_interiorList.size(); ++slot)
            fsm->_interiorList[slot] = kept[slot];
        AnimalThinkBase::SetInteriorList(kept);
    });
    loader.Start();
}

// ---- LoadAnimals

void RoomFSM::PlaceAtSpawnPoint(engine::GameObject* animal, int index) const {
    // A pet beyond the last spawn point keeps the pose it has: with two points, index 2 is left
    // alone.
    if (!animal || index >= static_cast<int>(_spawnPoints.size())) return;
    animal->transform()->position(_spawnPoints[index].pos);
    animal->transform()->rotation(_spawnPoints[index].rot);
}

void RoomFSM::InitLoadAnimals() {
    std::weak_ptr<RoomFSM*> weak = _self;
    auto keepMenu = [weak](std::shared_ptr<engine::TemplateAsset> tree) {
        if (auto p = weak.lock(); p && *p) (*p)->_mainUiTemplate = std::move(tree);
    };
    // Pets kept from an earlier room are taken over: Terminate disabled and sank them, so they are
    // enabled again and placed on the spawn points. Only the menu template has to be loaded, and
    // StartFirstState follows directly, without the stencil and accessory steps of the full load.
    if (!AnimalUtils::_inRoomAnimals.empty()) {
        _animals = AnimalUtils::_inRoomAnimals;
        for (int i = 0; i < static_cast<int>(_animals.size()); ++i) {
            if (AnimalController* c = ControllerOf(_animals[i].get())) {
                c->SetEnabled(true);
                c->RemoveBasicCollar();
            }
            PlaceAtSpawnPoint(_animals[i].get(), i);
        }
        AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(MAIN_MENU_PACKAGE, MAIN_MENU_TEMPLATE,
                                                                 [weak, keepMenu](auto tree) {
            keepMenu(tree);
            if (auto p = weak.lock(); p && *p) (*p)->StartFirstState();
        });
        return;
    }
    // Shared so that the completion callback, which instantiates the pets from it, keeps the
    // loader alive after this method has returned.
    auto loader = std::make_shared<AnimalUtils::Loader>();
    // Filled with nulls up front, so that _animals keeps the numbering of _animalIds even when a
    // pet fails to load.
    _animals.assign(_animalCnt, nullptr);
    std::vector<AnimalUtils::Loader::Param> params;
    auto slots = std::make_shared<std::vector<int>>();  // the pet index of each loader entry
    for (int i = 0; i < _animalCnt; ++i) {
        auto record = UserData::GetAnimalData(_animalIds[i]);
        // A pet without a record gets no loader entry, so the two numberings can differ. With
        // three pets and no record for the second, slots holds {0, 2}, and loader entry 1 becomes
        // _animals[2].
        if (!record) continue;
        params.push_back({record->Data().animal, record->Data().typeInAnimal, record->Data().color, AnimalTail::Long});
        slots->push_back(i);
    }
    MultiLoader multi = loader->PrepareLoadAnimalsAsync(params, [weak, loader, slots] {
        auto p = weak.lock();
        if (!p || !*p) return;
        RoomFSM* fsm = *p;
        for (size_t entry = 0; entry < slots->size(); ++entry) {
            const int i = (*slots)[entry];
            engine::GameObject* animal = loader->Instantiate(static_cast<int>(entry));
            if (!animal) continue;
            // Lets the pet outlive this scene. Together with the list stored in _inRoomAnimals
            // below, this is what makes the next room take the short path at the top of this
            // method.
            engine::Object::DontDestroyOnLoad(animal);
            fsm->_animals[i] = animal;
            fsm->PlaceAtSpawnPoint(animal, i);
        }
        AnimalUtils::_inRoomAnimals = fsm->_animals;
        fsm->ApplyStencil();
        fsm->LoadAccessories();
    });
    multi.Load<engine::TemplateAsset>(MAIN_MENU_PACKAGE, MAIN_MENU_TEMPLATE, keepMenu);
    // The blend shader is loaded along with the pets because LoadAccessories hands _cs to the
    // dress loader.
    multi.LoadAnywhere([weak](std::function<void()> done) {
        DressChanger::LoadBlendShader([weak, done](engine::ComputeShaderPtr cs) {
            if (auto p = weak.lock(); p && *p) (*p)->_cs = std::move(cs);
            done();
        });
    }, nullptr);
    multi.Start();
}

void RoomFSM::ApplyStencil() {
    auto room = UserData::GetUserData().GetActiveRoom();
    auto record = room ? room->InRoomAnimalData() : nullptr;
    if (_animals.empty() || !record) return;
    // Only the first pet is given the saved stencil, and it gets a clone, not the record's own
    // data.
    CStencilsController::ApplySavedStencil(ControllerOf(_animals[0].get()), record->Data().stencilData.Clone());
}

void RoomFSM::LoadAccessories() {
    auto dress = std::make_shared<DressChanger::Loader>(_cs, false);
    MultiLoader loader;
    std::weak_ptr<RoomFSM*> weak = _self;
    // Capturing dress keeps the cloth loader alive until the batch ends. The machine then drops
    // its reference to the shader and moves on to the first state.
    loader.OnLoaded([weak, dress] {
        auto p = weak.lock();
        if (!p || !*p) return;
        (*p)->_cs.reset();
        (*p)->StartFirstState();
    });
    for (int i = 0; i < static_cast<int>(_animals.size()); ++i) {
        AnimalController* controller = ControllerOf(_animals[i].get());
        auto record = AnimalDataAt(i);
        if (!controller || !record) continue;
        engine::Ref<AnimalController> target(controller);
        const AnimalSaveData& d = record->Data();
        const std::array<int, 6> ids{d.accesories[0], d.accesories[1], d.accesories[2],
                                     d.accesories[3], d.accesories[4], d.accesories[5]};
        // Although d is a reference, the lambda captures a copy of the save data, so the step does
        // not depend on the record, which goes out of scope with this iteration.
        loader.LoadAnywhere([dress, target, d, ids](std::function<void()> done) {
            // The pet may be destroyed before its turn comes; done() is still called, or the batch
            // would never finish.
            if (!target) return done();
            dress->LoadClothData(target.get(), d.animal, d.typeInAnimal, ids, done);
        }, nullptr);
    }
    loader.Start();
}

// The scene is reported ready on leaving LoadAnimals, which happens through StartFirstState, once
// the pets are in place.
void RoomFSM::FinLoadAnimals() { _parent->ReportReady(_fromTitle); }

// ---- the start-up branch

void RoomFSM::StartFirstState() {
    // In a first room the pets get no mind, voice or alpha setting here.
    if (!_firstRoom) {
        for (int i = 0; i < static_cast<int>(_animals.size()); ++i) {
            auto record = AnimalDataAt(i);
            if (!_animals[i] || !record) continue;
            AnimalThinkBase::AttachThink(_animals[i].get(), record, false);
            engine::Log::Info("room: " + record->Data().name + "'s mind attached");
            if (AnimalController* c = ControllerOf(_animals[i].get())) {
                c->SetVoiceParam(record->Id(), record->Data().animal, record->Data().voiceIndex);
                // The setting ends as false, which undoes the true that Terminate leaves on pets
                // kept from an earlier room.
                c->SetIgnoreAlphaSetting(true);
                c->SetIgnoreAlphaSetting(false);
            }
        }
    }
    // The title comes first: with both flags set, the logo is shown and the tutorial is not
    // requested from here.
    if (_fromTitle) Request(States::TitleLogo);
    else if (_firstRoom) Request(States::Tutorial);
    else StartFree();
}

void RoomFSM::StartFree() {
    Request(States::Free);
    CreateMainMenuUI();
    // A new clip is drawn on each entry into free play by this route, except while a tutorial
    // exists.
    if (!_tutorial) PlayRoomBGM(true);
}

void RoomFSM::ShowCleanValues() {
    for (int i = 0; i < static_cast<int>(_animals.size()); ++i) {
        auto record = AnimalDataAt(i);
        AnimalController* c = ControllerOf(_animals[i].get());
        if (record && c) c->SetCleanValue(record->Data().clean);
    }
}

void RoomFSM::InitTitleLogo() { ShowCleanValues(); }

void RoomFSM::ExecTitleLogo() {
    // Waits here on every tick until OnFinishTitle has set the flag, then clears it so that one
    // notification is used once. Unlike StartFree, this path draws no room music.
    if (!_finishTitle) return;
    _finishTitle = false;
    Request(States::Free);
    CreateMainMenuUI();
}

}  // namespace Morvane
