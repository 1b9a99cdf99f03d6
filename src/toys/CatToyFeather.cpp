/*
 * Runs one session of feather play as a chain of routines, where each stage starts the next and
 * then ends: count the play, walk the cat up, choose a feather, tempt, finish. The tempt loop is
 * the centre; it goes back to the choice when the player asks or the feather breaks, and to the
 * finish on quit. Stages communicate through shared members polled once per frame: the menu writes
 * _command, the cat's callbacks set _attackedAnimal, and rod creation fills _currentFeather. Start
 * must have run before the first stage goes on, which _initialized guards.
 */
#include "toys/CatToyFeather.h"

#include <algorithm>
#include <utility>

#include "content/AssetBundleUtils.h"
#include "content/master/ItemParams.h"
#include "content/master/Master.h"
#include "core/analytics/AnalyticsUtility.h"
#include "engine/ComponentRegistry.h"
#include "engine/JsonGlm.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/mind/AnimalThinkBase.h"
#include "progress/tutorial/Tutorial.h"
#include "save/UserData.h"
#include "toys/CatToyFeatherAnimal.h"
#include "toys/CatToyFeatherCamera.h"
#include "toys/CatToyFeatherHUD.h"
#include "toys/CatToyFeatherObject.h"
#include "toys/ToyPlayShared.h"

namespace Morvane {

namespace {

using Stance = CatToyFeatherCamera::CameraStance;

// A record may remain in the list with a count of 0, so an entry alone does not mean the feather
// is owned.
bool OwnsAnyFeather() {
    for (const ToySaveData& record : UserData::GetFeatherDataList())
        if (record.count >= 1) return true;
    return false;
}

// Waits until `move` (set by the move manager's start callback) exists or the pet is gone.
template <class Move>
engine::Routine WaitForMove(std::shared_ptr<engine::Ref<Move>> move, engine::Ref<engine::GameObject> pet) {
    while (!*move && pet) co_await engine::NextFrame();
}

}  // namespace

void CatToyFeather::Start() {
    _featherCamera = GetComponent<CatToyFeatherCamera>();
    if (_featherCamera) _featherCamera->Initialize();
    _featherHUD = GetComponentInChildren<CatToyFeatherHUD>(true);
    // Set last: OnStartFeatherToy waits for it, because StartFeatherToy may be called before the
    // camera and HUD have been looked up.
    _initialized = true;
}

// Covers a component removed in the middle of play; a normal end releases the cache in
// OnFinishFeatherToy.
void CatToyFeather::OnDestroy() { _toyCache.Terminate(); }

void CatToyFeather::StartFeatherToy(engine::GameObject* animal, AnimalDataAccessorPtr accessor, std::function<void()> finishNotify) {
    _targetAnimal = animal;
    _animalAccessor = std::move(accessor);
    _finishNotify = std::move(finishNotify);
    StartRoutine(OnStartFeatherToy());
}

// Works in either order: an action registered early is run by the tutorial's end callback, one
// registered afterwards runs right here.
void CatToyFeather::OnTutorialFinish(std::function<void()> action) {
    _onTutorialFinish = std::move(action);
    if (_tutorialEnded && _onTutorialFinish) _onTutorialFinish();
}

// Turns the menu's position, clamped to -1..1 on both axes, into pitch and yaw, with a separate
// limit for each side. With the default limits of -25 and 25, y = 1 gives pitch -25 and y = -1
// gives 25, while x = -0.5 gives yaw -12.5.
glm::vec2 CatToyFeather::FeatherDirection() const {
    const float x = std::clamp(_command.FeatherPosition.x, -1.0f, 1.0f);
    const float y = std::clamp(_command.FeatherPosition.y, -1.0f, 1.0f);
    const float pitch = y > 0.0f ? y * VerticalLimit.x : -(y * VerticalLimit.y);
    const float yaw = x < 0.0f ? x * -HorizontalLimit.x : x * HorizontalLimit.y;
    return {pitch, yaw};
}

// Takes an int because the header only forward-declares the camera class, so its nested enum
// cannot be named there.
void CatToyFeather::SetNextStance(int stance) {
    if (_featherCamera) _featherCamera->_nextStance = static_cast<Stance>(stance);
}

// ---- start and approach

engine::Routine CatToyFeather::OnStartFeatherToy() {
    while (!_initialized) co_await engine::NextFrame();
    // Counted before the walk begins, so a play that is left early still counts.
    UserData::AddAchievementCount(AchievementType::Feather, 1);
    AnalyticsUtility::EventGameplayInfoFeatherCount();
    UserData::analyticsData().AddFeather(1);
    engine::Log::Info("feather: play counted");
    if (_featherCamera) _featherCamera->SetFeatherAnimal(_targetAnimal.get());
    if (_featherHUD) _featherHUD->SetFeatherAnimal(_animalAccessor);
    StartRoutine(OnWaitApproach());
}

engine::Routine CatToyFeather::OnWaitApproach() {
    engine::Ref<engine::GameObject> pet = _targetAnimal;
    if (!pet) {
        // Without a cat the play goes straight to its end, so the finish callback still reaches
        // the caller.
        FinishFeatherToy();
        co_return;
    }
    glm::vec3 target(0.0f);
    if (_featherCamera && _featherCamera->MainCameraParent()) target = _featherCamera->MainCameraParent()->position();
    else if (engine::Camera* main = engine::Camera::main()) target = main->transform()->position();
    // The pet's skins keep updating while the camera looks away during the walk.
    std::vector<std::pair<engine::Ref<engine::SkinnedMeshRenderer>, bool>> skins;
    for (engine::SkinnedMeshRenderer* skin : pet->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        // The old flag is kept with a reference to each skin; after the walk it is put back on
        // those that still exist.
        skins.emplace_back(skin, skin->updateWhenOffscreen);
        skin->updateWhenOffscreen = true;
    }
    // Replaces the target picked above; the camera position chosen there stands only when there is
    // no feather camera.
    if (_featherCamera) target = _featherCamera->StartApproachCamera();

    engine::Ref<CatToyFeather> self(this);
    auto endTutorial = [self] {
        if (!self) return;
        // The flag is set before the callback, since both this routine and a later
        // OnTutorialFinish go by it.
        self->_tutorialEnded = true;
        if (self->_onTutorialFinish) self->_onTutorialFinish();
    };
    // The tutorial runs alongside the walk. When it is not due, the same end function is called at
    // once, so the wait further down has one condition for both cases.
    if (UserData::PlayTutorial(TutorialType::Feather)) Tutorial::Play(TutorialType::Feather, endTutorial, {}, TITLE_TEXT_ID);
    else endTutorial();

    // From here the cat is without its mind until OnFinishFeatherToy gives it back, so every way
    // out has to go through there.
    AnimalThinkBase::DetachThink(pet.get());
    AnimalMoveManager* manager = AnimalMoveManager::GetMoveManager(pet.get());
    if (manager) {
        // The holder is shared with the start callback, which may run on a later frame. It stores
        // a reference that empties when the move goes away, and this ends the wait below as well.
        auto approach = std::make_shared<engine::Ref<CatToyFeatherApproach>>();
        manager->ChangeAnimalMove<CatToyFeatherApproach>([approach](CatToyFeatherApproach* m) { *approach = m; });
        co_await WaitForMove(approach, pet);
        if (*approach) {
            auto arrived = std::make_shared<bool>(false);
            // Without a feather camera the cat stops within kNearRangeWithoutCamera, 0.5.
            const float near = _featherCamera ? _featherCamera->GetStandbyRange() : kNearRangeWithoutCamera;
            (*approach)->StartApproach(target, kApproachMps, near, [arrived] { *arrived = true; });
            while (!*arrived && *approach) co_await engine::NextFrame();
        }
        auto play = std::make_shared<engine::Ref<CatToyFeatherAnimal>>();
        manager->ChangeAnimalMove<CatToyFeatherAnimal>([play](CatToyFeatherAnimal* m) { *play = m; });
        co_await WaitForMove(play, pet);
        _featherAnimal = *play;
    }
    for (auto& [skin, flag] : skins)
        if (skin) skin->updateWhenOffscreen = flag;
    // The cat's move gets its tuning before StartFeatherPlay, so the play starts with the
    // template's values.
    if (CatToyFeatherAnimal* cat = _featherAnimal.get()) {
        cat->SetFeatherAnimal(this, _animalAccessor);
        cat->AvoidnceContinueValue = AvoidnceContinueValue;
        cat->AttackSettings = AttackSettings;
        cat->KeepTemptTime = KeepTemptTime;
        cat->AttackReadyTimes = AttackReadyTimes;
        // These callbacks only flip the flag; the tempt loop notices it on its next pass and
        // handles the strike there.
        cat->StartFeatherPlay([self] { if (self) self->_attackedAnimal = true; },
                              [self] { if (self) self->_attackedAnimal = false; });
    }
    if (_featherCamera) _featherCamera->StartFeatherCamera();
    while (!_tutorialEnded) co_await engine::NextFrame();
    // Reached only when both the walk and the tutorial are over, whichever took longer.
    StartRoutine(OnInitializeFeatherSelect());
}

// ---- choosing a feather

void CatToyFeather::SelectFeather(int toyID) {
    // Stops a creation still under way, so quick changes in the menu leave only the last pick and
    // not two rods.
    StopRoutine(_createFeather);
    _createFeather = StartRoutine(CreateNewCatToyFeather(toyID));
}

engine::Routine CatToyFeather::OnInitializeFeatherSelect() {
    while (!_initialized) co_await engine::NextFrame();
    if (_featherHUD) {
        auto finished = std::make_shared<bool>(false);
        engine::Ref<CatToyFeather> self(this);
        // The menu reports a pick and its own end separately. Tempting begins only after both the
        // menu is done and the chosen rod has been created or has failed.
        _featherHUD->InitializeToySelect([self](int id) { if (self) self->SelectFeather(id); },
                                         [finished] { *finished = true; });
        while (!*finished || _createFeather.IsRunning()) co_await engine::NextFrame();
    }
    StartRoutine(OnTemptAnimal());
}

engine::Routine CatToyFeather::OnFeatherSelect() {
    if (_featherHUD) {
        auto finished = std::make_shared<bool>(false);
        engine::Ref<CatToyFeather> self(this);
        _featherHUD->SelectFeatherToy([self](int id) { if (self) self->SelectFeather(id); }, [finished] { *finished = true; });
        while (!*finished) co_await engine::NextFrame();
    }
    while (_createFeather.IsRunning()) co_await engine::NextFrame();
    // A failed creation also leads here; OnTemptAnimal sees that there is no rod and decides what
    // opens next.
    StartRoutine(OnTemptAnimal());
}

engine::Routine CatToyFeather::CreateNewCatToyFeather(int toyID) {
    if (toyID < 0) toyID = 0;
    if (_currentFeather) {
        // Picking the feather already in hand keeps the rod and skips the load.
        if (_currentFeather->ToyID() == toyID) co_return;
        // The old rod goes before the load starts, so _currentFeather is empty while loading and
        // stays empty if anything below fails.
        engine::Object::Destroy(_currentFeather->gameObject());
        _currentFeather = nullptr;
    }
    std::shared_ptr<engine::TemplateAsset> tree;
    // Capturing the local by reference works because this routine is suspended, with its locals
    // alive, until the awaited load has handed over its result.
    co_await LoadAssetBundle(toyID, [&tree](std::shared_ptr<engine::TemplateAsset> loaded) { tree = std::move(loaded); });
    // A rod that cannot be made leaves none; the tempt loop then opens the choice again.
    if (!tree) {
        engine::Log::Warning("CatToyFeather: the feather " + std::to_string(toyID) + " could not be loaded");
        co_return;
    }
    engine::GameObject* parent = ToyObjectPin ? ToyObjectPin.get() : gameObject();
    if (ToyObjectPin) {
        // The pin is put at the origin without rotation before the rod is made under it; glm's
        // quaternion constructor takes w first, so (1, 0, 0, 0) is the identity.
        ToyObjectPin->transform()->position(glm::vec3(0.0f));
        ToyObjectPin->transform()->rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    engine::GameObject* instance = engine::ObjectTree::Instantiate(*tree, parent);
    auto* rod = instance ? instance->GetComponent<CatToyFeatherObject>() : nullptr;
    if (!rod) {
        engine::Log::Warning("CatToyFeather: the feather " + std::to_string(toyID) + " carries no rod");
        // An instance without the rod component is removed, or it would stay in the scene with
        // nothing referring to it.
        if (instance) engine::Object::Destroy(instance);
        co_return;
    }
    _currentFeather = rod;
    rod->SetFeatherData(toyID, FeatherOffset, StandbyDirecion, ToyObjectPinOffset, _targetAnimal.get(), this);
    rod->SetTemptSettings(TempSettings);
}

engine::Routine CatToyFeather::LoadAssetBundle(int toyID, std::function<void(std::shared_ptr<engine::TemplateAsset>)> loadNotify) {
    struct Result {
        bool done = false;
        std::shared_ptr<engine::TemplateAsset> tree;
    };
    // Shared with the loader's callback because SelectFeather may stop this routine while the load
    // is running; a late callback then still writes into live memory.
    auto result = std::make_shared<Result>();
    AssetBundleUtils::LoadCatToyFeatherCacheLoader(_toyCache, toyID, [result](std::shared_ptr<engine::TemplateAsset> tree) {
        result->tree = std::move(tree);
        result->done = true;
    });
    while (!result->done) co_await engine::NextFrame();
    // A failed load is passed on as a null tree, which the caller checks.
    if (loadNotify) loadNotify(result->tree);
}

// ---- the tempt loop

void CatToyFeather::RunPlayCallbacks() {
    // Bound by reference, so the exchange empties the member itself. The loops call this every
    // frame, yet a callback set once runs once, and it may set a new one while running.
    std::function<void()>& once = _command.Play ? _command.OnPlayStart : _command.OnPlayEnd;
    if (auto call = std::exchange(once, nullptr)) call();
}

// Without any feather owned: the top buttons only (leave, or the list), once the play is off.
engine::Routine CatToyFeather::WaitWithoutFeather() {
    for (;;) {
        RunPlayCallbacks();
        if (!_command.Play) {
            // Quit is looked at before Select, so when both were pressed the play ends.
            if (std::exchange(_command.Quit, false)) {
                FinishFeatherToy();
                co_return;
            }
            if (std::exchange(_command.Select, false)) {
                StartRoutine(OnFeatherSelect());
                co_return;
            }
        }
        co_await engine::NextFrame();
    }
}

engine::Routine CatToyFeather::OnTemptAnimal() {
    // No rod means the load failed or the feather is gone. Someone who owns a feather gets the
    // choice again; otherwise only the top buttons are served.
    if (!_currentFeather) {
        if (OwnsAnyFeather()) StartRoutine(OnFeatherSelect());
        else StartRoutine(WaitWithoutFeather());
        co_return;
    }
    if (_featherAnimal) _featherAnimal->SetFeatherToy(_currentFeather.get());
    co_await engine::NextFrame();
    _tempting = false;
    // Drops a request left from before the choice, which would open the menu again on the first
    // pass.
    _command.Select = false;
    if (_currentFeather) _currentFeather->StartStandBy();
    SetNextStance(static_cast<int>(Stance::STANCE_STANDBY));
    for (;;) {
        // Fetched anew on each pass, since the rod may be destroyed or replaced during an await.
        // If it is gone, a fresh start of this routine decides how to go on.
        engine::Ref<CatToyFeatherObject> rod = _currentFeather;
        if (!rod) {
            StartRoutine(OnTemptAnimal());
            co_return;
        }
        RunPlayCallbacks();
        // Quit and Select are consumed only here, so a press made while tempting stays set. When
        // Play goes off, this pass switches the rod to standby below and the next one serves the
        // press.
        if (!_tempting) {
            if (std::exchange(_command.Quit, false)) {
                FinishFeatherToy();
                co_return;
            }
            if (std::exchange(_command.Select, false)) {
                rod->StartStandBy();
                StartRoutine(OnFeatherSelect());
                co_return;
            }
        }
        rod->SetFeatherDirectionEuler(FeatherDirection());
        // Acts only on a change: with Play on and _tempting false, the rod starts tempting once
        // and is then left alone until Play goes off.
        if (_tempting != _command.Play) {
            _tempting = _command.Play;
            if (_tempting) rod->StartTemptaion();
            else rod->StartStandBy();
            SetNextStance(static_cast<int>(_tempting ? Stance::STANCE_TEMPT : Stance::STANCE_STANDBY));
        }
        if (_attackedAnimal) {
            SetNextStance(static_cast<int>(Stance::STANCE_AVOIDANCE));
            // Remembers whether the rod was tempting, since a strike can also come in standby and
            // the rod then still has to be started below.
            const bool before = _tempting;
            co_await OnAvoidanceAnimal();
            // Tempting is taken as on after a strike, whatever the button says. If Play is off,
            // the comparison on the next pass puts the rod back in standby.
            _tempting = true;
            SetNextStance(static_cast<int>(Stance::STANCE_TEMPT));
            if (!before && rod) rod->StartTemptaion();
            // A strike that missed skips the wear; a hit is cleared after it has been charged, so
            // it is not charged again on the next strike.
            if (rod && rod->IsHitted()) {
                bool broken = false;
                co_await DecreaseToyDurable([&broken](bool b) { broken = b; });
                if (broken) {
                    // The broken rod object still exists at this point; it is replaced when a
                    // different feather is created.
                    StartRoutine(OnFeatherSelect());
                    co_return;
                }
                if (rod) rod->ClearHitted();
            }
        }
        // Scaled by 100 for the camera, so an excitement of 0.5 arrives as 50.
        if (_featherCamera && _featherAnimal) _featherCamera->SetTemptValue(_featherAnimal->_animationExcite * 100.0f);
        co_await engine::NextFrame();
    }
}

// Holds the tempt loop for as long as the strike lasts, while the rod keeps following the player's
// finger. Reward and counters come after it, so a strike that runs over many frames counts once.
engine::Routine CatToyFeather::OnAvoidanceAnimal() {
    while (_attackedAnimal) {
        if (_currentFeather) _currentFeather->SetFeatherDirectionEuler(FeatherDirection());
        co_await engine::NextFrame();
        if (!_featherAnimal) _attackedAnimal = false;  // a cat taken away ends its strike
    }
    if (_currentFeather) _currentFeather->ClearAvoidance();
    // The reward needs both the cat and the rod to be there still; the counters below go up
    // regardless.
    if (_featherAnimal && _currentFeather) _featherAnimal->GiveReward(_currentFeather->ToyID());
    UserData::AddAchievementCount(AchievementType::FeatherPunch, 1);
    AnalyticsUtility::EventGameplayInfoFeatherPunchCount();
    UserData::analyticsData().AddFeatherPunch(1);
    engine::Log::Info("feather: strike rewarded and counted");
}

// ---- wear

engine::Routine CatToyFeather::DecreaseToyDurable(std::function<void(bool)> finishNotify) {
    const int id = _currentFeather ? _currentFeather->ToyID() : 0;
    auto row = Master::Feather::GetParam(id);
    // A feather without a master row is passed on with a durability of 0.
    const ToyWear wear = WearToy(UserData::GetFeatherDataList(), id, row ? row->_.durable : 0, UserData::SetFeatherData);
    if (_featherHUD) _featherHUD->UpdateDurable();
    if (wear.broken) {
        engine::Log::Info("feather: the feather " + std::to_string(id) + " broke");
        if (_command.OnToyBreak) _command.OnToyBreak();
        // The rod goes to standby before the dialog opens, so it does not keep tempting behind it.
        if (_currentFeather) _currentFeather->StartStandBy();
        co_await engine::NextFrame();
        if (_featherHUD) {
            auto closed = std::make_shared<bool>(false);
            _featherHUD->StartBreakToyDialog(wear.empty, [closed] { *closed = true; });
            while (!*closed) co_await engine::NextFrame();
        }
    }
    // Reported only after the break dialog has been closed, so the caller's new choice does not
    // open on top of it.
    if (finishNotify) finishNotify(wear.broken);
}

// ---- the end

void CatToyFeather::FinishFeatherToy() {
    // Nothing resets this flag, so a second request to finish is ignored and the ending runs once
    // per component.
    if (_finishing) return;
    _finishing = true;
    StartRoutine(OnFinishFeatherToy());
}

engine::Routine CatToyFeather::OnFinishFeatherToy() {
    // With the cat's play move present, the ending is left to it. If the move was never set up,
    // the mind detached for the walk is attached again directly.
    if (_featherAnimal) _featherAnimal->FinishFeatherPlay();
    else if (_targetAnimal) AnimalThinkBase::AttachThink(_targetAnimal.get(), _animalAccessor, false);
    if (_currentFeather) _currentFeather->StartStandBy();
    if (_featherHUD) {
        auto finished = std::make_shared<bool>(false);
        _featherHUD->FinishFeatherHUD([finished](bool) { *finished = true; });
        while (!*finished) co_await engine::NextFrame();
    }
    _toyCache.Terminate();
    engine::Log::Info("feather: play ended");
    // The member is emptied before the call, so the callback cannot be run twice, even if it leads
    // back here.
    if (auto notify = std::exchange(_finishNotify, nullptr)) notify();
}

// ---- registration

void CatToyFeather::RegisterType() {
    using F = CatToyFeather;
    engine::ComponentRegistry::Register<F>(kName)
        .Field("ToyObjectPin", &F::ToyObjectPin)
        .Field("ToyObjectPinOffset", &F::ToyObjectPinOffset)
        .Field("VerticalLimit", &F::VerticalLimit)
        .Field("HorizontalLimit", &F::HorizontalLimit)
        .Field("FeatherOffset", &F::FeatherOffset)
        .Field("StandbyDirecion", &F::StandbyDirecion)
        .Field("TempSettings",
               [](F& f, const nlohmann::json& j) {
                   auto s = std::make_shared<CatToyFeatherTemptSettings>();
                   // Keys absent from the template keep the defaults of the new settings object:
                   // an entry with only "Time" changes the time and leaves Amount as it was.
                   auto setting = [&](const char* key, CatToyFeatherTemptSettings::TemptSetting& out) {
                       if (j.contains(key)) out = {j.at(key).value("Time", out.Time), j.at(key).value("Amount", out.Amount)};
                   };
                   setting("StopSetting", s->StopSetting);
                   setting("SlowlySetting", s->SlowlySetting);
                   setting("NormalSetting", s->NormalSetting);
                   setting("QuicklySetting", s->QuicklySetting);
                   s->MoveJudge = j.value("MoveJudge", s->MoveJudge);
                   // Stored as a shared object; each rod created later is handed this same one.
                   f.TempSettings = s;
               })
        .Field("AttackSettings", [](F& f, const nlohmann::json& j) { f.AttackSettings = CatToyFeatherAttackSettings::FromJson(j); })
        .Field("AvoidnceContinueValue", &F::AvoidnceContinueValue)
        .Field("KeepTemptTime", &F::KeepTemptTime)
        .Field("AttackReadyTimes", &F::AttackReadyTimes);
}

}  // namespace Morvane
