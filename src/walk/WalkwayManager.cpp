/*
 * Takes a pet from its handover to the finish callback through a chain of frame-stepped routines
 * that share state in the manager's members. StartWalkway stores its arguments and starts
 * OnStartWalkway, which waits for Start's scene scan, changes the pet's move, loads the tables and
 * sets up the route, points, light and HUD. OnPreviousStartWalkway then arms the controller, whose
 * callback runs OnFinishWalkway: a no arms it again, a yes records the distance and calls the
 * finish callback. Table loads and dialogs report through shared flags that the routines poll once
 * per frame.
 */
#include "walk/WalkwayManager.h"

#include <iterator>

#include "content/AssetBundleUtils.h"
#include "core/EventNotifier.h"
#include "core/analytics/AnalyticsUtility.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/assets/ObjectTree.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/mind/AnimalThinkBase.h"
#include "progress/tutorial/Tutorial.h"
#include "save/UserData.h"
#include "walk/WalkController.h"
#include "walk/WalkwayAnimal.h"
#include "walk/WalkwayAnimalController.h"
#include "walk/WalkwayHUD.h"
#include "walk/WalkwayPointKinds.h"
#include "walk/WalkwayPointManager.h"
#include "walk/WalkwayRopeLead.h"
#include "walk/WalkwayRouteManager.h"

namespace Morvane {
namespace {

// Loads one walk table as `Table`; `done` turns true once the load has reported, with the table
// or (a missing or unreadable table) without it.
template <class Table>
struct TableLoad {
    // Both results sit behind shared pointers that the load callback copies, so a load that
    // reports after its waiting routine has gone still writes to live memory.
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    std::shared_ptr<std::shared_ptr<Table>> table = std::make_shared<std::shared_ptr<Table>>();
    explicit TableLoad(const std::string& id) {
        AssetBundleUtils::LoadWalkwayData(id, [done = done, table = table, id](std::shared_ptr<engine::TableAsset> asset) {
            if (asset) *table = ReadTableAsset<Table>(asset->data(), id);
            if (!*table) engine::Log::Error("walk: the table " + id + " did not load");
            *done = true;
        });
    }
};

}  // namespace

void WalkwayManager::Start() {
    ScanScene();
    _walkwayController = engine::Ref<WalkwayAnimalController>(GetComponent<WalkwayAnimalController>());
    _walkwayLead = engine::Ref<WalkwayRopeLead>(GetComponent<WalkwayRopeLead>());
    _walkwayHUD = engine::Ref<WalkwayHUD>(gameObject()->GetComponentInChildren<WalkwayHUD>(false));
    // Set last, because OnStartWalkway waits on it: a StartWalkway call that arrives before Start
    // must not work with an empty route map and collider list.
    _initialized = true;
}

void WalkwayManager::ScanScene() {
    engine::GameObject::ForEachObject(
        [this](engine::GameObject* object) {
            if (auto* collider = object->GetComponent<engine::Collider>()) _sceneColliders.emplace_back(collider);
            // The first route found under an index keeps it. Negative indices are left out, since
            // a negative number means "draw one" in DrawRouteNumber.
            if (auto* route = object->GetComponent<WalkwayRouteManager>())
                if (route->RouteIndex >= 0 && !_walkwayRoute.contains(route->RouteIndex))
                    _walkwayRoute.emplace(route->RouteIndex, engine::Ref<WalkwayRouteManager>(route));
            // A statue's child colliders are added here besides those found object by object, so
            // users of the list must not count on unique entries.
            if (object->GetComponent<WalkwayPointManager_Statue>() != nullptr)
                for (auto* collider : object->GetComponentsInChildren<engine::Collider>(true)) _sceneColliders.emplace_back(collider);
            return true;
        },
        false);
}

// Only stores the request and starts the routine, as the scene may not be scanned yet. A negative
// routeNumber asks for a random route, an empty pointName for a random entry of
// _walkwayPointNames. finishNotify also runs when the setup fails, so a call to it does not prove
// that a walk took place.
void WalkwayManager::StartWalkway(engine::GameObject* animal, AnimalDataAccessorPtr accessor, const std::string& pointName,
                                  int routeNumber, int startPoint, std::function<void()> finishNotify) {
    _targetAnimal = engine::Ref<engine::GameObject>(animal);
    _animalDataAccessor = std::move(accessor);
    _walkwayPointName = pointName;
    _routeNumber = routeNumber;
    _startPoint = startPoint;
    _finishNotify = std::move(finishNotify);
    StartRoutine(OnStartWalkway());
}

// Drops the colliders on the pet's transform or anywhere below it, found by climbing each
// collider's parent chain. Without a pet the list stays as it is.
void WalkwayManager::RemovePetColliders() {
    engine::Transform* pet = _targetAnimal ? _targetAnimal->transform() : nullptr;
    // Counting down means an erase shifts only entries already tested. With 3 entries i runs 2, 1,
    // 0, and an empty list skips the loop because the comparison comes before the decrement.
    for (size_t i = _sceneColliders.size(); i-- > 0;) {
        engine::Collider* collider = _sceneColliders[i].get();
        // A collider that no longer exists stays in the list as an empty reference, so readers of
        // the list must check each entry.
        if (collider == nullptr || pet == nullptr) continue;
        for (engine::Transform* t = collider->transform(); t != nullptr; t = t->parent())
            if (t == pet) {
                _sceneColliders.erase(_sceneColliders.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    }
}

// The walk move is created at run time, so its tuning comes from the manager's registered fields.
// A new tuning value needs a line here as well as a registration in RegisterType.
void WalkwayManager::CopyTuning(WalkwayAnimal& pet) const {
    pet.WalkSpeed = WalkSpeed;
    pet.DashSpeed = DashSpeed;
    pet.InterruptRun = InterruptRun;
    pet.StaminaConsumeRate = StaminaConsumeRate;
    pet.StaminaRecoverRate = StaminaRecoverRate;
    pet.StanimaRecoverRest = StanimaRecoverRest;
    pet.StaminaRecoverWait = StaminaRecoverWait;
    pet.TiredTime = TiredTime;
    pet.StaminaRecoverInterrupt = StaminaRecoverInterrupt;
    pet.JoyfulTimeReset = JoyfulTimeReset;
    pet.AdressIntervalReset = AdressIntervalReset;
    pet.GratificationUnit_Walk = GratificationUnit_Walk;
    pet.GratificationUnit_Dash = GratificationUnit_Dash;
    pet.GratificationUnit_Rest = GratificationUnit_Rest;
    pet.DirtyDemeritTime = DirtyDemeritTime;
}

int WalkwayManager::DrawRouteNumber(int number) const {
    if (number >= 0 || _walkwayRoute.empty()) return number;
    // Draws a position in the map, not an index, so gaps in the numbering do no harm: with routes
    // 0, 3 and 7, a drawn position of 1 gives route 3.
    auto drawn = std::next(_walkwayRoute.begin(), engine::Random::Range(0, static_cast<int>(_walkwayRoute.size())));
    return drawn->first;
}

// The reference is tested besides the key, because a route can be destroyed after the scan. The
// fallback goes by ascending index, and callers must accept null when no route is left.
WalkwayRouteManager* WalkwayManager::ChooseRoute(int number) const {
    if (auto it = _walkwayRoute.find(number); it != _walkwayRoute.end() && it->second) return it->second.get();
    for (const auto& [index, route] : _walkwayRoute)
        if (route) return route.get();
    return nullptr;
}

bool WalkwayManager::CheckNeedSpotLight() const {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        const std::string name = engine::SceneManager::GetSceneAt(i).name();
        engine::Log::Info("walk scene: " + name);
        // The match is case-sensitive and may sit anywhere in the name; one matching scene is
        // enough, whatever the others are called.
        if (name.find("_night") != std::string::npos) return true;
    }
    return false;
}

// Reports one of three results: null when the table did not load, the empty row when it has no
// rows, otherwise a drawn row.
engine::Routine WalkwayManager::LotteryPurpose(std::function<void(const WalkwayPurposeParam*)> notify) {
    TableLoad<WalkwayPurposeParamSO> load("walkwaypurposeparam");
    while (!*load.done) co_await engine::NextFrame();
    // A table without rows leaves the walk without a purpose (an empty row).
    static const WalkwayPurposeParam none;
    const WalkwayPurposeParam* purpose = nullptr;
    if (*load.table) purpose = (*load.table)->Lottery();
    if (*load.table && purpose == nullptr) purpose = &none;
    // A drawn row lies inside the table held by this routine's local load, so the receiver must
    // copy it during the call, as keepPurpose does.
    if (notify) notify(purpose);
}

// The drawn name is kept in the member and forms the table id: a name of Park would load
// ParkParam. A null table tells the receiver that the load failed.
engine::Routine WalkwayManager::LotteryPoint(std::function<void(std::shared_ptr<WalkwayPointParamSO>)> notify) {
    if (_walkwayPointName.empty() && !_walkwayPointNames.empty())
        _walkwayPointName = _walkwayPointNames[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_walkwayPointNames.size())))];
    TableLoad<WalkwayPointParamSO> load(_walkwayPointName + "Param");
    while (!*load.done) co_await engine::NextFrame();
    if (notify) notify(*load.table);
}

engine::Routine WalkwayManager::LoadTreasureFile() {
    TableLoad<WalkwayTreasureParamSO> load("walkwaytreasureparam");
    while (!*load.done) co_await engine::NextFrame();
    // A failed load files an empty list, which clears earlier groups and makes each treasure
    // lottery return -1. It does not end the walk, unlike the other two tables.
    _walkwayTreasure.File(*load.table ? (*load.table)->_param : std::vector<WalkwayTreasureParam>{});
}

engine::Routine WalkwayManager::OnStartWalkway() {
    while (!_initialized) co_await engine::NextFrame();
    engine::GameObject* animal = _targetAnimal.get();
    AnimalMoveManager* moves = animal ? AnimalMoveManager::GetMoveManager(animal) : nullptr;
    // This exit comes before the pet is changed, so its mind and move are still in place when the
    // callback runs.
    if (moves == nullptr) {
        engine::Log::Error("walk: the pet has no move manager; back to the room");
        if (_finishNotify) _finishNotify();
        co_return;
    }
    AnimalThinkBase::DetachThink(animal);
    engine::Ref<WalkwayManager> self(this);
    moves->ChangeAnimalMoveForce<WalkwayAnimal>([self](WalkwayAnimal* move) {
        // The manager may be gone by the time the new move is reported, hence the test of self.
        // The loop below waits for this assignment.
        if (self) self->_walkwayAnimal = engine::Ref<WalkwayAnimal>(move);
    });
    while (!_walkwayAnimal) co_await engine::NextFrame();
    // Must come before SetWalkwayAnimal, which receives the address of this list; the pet's own
    // colliders must not be in it by then.
    RemovePetColliders();
    CopyTuning(*_walkwayAnimal);
    _walkwayAnimal->SetWalkwayAnimal(this, _animalDataAccessor, &_sceneColliders);

    // A table that does not load ends the walk (the curtain would stay up otherwise).
    std::optional<WalkwayPurposeParam> purpose;
    auto keepPurpose = [&purpose](const WalkwayPurposeParam* row) {
        // An optional left empty marks a failed load, which a row with zero goals could not do.
        if (row) purpose = *row;
    };
    // Awaiting the draw keeps this routine suspended, and with it the local that keepPurpose
    // writes to by reference.
    co_await LotteryPurpose(keepPurpose);
    auto keepTable = [this](std::shared_ptr<WalkwayPointParamSO> table) { _pointTable = std::move(table); };
    co_await LotteryPoint(keepTable);
    co_await LoadTreasureFile();
    if (!purpose || !_pointTable) {
        // The pet already has the walk move here, so that move is finished before the caller is
        // told.
        if (_walkwayAnimal) _walkwayAnimal->FinishWalkway();
        if (_finishNotify) _finishNotify();
        co_return;
    }

    _routeNumber = DrawRouteNumber(_routeNumber);
    WalkwayRouteManager* route = ChooseRoute(_routeNumber);
    // Points, light, controller, lead and HUD are each optional: a missing one is skipped and the
    // walk goes on without it.
    if (WalkwayPointManagerObject) {
        engine::GameObject* object = engine::Instantiate(WalkwayPointManagerObject, gameObject());
        if (auto* points = object ? object->GetComponent<WalkwayPointManager>() : nullptr)
            points->StartWalkwayPoint(route, _walkwayAnimal.get(), _pointTable.get());
    }
    if (WalkwaySpotLightObject && CheckNeedSpotLight()) {
        engine::GameObject* light = engine::Instantiate(WalkwaySpotLightObject);
        if (auto* spot = light ? light->GetComponent<WalkwaySpotLight>() : nullptr) spot->StartSpotLight(_walkwayAnimal.get());
    }
    if (_walkwayController) {
        _walkwayController->SetWalkwayAnimal(_walkwayAnimal.get());
        _walkwayController->SetWalkwayRoute(route, route ? route->GetRouteStartRange(_startPoint) : 0.0f);
    }
    _walkwayAnimal->SetWalkwayTargetValues(*purpose);
    if (_walkwayHUD) _walkwayHUD->SetWalkwayTargetValues(*purpose);
    if (_walkwayLead) _walkwayLead->SetWalkwayAnimal(_walkwayAnimal.get());
    // Sent once the setup is complete; the early exits above return without it and leave the
    // caller only the finish callback.
    EventNotifier::Notify(EventNotifier::Type::Scene_OnFinishedLoading);

    if (UserData::PlayTutorial(TutorialType::Explore)) {
        auto finished = std::make_shared<bool>(false);
        Tutorial::Play(TutorialType::Explore, [finished] { *finished = true; }, {}, "Button_Minus_HowToPlay");
        while (!*finished) co_await engine::NextFrame();
    }
    StartRoutine(OnPreviousStartWalkway());
}

// Arms the controller for one finish question. It is called at the start and again after each no;
// without a controller, nothing here leads to OnFinishWalkway.
void WalkwayManager::StartFinishQuestion() {
    if (!_walkwayController) return;
    engine::Ref<WalkwayManager> self(this);
    _walkwayController->StartWalkway([self] {
        if (self) self->StartRoutine(self->OnFinishWalkway());
    });
}

engine::Routine WalkwayManager::OnPreviousStartWalkway() {
    if (_walkwayHUD) {
        auto closed = std::make_shared<bool>(false);
        _walkwayHUD->StartPrevisousDialog([closed] { *closed = true; });
        while (!*closed) co_await engine::NextFrame();
    }
    WalkController* screen = _walkwayHUD ? _walkwayHUD->WalkHUDController() : nullptr;
    if (screen && screen->GetWalkButton()) screen->GetWalkButton()->Initialize(_walkwayController.get());
    StartFinishQuestion();
    // Starts the pet last, after the finish callback is armed. The argument is true for the first
    // start and false when OnFinishWalkway resumes the walk.
    if (_walkwayAnimal) _walkwayAnimal->StartWalkway(true);
}

engine::Routine WalkwayManager::OnFinishWalkway() {
    if (_walkwayAnimal) _walkwayAnimal->StopWalkway();
    // Without a HUD nobody can answer, so this stays false and the walk resumes.
    bool goHome = false;
    if (_walkwayHUD) {
        // The optional tells "not answered yet" from "no", which a plain bool could not.
        auto answer = std::make_shared<std::optional<bool>>();
        _walkwayHUD->FinishDialog([answer](bool yes) { *answer = yes; });
        while (!answer->has_value()) co_await engine::NextFrame();
        goHome = **answer;
    }
    // Looked up after the wait, since the HUD may have gone while the dialog was open.
    WalkButton* buttons = _walkwayHUD && _walkwayHUD->WalkHUDController() ? _walkwayHUD->WalkHUDController()->GetWalkButton() : nullptr;
    if (buttons) buttons->Close();
    if (!goHome) {
        // Repeats the steps of the first start without the start dialog: the question is armed
        // before the pet moves, and the buttons closed above open again.
        StartFinishQuestion();
        if (_walkwayAnimal) _walkwayAnimal->StartWalkway(false);
        if (buttons) buttons->Open();
        co_return;
    }
    if (_walkwayLead) _walkwayLead->SetWalkwayAnimal(nullptr);
    if (_walkwayAnimal) {
        _walkwayAnimal->FinishWalkway();
        // The counters change before the finish callback starts the save, so the save holds them.
        const float total = _walkwayAnimal->TotalWalkRange();
        AnalyticsUtility::EventGameplayInfoWalkDistance(total);
        UserData::analyticsData().AddWalkDistance(total);
        // The distance is recorded either way, the walk only when the goal is met: with a range of
        // 500, a total of 499.5 adds distance alone, while 500 adds both.
        if (total >= static_cast<float>(_walkwayAnimal->WalkwayPurpose().range)) {
            AnalyticsUtility::EventGameplayInfoWalkCount();
            UserData::analyticsData().AddWalk(1);
        }
    }
    if (_finishNotify) _finishNotify();
}

void WalkwayManager::RegisterType() {
    using M = WalkwayManager;
    engine::ComponentRegistry::Register<M>("WalkwayManager")
        .Field("WalkwayPointManagerObject", &M::WalkwayPointManagerObject)
        .Field("WalkwaySpotLightObject", &M::WalkwaySpotLightObject)
        .Field("WalkSpeed", &M::WalkSpeed)
        .Field("DashSpeed", &M::DashSpeed)
        .Field("InterruptRun", &M::InterruptRun)
        .Field("StaminaConsumeRate", &M::StaminaConsumeRate)
        .Field("StaminaRecoverRate", &M::StaminaRecoverRate)
        .Field("StanimaRecoverRest", &M::StanimaRecoverRest)
        .Field("StaminaRecoverWait", &M::StaminaRecoverWait)
        .Field("TiredTime", &M::TiredTime)
        .Field("StaminaRecoverInterrupt", &M::StaminaRecoverInterrupt)
        .Field("JoyfulTimeReset", &M::JoyfulTimeReset)
        .Field("AdressIntervalReset", &M::AdressIntervalReset)
        .Field("GratificationUnit_Walk", &M::GratificationUnit_Walk)
        .Field("GratificationUnit_Dash", &M::GratificationUnit_Dash)
        .Field("GratificationUnit_Rest", &M::GratificationUnit_Rest)
        .Field("DirtyDemeritTime", &M::DirtyDemeritTime)
        .Field("_walkwayPointNames", &M::_walkwayPointNames);
}

}  // namespace Morvane
