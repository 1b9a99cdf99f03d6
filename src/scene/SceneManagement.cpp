/*
 * Carries out scene switches as a chain of callbacks that share one State. Switch stores the
 * argument and, after a wait, loads "empty"; OnEmptyLoaded leads on to LoadTarget and
 * StartTargetLoad, and OnTargetLoaded creates the controller and hands over to FinishSwitch. What
 * differs between the kinds is read from the table in Info. The time-of-day functions feed both
 * the target's name and the decision on the animal tint, so the first-kennel flag has to be set
 * before the name is built.
 */
#include "scene/SceneManagement.h"

#include <utility>

#include "content/AssetBundleLoader.h"
#include "content/master/Master.h"
#include "core/EventNotifier.h"
#include "core/Waiter.h"
#include "engine/Clock.h"
#include "engine/DebugLogManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/assets/AssetMemory.h"
#include "pet/body/AnimalUtils.h"
#include "pet/camera/AnimalCameraController.h"
#include "save/UserData.h"

namespace Morvane {
namespace {

// Everything a switch remembers between its callbacks. A handler id of 0 means that no handler is
// registered, and an empty bundle name means that there is no package to unload.
struct State {
    bool _firstKennelFlag = false;
    bool _isMaterialChange = false;
    std::string _cr_scene_bundle_name;
    std::any _sceneArg;
    int initHandler = 0;     // the Scene_OnLoaded hook of Init
    int pendingHandler = 0;  // the one-shot handler of the switch under way
    bool switching = false;       // a switch runs until its target loaded or failed to
    bool awaitingTarget = false;  // the target's load has been started and has not reported
    // The switch asked for while one runs; a later request replaces it.
    std::optional<std::pair<int, std::optional<std::any>>> queued;
    SceneManagement::PackageCheck packageCheck;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void SceneManagement::Init() {
    AnimalUtils::isAnimalMaterial = &SceneManagement::isAnimalMaterial;
    // A repeated Init first drops its earlier hook; otherwise each finished load would raise
    // Scene_OnLoaded once per Init call.
    if (S().initHandler != 0) engine::SceneManager::RemoveSceneLoaded(S().initHandler);
    S().initHandler = engine::SceneManager::AddSceneLoaded([](engine::Scene scene, engine::LoadSceneMode) {
        EventNotifier::Notify(EventNotifier::Type::Scene_OnLoaded, scene);
    });
}

void SceneManagement::SetSceneArg(std::any arg) { S()._sceneArg = std::move(arg); }

std::any SceneManagement::GetSceneArg() {
    std::any arg = std::move(S()._sceneArg);
    // A moved-from std::any may still hold something, so the reset is what makes HasSceneArg false
    // after a take.
    S()._sceneArg.reset();
    return arg;
}

bool SceneManagement::HasSceneArg() { return S()._sceneArg.has_value(); }

// ---- the switch kinds ---------------------------------------------------------------------------

const SceneManagement::KindInfo& SceneManagement::Info(Kind kind) {
    //                                 arg    2nd wait release material  tint controller                 memory log
    static const KindInfo room{true, true, true, false, -1, "RoomController", false};
    static const KindInfo firstKennel{true, true, false, true, 0, "KennelController", true};
    static const KindInfo kennel{true, true, false, true, 0, "KennelController", true};
    static const KindInfo disc{false, false, false, true, 1, "FlyingDiskController", true};
    static const KindInfo discGame{true, false, false, true, 1, "FlyingDiskGameController", true};
    static const KindInfo walk{true, true, true, true, 1, "WalkwayController", true};
    // AR leaves the material flag as the previous scene set it, since nullopt makes OnTargetLoaded
    // skip the assignment.
    static const KindInfo ar{false, true, false, std::nullopt, 0, nullptr, false};
    switch (kind) {
        case Kind::Room: return room;
        case Kind::FirstKennel: return firstKennel;
        case Kind::Kennel: return kennel;
        case Kind::Disc: return disc;
        case Kind::DiscGame: return discGame;
        case Kind::Walk: return walk;
        case Kind::AR: break;
    }
    return ar;
}

void SceneManagement::LoadRoomScene(std::any arg) { Switch(Kind::Room, std::move(arg)); }

void SceneManagement::LoadRoomSceneOf(int roomId) {
    // The new id has to be in the save data before the switch starts, because TargetSceneName asks
    // for the active room only when the target's name is built.
    UserData::GetUserData().Data().activeRoomId = roomId;
    UserData::ReserveAutoSave();
    for (const auto& pet : AnimalUtils::_inRoomAnimals)
        if (pet) engine::Object::Destroy(pet.get());
    AnimalUtils::_inRoomAnimals.clear();
    if (auto* camera = engine::Object::FindObjectOfType<AnimalCameraController>()) camera->Terminate();
    // An empty std::any still counts as an argument: the optional is engaged, so Switch overwrites
    // the slot and an old argument can't reach the new room.
    LoadRoomScene(std::any{});
}
void SceneManagement::LoadFirstKennelScene(std::any arg) { Switch(Kind::FirstKennel, std::move(arg)); }
void SceneManagement::LoadKennelScene(std::any arg) { Switch(Kind::Kennel, std::move(arg)); }
void SceneManagement::LoadFlyingDiskScene() { Switch(Kind::Disc, std::nullopt); }
void SceneManagement::LoadFlyingDiskGameScene(DiscGameScenArg arg) { Switch(Kind::DiscGame, std::any(arg)); }
void SceneManagement::LoadWalkwayScene(WalkWaySceneArg arg) { Switch(Kind::Walk, std::any(arg)); }
void SceneManagement::LoadARSceneScene() { Switch(Kind::AR, std::nullopt); }

void SceneManagement::Switch(Kind kind, std::optional<std::any> arg) {
    if (S().switching) {
        if (S().queued) engine::Log::Warning("scene switch: a newer request replaces the one waiting");
        // State lies outside the class and can't name the private Kind, so the kind travels as an
        // int and FinishSwitch casts it back. The argument is queued with it, which leaves the
        // slot to the running switch.
        S().queued.emplace(static_cast<int>(kind), std::move(arg));
        return;
    }
    S().switching = true;
    // Only these two kinds touch the flag. A walk started from the first kennel therefore still
    // gets "walkWay_noon" at 20:00, until a room switch ends that.
    if (kind == Kind::Room) S()._firstKennelFlag = false;
    if (kind == Kind::FirstKennel) S()._firstKennelFlag = true;
    EventNotifier::Notify(EventNotifier::Type::Scene_StartLoading, std::any{});
    if (Info(kind).takesArg && arg) S()._sceneArg = std::move(*arg);
    Waiter::Wait([kind] {
        if (!S()._cr_scene_bundle_name.empty()) AssetBundleLoader::UnloadSceneBundle(S()._cr_scene_bundle_name);
        // The handler goes in before the load starts, so the load can't finish unheard.
        OnceOnNextSceneLoaded([kind] { OnEmptyLoaded(kind); });
        engine::SceneManager::LoadSceneAsync(EMPTY_SCENE, engine::LoadSceneMode::Single);
    });
}

void SceneManagement::OnEmptyLoaded(Kind kind) {
    const KindInfo& info = Info(kind);
    if (info.releasesAssets) ReleaseAssets();
    if (info.secondWait) Waiter::Wait([kind] { LoadTarget(kind); });
    else LoadTarget(kind);
}

void SceneManagement::SetPackageCheck(PackageCheck check) { S().packageCheck = std::move(check); }

void SceneManagement::LoadTarget(Kind kind) {
    // The name is worked out once per attempt and passed on, so the package checked and the scene
    // loaded match even if the hour turns while the host is busy.
    std::string name = TargetSceneName(kind);
    if (!S().packageCheck) return StartTargetLoad(kind, name);
    S().packageCheck(AssetBundleLoader::ScenePackageName(name), false, [kind, name] { StartTargetLoad(kind, name); });
}

void SceneManagement::StartTargetLoad(Kind kind, const std::string& name) {
    if (Info(kind).memoryLog) ToMemoryLog(true, 0);
    DebugLogManager::startLoadSceneLog(name);
    // Set before the load begins. The scene-loaded handler clears it, so the load callback below
    // can tell success (already false) from failure (still true).
    S().awaitingTarget = true;
    OnceOnNextSceneLoaded([kind, name] {
        S().awaitingTarget = false;
        DebugLogManager::endLoadSceneLog(name);
        OnTargetLoaded(kind);
    });
    AssetBundleLoader::LoadSceneAsync(
        name,
        [kind, name](const std::string& bundle) {
            S()._cr_scene_bundle_name = bundle;
            // The load has ended; a target that did not load by now never will.
            if (!S().awaitingTarget) return;
            S().awaitingTarget = false;
            if (!S().packageCheck) {
                engine::Log::Warning("scene switch: " + name + " did not load");
                return FinishSwitch();
            }
            engine::Log::Warning("scene switch: " + name + " did not load; its package is asked for again");
            // The failed request still holds what it depends on; the next attempt makes its own.
            AssetBundleLoader::UnloadSceneBundle(bundle);
            S()._cr_scene_bundle_name.clear();
            // The retry goes back through LoadTarget, which builds the name again: a walk that
            // failed as "walkWay_morning" at 11:59 is tried as "walkWay_noon" after 12:00. The
            // switch stays marked as running meanwhile, so new requests keep queueing.
            S().packageCheck(bundle, true, [kind] { LoadTarget(kind); });
        },
        false, "");
}

void SceneManagement::FinishSwitch() {
    // Order matters: with switching still true, Switch would put the request back in the queue.
    // The slot is emptied before the call so that the same request isn't run twice.
    S().switching = false;
    if (!S().queued) return;
    auto [kind, arg] = std::move(*S().queued);
    S().queued.reset();
    Switch(static_cast<Kind>(kind), std::move(arg));
}

void SceneManagement::OnTargetLoaded(Kind kind) {
    const KindInfo& info = Info(kind);
    // The flag comes first because setupAnimalMaterial reads it through isAnimalMaterial. A walk
    // at 13:00 sets it and tints; at 17:00, with the first-kennel flag off, it is set without
    // tinting. The room clears it and resets the tint.
    if (info.materialChange) S()._isMaterialChange = *info.materialChange;
    if (info.tint > 0) setupAnimalMaterial();
    if (info.tint < 0) resetAnimalMaterial();
    if (info.releasesAssets) ReleaseAssets();
    if (info.memoryLog) ToMemoryLog(true, 1);
    if (info.controller != nullptr) {
        engine::GameObject* object = engine::GameObject::Create(info.controller);
        if (object->AddComponent(info.controller) == nullptr)
            engine::Log::Error(std::string("No controller component registered as ") + info.controller);
    }
    FinishSwitch();
}

std::string SceneManagement::TargetSceneName(Kind kind) {
    switch (kind) {
        case Kind::Room: {
            int theme = DEFAULT_ROOM_ID;
            if (auto room = UserData::GetUserData().GetActiveRoom()) theme = room->roomDataId;
            return RoomSceneName(theme) + nowTimeText();
        }
        case Kind::FirstKennel: return "kennel" + NoonTimeText();
        case Kind::Kennel: return "kennel" + nowTimeText();
        case Kind::Disc: return "discdockStage" + nowTimeText();
        case Kind::DiscGame: return "discdockGame" + nowTimeText();
        case Kind::Walk: return "walkWay" + nowTimeText();
        case Kind::AR: break;
    }
    return "ARScene";
}

std::string SceneManagement::RoomSceneName(int roomDataId) {
    auto row = Master::RoomTheme::GetParam(roomDataId);
    if (!row) {
        engine::Log::Error("No room theme row for id " + std::to_string(roomDataId));
        return "";
    }
    return row->_.GetSceneName();
}

void SceneManagement::ReleaseAssets() {
    engine::AssetMemory::UnloadUnusedAssets();
    engine::AssetMemory::CollectGarbage();
}

// One handler at a time: a switch whose target never loaded leaves no handler behind that a
// later switch's "empty" would set off.
void SceneManagement::OnceOnNextSceneLoaded(std::function<void()> handler) {
    if (S().pendingHandler != 0) engine::SceneManager::RemoveSceneLoaded(S().pendingHandler);
    S().pendingHandler = engine::SceneManager::AddSceneLoaded([handler](engine::Scene, engine::LoadSceneMode) {
        // Unhooked and zeroed before the handler runs, as the handler may register the next one.
        // Zeroing afterwards would lose that new id, and the hook could no longer be removed.
        engine::SceneManager::RemoveSceneLoaded(S().pendingHandler);
        S().pendingHandler = 0;
        handler();
    });
}

// ---- time of day --------------------------------------------------------------------------------

int SceneManagement::getNowTime() {
    if (S()._firstKennelFlag) return Noon;
    int h = engine::Clock::ToCivil(engine::Clock::LocalNow()).hour;
    // Each window includes its first hour and excludes its end: 5 to 11 is morning, 12 to 15 noon,
    // 16 to 18 dusk.
    if (MorningTime <= h && h < NoonTime) return Morning;
    if (NoonTime <= h && h < DuskTime) return Noon;
    if (DuskTime <= h && h < NightTime) return Dusk;
    // Night wraps past midnight, hence the ||: 19 to 23 and 0 to 4 both belong to it.
    if (h >= NightTime || h < MorningTime) return Night;
    return Noon;
}

std::string SceneManagement::TimeText(int timeOfDay) {
    switch (timeOfDay) {
        case Morning: return "_morning";
        case Noon: return "_noon";
        case Dusk: return "_dusk";
        case Night: return "_night";
        default: return "_noon";
    }
}

std::string SceneManagement::nowTimeText() { return TimeText(getNowTime()); }

// ---- albedo tint --------------------------------------------------------------------------------

bool SceneManagement::isAnimalMaterial() {
    engine::Log::Info("call isAnimalMaterial");
    // Both conditions are needed. In the first-kennel period getNowTime reports Noon at any hour,
    // so there the flag alone decides.
    return getNowTime() == Noon && S()._isMaterialChange;
}

void SceneManagement::setupAnimalMaterial() {
    if (isAnimalMaterial()) AnimalUtils::setupAlbedocolor();
}

void SceneManagement::resetAnimalMaterial() { AnimalUtils::resetAlbedocolor(); }

// ---- diagnostics --------------------------------------------------------------------------------

void SceneManagement::ToMemoryLog(bool isOn, int number) {
    if (!isOn || DebugLogManager::Instance() == nullptr) return;
    auto tag = [](const std::string& stem, int n) { return stem + std::to_string(n); };
    if (number == 0) {  // a new switch: the lines of the previous one go
        for (int n = 0; n < 2; ++n) {
            DebugLogManager::subLog(tag("walkWay_memory_in_start", n));
            for (int i = 0; i < 8; ++i) DebugLogManager::subLog(tag("walkWay_memory_in_" + std::to_string(i) + "_", n));
        }
    }
    // The platform has no memory counters of its own; the live object figures stand in for them.
    const std::string figures[8] = {"objects " + std::to_string(engine::Engine::LiveObjectCount()),
                                    "behaviours " + std::to_string(engine::Engine::LiveBehaviourCount()),
                                    "", "", "", "", "", ""};
    // Number 0 is written before the target load and 1 after it. The tags end in that number, as
    // in walkWay_memory_in_3_1, so both sets can stand side by side.
    DebugLogManager::addLog(tag("walkWay_memory_in_start", number), "memory", -1, DebugLogManager::logType::def);
    for (int i = 0; i < 8; ++i)
        DebugLogManager::addLog(tag("walkWay_memory_in_" + std::to_string(i) + "_", number), figures[i], -1,
                                DebugLogManager::logType::def);
}

// ---- read-outs and reset ------------------------------------------------------------------------

bool SceneManagement::FirstKennelFlag() { return S()._firstKennelFlag; }
bool SceneManagement::IsMaterialChange() { return S()._isMaterialChange; }
const std::string& SceneManagement::CurrentSceneBundleName() { return S()._cr_scene_bundle_name; }

// The package check and a queued request go too, so a host has to call SetPackageCheck again, and
// Init has to run again before Scene_OnLoaded is raised.
void SceneManagement::Reset() {
    // The engine's own reset drops the handlers; here only the ids are forgotten.
    S() = State{};
}

}  // namespace Morvane
