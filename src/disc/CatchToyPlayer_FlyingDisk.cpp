/*
 * Runs disc play as a chain of coroutines, each starting the next: a throw phase fixes _throwRange
 * and _throwTwist, ThrowAndSettle hands the disc to the manager and waits it out, and
 * OnWaitToyAnimal settles the result and starts OnToyThrow again. The player's and the computer's
 * throwers share ThrowAndSettle; they differ in how the throw is aimed and in what follows it.
 * Time-up does not cancel these routines: they test _timeLimit at their own steps, so a throw
 * under way is settled first. Play ends through FinishCatchToy, which empties the disc cache and
 * calls the finish callback once.
 */
#include "disc/CatchToyPlayer_FlyingDisk.h"

#include <algorithm>
#include <cmath>

#include "content/AssetBundleUtils.h"
#include "content/master/ItemParams.h"
#include "content/master/Master.h"
#include "core/analytics/AnalyticsUtility.h"
#include "core/sound/Audio.h"
#include "disc/CatchToyHUD_FlyingDisk.h"
#include "disc/DiscMenuController.h"
#include "disc/FlyingDiskManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/animation/AnimationEventRegistry.h"
#include "engine/JsonGlm.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "save/UserData.h"
#include "toys/CatchToyCamera.h"
#include "toys/CatchToyDisc.h"
#include "toys/ToyPlayShared.h"

namespace Morvane {

namespace {

// Null when there is no main camera, so the caller has to test the result.
engine::Transform* MainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform() : nullptr;
}

// What the manager's callbacks report; shared, since a dog may call after the routine is gone.
struct ThrowWait {
    // Stays empty unless the manager reports a dog, so an empty value after the wait means a foul,
    // a disc left lying or a disc that is gone.
    engine::Ref<engine::GameObject> returned;
    bool waiting = true;
};

}  // namespace

// ---- start

void CatchToyPlayer_FlyingDisk::OnStart() { _flyingDiskManager = GetComponent<FlyingDiskManager>(); }

void CatchToyPlayer_FlyingDisk::StartToyPlayer(std::function<void()> finishNotify) {
    // The HUD is switched to game mode before the base class starts play, so it is already set
    // when the base begins to use it.
    if (_flyingDiskManager && _flyingDiskManager->IsGame())
        if (auto* hud = dynamic_cast<CatchToyHUD_FlyingDisk*>(_toyHUD.get())) hud->SetGameMode();
    CatchToyPlayer::StartToyPlayer(std::move(finishNotify));
}

engine::Routine CatchToyPlayer_FlyingDisk::LoadAssetBundle(int toyID,
                                                           std::function<void(std::shared_ptr<engine::TemplateAsset>)> loadNotify) {
    return LoadThroughCache(&AssetBundleUtils::LoadThrowFlyingDiscCacheLoader, toyID, std::move(loadNotify));
}

// The flag is ignored: true and false both pass null to the manager, so OnToyThrow's call with
// true also clears the attention target.
void CatchToyPlayer_FlyingDisk::SetAnimalAttentionTransform(bool /*toy*/) {
    if (_flyingDiskManager) _flyingDiskManager->SetAttentionTransformToAnimals(nullptr);
}

glm::quat CatchToyPlayer_FlyingDisk::GetThrowRotation() {
    if (_catchToyCamera) return _catchToyCamera->GetThrowRotation();
    // The fallback keeps only the camera's turn about the vertical axis. A camera pitched 20
    // degrees and turned 90 gives (0, 90, 0), and no camera at all gives no turn.
    engine::Transform* camera = MainCamera();
    return engine::Euler({0.0f, camera ? engine::EulerAngles(camera->rotation()).y : 0.0f, 0.0f});
}

void CatchToyPlayer_FlyingDisk::PutDiscInHand() {
    if (_currentToy) _currentToy->DoCatch(CatchObjectToy::kHandHolder, HoldPoint(), false, false);
}

// ---- the throw

engine::Routine CatchToyPlayer_FlyingDisk::OnThrowPhase(std::function<void(bool)> throwNotify) {
    // Without a press this reports false in the same pass and leaves the stick's camera roll
    // enabled; the roll is off only while a throw is being held.
    if (!_command.ThrowStart) {
        if (_catchToyCamera) _catchToyCamera->throwRollLeftStick = true;
        if (throwNotify) throwNotify(false);
        co_return;
    }
    // The press is used up here, otherwise the next call would take the same press for a new
    // throw.
    _command.ThrowStart = false;
    if (_toyHUD) _toyHUD->SetDrawMode();
    _throwStandby = true;
    float held = 0.0f;
    if (_catchToyCamera) _catchToyCamera->throwRollLeftStick = false;
    co_await engine::NextFrame();
    if (_currentToy) _currentToy->SetThrowPitch(PositiveThrowPitch);
    // The range is computed before the button is tested, so even an instant release gives a valid
    // throw of ThrowRange.x. With a ThrowRange of 10 to 30 and a ThrowHoldMaxTime of 2, half a
    // second of holding gives 10 + 0.25 * 20 = 15.
    while (!_timeLimit) {
        _throwTwist = 0.0f;
        _throwRange = ThrowRange.x + held / ThrowHoldMaxTime * (ThrowRange.y - ThrowRange.x);
        if (!_command.ThrowHold) break;
        // The clamp keeps the power at ThrowRange.y however long the button is held.
        held = std::min(held + engine::Time::deltaTime(), ThrowHoldMaxTime);
        co_await engine::NextFrame();
    }
    if (_currentToy) _currentToy->SetThrowShift(_throwTwist, 0.0f);
    _throwStandby = false;
    if (_catchToyCamera) _catchToyCamera->throwRollLeftStick = true;
    // False when time ran out during the hold, so the caller does not treat it as a throw; the
    // standby flag and the camera roll are already restored by then.
    if (throwNotify) throwNotify(!_timeLimit);
}

// Sends the dogs to their standby place after one unbroken second of a ready camera. A single call
// with the camera not ready refills the second: 0.7 s ready, one call not ready, and a full second
// is needed again. Once it runs out it restarts, so the order repeats about every second while the
// camera stays ready.
void CatchToyPlayer_FlyingDisk::PostToyThrow(bool cameraReady) {
    if (!cameraReady) {
        _resetStandbyLocation = 1.0f;
        return;
    }
    _resetStandbyLocation -= engine::Time::deltaTime();
    if (_resetStandbyLocation > 0.0f) return;
    _resetStandbyLocation = 1.0f;
    if (_flyingDiskManager) _flyingDiskManager->SetStandbyPositionToAnimals();
}

// ---- waiting for the dog

engine::Routine CatchToyPlayer_FlyingDisk::ThrowAndWait(engine::Ref<engine::GameObject>& returned) {
    auto wait = std::make_shared<ThrowWait>();
    // The routine follows this disc by its own reference, so a change of _currentToy during the
    // wait does not switch it to another one.
    engine::Ref<CatchObjectToy> toy = _currentToy;
    _flyingDiskManager->ThrowToy(toy.get(), _throwRange, [wait](engine::GameObject* pet, bool) {
        wait->returned = engine::Ref<engine::GameObject>(pet);
        wait->waiting = false;
    });
    // The grade is read at the throw because it can be lost later, when a dog picks the disc up
    // from the ground; the log needs the original one.
    const CatchObjectToy::RESULTTYPE graded = toy ? toy->ResultType() : CatchObjectToy::RESULTTYPE::FAILED;
    // Whether the chasing dog, where it stands as the disc leaves the hand, can reach the catch point in time.
    auto* disc = dynamic_cast<CatchObjectToy_FlyingDisk*>(toy.get());
    const CatchToyAnimal_FlyingDisk* chaser = _flyingDiskManager->CurrentAnimal();
    const bool outOfReach = disc && chaser && !chaser->ChaseReaches(*disc);
    if (_toyHUD) _toyHUD->SetThrowMode();
    float deadline = 0.0f;
    // Ends on the manager's callback or when the disc object is gone. While a dog holds the disc
    // neither the foul nor the deadline is tested, so the way back may take any length of time.
    while (wait->waiting && toy) {
        if (!toy->IsCatched()) {
            if (toy->IsFoul()) break;
            if (toy->IsTouchGround()) {
                // Zero means the disc has not touched the ground yet. The first touch sets the
                // deadline and later bounces do not move it: a touch at 12 s with a CollectTime of
                // 3 ends the wait at 15 s.
                if (deadline == 0.0f) deadline = engine::Time::time() + CollectTime;
                else if (engine::Time::time() >= deadline) break;
            }
        }
        co_await engine::NextFrame();
    }
    returned = wait->returned;
    if (toy) LogThrowOutcome(*toy, graded, FlyingDiskManager::DiscMove(returned.get()), outOfReach);
}

void CatchToyPlayer_FlyingDisk::LogThrowOutcome(CatchObjectToy& toy, CatchObjectToy::RESULTTYPE graded, CatchToyAnimal* pet,
                                                bool outOfReach) {
    // Indexed by the enum's value, so the order of these names must follow RESULTTYPE.
    static constexpr const char* GRADES[] = {"EXCELLENT", "SUCCESS", "FAILED"};
    // A catch is the dog's own while the lottery's grade stands (a disc picked up from the ground
    // has lost it).
    const bool caught = pet && pet->HoldsToy() && toy.ResultType() != CatchObjectToy::RESULTTYPE::FAILED;
    // A real catch wins over the reach estimate, which was made at the moment of the throw and
    // serves only to explain a miss.
    const std::string outcome = caught       ? "caught at " + DiscMenuController::FormatDistance(toy.GetCatchedRange())
                                : outOfReach ? "out of the chase's reach"
                                             : "not caught";
    engine::Log::Info(std::string("disc play: throw graded ") + GRADES[static_cast<int>(graded)] + (toy.IsFoul() ? ", foul, " : ", fair, ") +
                      outcome);
}

engine::Routine CatchToyPlayer_FlyingDisk::OnFoulProcess() {
    if (!_flyingDiskManager) co_return;
    // The flag is shared with the callback, so a late call still has something valid to write to
    // after this routine has gone.
    auto done = std::make_shared<bool>(false);
    _flyingDiskManager->FoulProcess(_currentToy.get(), [done] { *done = true; });
    while (!*done) co_await engine::NextFrame();
}

engine::Routine CatchToyPlayer_FlyingDisk::ThrowAndSettle(engine::Ref<CatchObjectToy>& toy,
                                                          engine::Ref<engine::GameObject>& returned, bool& thrown) {
    thrown = static_cast<bool>(_flyingDiskManager);
    if (!thrown) {
        StartRoutine(OnToyThrow());
        co_return;
    }
    // Handed to the caller before the wait, so that it settles the disc that was thrown and not
    // whatever _currentToy holds afterwards.
    toy = _currentToy;
    co_await ThrowAndWait(returned);
    // A caught disc is left in the dog's mouth for the caller to release; the foul and the forced
    // collection are for a free disc only.
    if (!toy || toy->IsCatched()) co_return;
    if (toy->IsFoul()) {
        if (_commandDisk.OnFoul) _commandDisk.OnFoul();
        co_await OnFoulProcess();
    } else if (_flyingDiskManager) {
        _flyingDiskManager->ForceCollectToy(toy.get());
    }
    // Reached only for a disc nobody caught. After a catch, the player's OnWaitToyAnimal stops the
    // camera itself.
    if (_timeLimit && _catchToyCamera) _catchToyCamera->StopToyThrowCamera();
}

engine::Routine CatchToyPlayer_FlyingDisk::OnWaitToyAnimal() {
    engine::Ref<CatchObjectToy> toy;
    engine::Ref<engine::GameObject> returned;
    bool thrown = false;
    co_await ThrowAndSettle(toy, returned, thrown);
    if (!thrown) co_return;

    if (toy && toy->IsCatched()) {
        CatchToyAnimal_FlyingDisk* pet = FlyingDiskManager::DiscMove(returned.get());
        // A caught disc without a disc dog to receive it goes straight to the next throw: no
        // stroke, no reward and no wear.
        if (!pet) {
            StartRoutine(OnToyThrow());
            if (_command.OnReceiveEnd) _command.OnReceiveEnd();
            co_return;
        }
        // Held by reference because the waits below take many frames and the dog may be destroyed
        // meanwhile; it is tested again before each later use.
        engine::Ref<CatchToyAnimal_FlyingDisk> receiver(pet);
        if (_catchToyCamera) {
            auto received = std::make_shared<bool>(false);
            _catchToyCamera->StartReceiveToyCamera(pet->transform(), [received] { *received = true; });
            while (!*received) co_await engine::NextFrame();
        }
        if (_toyHUD) _toyHUD->SetReceiveMode();
        bool stroked = false;
        co_await OnSimpleStroke(receiver.get(), toy->ResultType() != CatchObjectToy::RESULTTYPE::FAILED,
                                [&stroked](bool s) { stroked = s; });
        // Nothing is paid in a match, nor for a disc id without a master row.
        if (receiver && !(_flyingDiskManager && _flyingDiskManager->IsGame()))
            if (auto row = Master::Disc::GetParam(toy->ToyID())) receiver->GiveReward(row->_, _throwPosiNega, stroked, true);
        const float caught = toy->GetCatchedRange();
        if (receiver) receiver->DoReleaseObject();
        AnalyticsUtility::EventGameplayInfoFlyingDiskDistance(caught);
        UserData::analyticsData().AddDiscDistance(caught);
        // Three outcomes: time-up stops the throw camera, an ordinary catch runs it back, and a
        // warning foul does neither, as the manager repositions play just below.
        if (_catchToyCamera) {
            if (_timeLimit) _catchToyCamera->StopToyThrowCamera();
            else if (!toy->IsWarningFoul()) _catchToyCamera->StartReverseToyCamera();
        }
        if (!_timeLimit && toy->IsWarningFoul()) {
            if (_flyingDiskManager) _flyingDiskManager->WarningFoulPosition(toy.get());
        }
    }

    bool empty = false;
    // Every throw that gets this far wears the disc, whether caught, fouled or collected, and
    // before the time-up test, so the last throw of a session counts too.
    const bool broken = WearDisc(empty);
    if (_toyHUD) _toyHUD->UpdateDurable();
    if (_timeLimit) {
        if (!IsFoul()) PutDiscInHand();
        FinishCatchToy(true);
        co_return;
    }
    // A broken disc leads to the choice of a new one instead of the next throw, and OnReceiveEnd
    // is not called on this path. The selection waits until the dialog is closed.
    if (broken) {
        PutDiscInHand();
        if (_command.OnToyBreak) _command.OnToyBreak();
        co_await engine::NextFrame();
        if (_toyHUD) {
            auto closed = std::make_shared<bool>(false);
            _toyHUD->StartBreakToyDialog(empty, [closed] { *closed = true; });
            while (!*closed) co_await engine::NextFrame();
        }
        StartRoutine(OnToySelect());
        co_return;
    }
    if (_command.OnReceiveEnd) _command.OnReceiveEnd();
    StartRoutine(OnToyThrow());
}

bool CatchToyPlayer_FlyingDisk::WearDisc(bool& empty) {
    // Without a disc the id is 0, and an id without a master row wears with a durability of 0.
    const int id = _currentToy ? _currentToy->ToyID() : 0;
    auto row = Master::Disc::GetParam(id);
    const ToyWear wear = WearToy(UserData::GetDiscDataList(), id, row ? row->_.durable : 0, UserData::SetDiscData);
    empty = wear.empty;
    return wear.broken;
}

// ---- the end

void CatchToyPlayer_FlyingDisk::ReleaseCacheAndFinish() {
    // The callback is moved out and the member cleared before the call, so the callback may start
    // play again and store a new one without it being wiped, and a second finish finds nothing to
    // call.
    _toyCache.Terminate();
    auto notify = std::move(_finishNotify);
    _finishNotify = nullptr;
    if (notify) notify();
}

void CatchToyPlayer_FlyingDisk::FinishCatchToy(bool timelimit) {
    // With time up or no HUD nobody is asked. The test of _finishNotify makes a repeated finish do
    // nothing.
    if (timelimit || !_toyHUD) {
        if (_finishNotify) ReleaseCacheAndFinish();
        return;
    }
    if (_commandDisk.OnFinishDialog) _commandDisk.OnFinishDialog();
    // The answer may come long after this call, so the callback checks that the player still
    // exists.
    engine::Ref<CatchToyPlayer_FlyingDisk> self(this);
    _toyHUD->FinishCatchToyHUD([self](bool leave) {
        if (!self) return;
        // Staying restarts the throw, which is not running while the question is open. Leaving
        // tells the manager of the manual quit before the finish callback runs.
        if (!leave) {
            if (self->_commandDisk.OnFinishDialogBack) self->_commandDisk.OnFinishDialogBack();
            self->StartRoutine(self->OnToyThrow());
            return;
        }
        self->_toyCache.Terminate();
        if (self->_flyingDiskManager) self->_flyingDiskManager->CallManualQuit();
        self->ReleaseCacheAndFinish();
    });
}

void CatchToyPlayer_FlyingDisk::CallTimeLimit() {
    // The HUD goes first so that an open end question is answered before the base class handles
    // the time-up.
    if (auto* hud = dynamic_cast<CatchToyHUD_FlyingDisk*>(_toyHUD.get())) hud->CallTimeLimit();
    CatchToyPlayer::CallTimeLimit();
}

// The reference is cleared along with the object, so later steps that test _currentToy skip the
// disc.
void CatchToyPlayer_FlyingDisk::SetRewardState() {
    if (_currentToy) engine::Object::Destroy(_currentToy->gameObject());
    _currentToy = nullptr;
}

// ---- the computer thrower

void CatchToyPlayer_FlyingDiskAuto::OnStart() {
    // The base call fetches the manager and must come even when there is no hand to place.
    CatchToyPlayer_FlyingDisk::OnStart();
    if (!_throwIdleLocation) return;
    engine::Transform* hand = _throwIdleLocation->transform();
    // The hand hangs under the thrower's own transform, so it follows when OnToyThrow turns the
    // thrower after a warning foul.
    hand->SetParent(transform(), false);
    hand->localPosition(ThrowHoldPosition);
    hand->localRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

int CatchToyPlayer_FlyingDiskAuto::DrawDiskId() const {
    return _flyingDiskManager ? _flyingDiskManager->LotteryGameDiskID() : 16;
}

void CatchToyPlayer_FlyingDiskAuto::StartToyPlayer(std::function<void()> finishNotify) {
    // The base class's start is not called, so the state it would need is set here. The first disc
    // and the preloading run side by side, and the first throw does not wait for the whole list.
    _finishNotify = std::move(finishNotify);
    _timeLimit = false;
    _toyPrepared = false;
    StartRoutine(ReadyThrowToy(DrawDiskId()));
    StartRoutine(PreloadGameDisks());
}

engine::Routine CatchToyPlayer_FlyingDiskAuto::PreloadGameDisks() {
    const std::vector<int> ids = _flyingDiskManager ? _flyingDiskManager->GameDiskIds() : std::vector<int>{};
    // Loaded one after another; no callback is passed because only the filled cache matters.
    for (int id : ids) co_await LoadAssetBundle(id, nullptr);
}

engine::Routine CatchToyPlayer_FlyingDiskAuto::ReadyThrowToy(int diskId) {
    co_await CreateNewCurrentToy(diskId);
    // The first disc is in hand (or could not be made): the countdown need not wait any longer.
    _toyPrepared = true;
    _remainSameDisk = engine::Random::Range(3, 6);  // 3 to 5
    StartRoutine(OnToyThrow());
}

glm::quat CatchToyPlayer_FlyingDiskAuto::GetThrowRotation() { return engine::Euler({0.0f, _currentSideAngle, 0.0f}); }

engine::Routine CatchToyPlayer_FlyingDiskAuto::OnToyThrow() {
    if (!_currentToy) co_return;
    SetAnimalAttentionTransform(true);
    PutDiscInHand();
    while (_currentToy && !_currentToy->IsThrow()) co_await engine::NextFrame();
    // Counts passes on the same disc. Drawn as 3, it goes 2, 1, 0 for three throws, and the fourth
    // pass reaches -1 and draws a new disc. Time-up is not tested on that branch; the OnToyThrow
    // started by ReadyThrowToy does it.
    if (--_remainSameDisk < 0) {
        StartRoutine(ReadyThrowToy(DrawDiskId()));
        co_return;
    }
    if (_timeLimit) {
        FinishCatchToy(true);
        co_return;
    }
    const float until = engine::Time::time() + engine::Random::Range(NextThrowInterval.x, NextThrowInterval.y);
    while (engine::Time::time() < until) co_await engine::NextFrame();
    // Tested again because time may have run out during the pause.
    if (_timeLimit) {
        FinishCatchToy(true);
        co_return;
    }
    while (_lockedThrow) co_await engine::NextFrame();
    // After a warning foul the thrower turns to face the world origin, keeping its pitch. A disc
    // at (3, 1, 4) gives the flat direction (-3, 0, -4); right above the origin there is no
    // direction to look in, so the turn is skipped.
    if (_currentToy && _currentToy->IsWarningFoul()) {
        glm::vec3 toOrigin = -_currentToy->transform()->position();
        toOrigin.y = 0.0f;
        if (glm::length(toOrigin) > 0.0f) {
            engine::Transform* t = transform();
            const float pitch = engine::EulerAngles(t->rotation()).x;
            t->rotation(engine::LookRotation(toOrigin) * engine::Euler({pitch, 0.0f, 0.0f}));
            // The dog's place in front of the thrower turns with it.
            if (_flyingDiskManager) _flyingDiskManager->SetStandbyPositionToAnimals();
        }
        co_await engine::NextFrame();
    }
    // The dog is given the time to walk to its place (after the throw location moved) before the
    // throw, so that it does not start its chase from wherever it still stood.
    const float readyBy = engine::Time::time() + DOG_READY_WAIT;
    while (!_timeLimit && _flyingDiskManager && !_flyingDiskManager->IsCurrentAnimalAtBase() && engine::Time::time() < readyBy)
        co_await engine::NextFrame();
    // Drawn past the maximum and then cut, which makes full power common. With a ThrowRange of 10
    // to 30 the draw runs from 9 to 36, and everything from 30 up, about two in nine, becomes 30.
    _throwRange = std::min(engine::Random::Range(ThrowRange.x * 0.9f, ThrowRange.y * 1.2f), ThrowRange.y);
    // Must be set before GetThrowRotation is called below, which reads it.
    _currentSideAngle = engine::Random::Range(ThrowSideAngle.x, ThrowSideAngle.y);
    if (_throwIdleLocation) {
        engine::Transform* hand = _throwIdleLocation->transform();
        hand->rotation(GetThrowRotation() * hand->rotation());
    }
    const float rate = engine::Random::Range(-1.0f, 1.0f);
    // Each side scales by its own limit and the sign of rate is kept. With a SlideShift of (-2,
    // 3), a rate of -0.5 gives -1 and a rate of 0.5 gives 1.5.
    _throwTwist = rate * (rate < 0.0f ? -SlideShift.x : SlideShift.y);
    if (_currentToy) _currentToy->SetThrowShift(_throwTwist, rate);
    StartRoutine(OnWaitToyAnimal());
}

engine::Routine CatchToyPlayer_FlyingDiskAuto::OnWaitToyAnimal() {
    engine::Ref<CatchObjectToy> toy;
    engine::Ref<engine::GameObject> returned;
    bool thrown = false;
    co_await ThrowAndSettle(toy, returned, thrown);
    if (!thrown) co_return;
    // The dog lets go at once, without stroke or reward. The lookup may give no dog, for instance
    // when the disc vanished before one came back.
    if (!toy || toy->IsCatched())
        if (auto* pet = FlyingDiskManager::DiscMove(returned.get())) pet->DoReleaseObject();
    if (_timeLimit) {
        PutDiscInHand();
        FinishCatchToy(true);
        co_return;
    }
    StartRoutine(OnToyThrow());
}

void DiscCountdownAnimationEvent::CountdownStart() { Audio::PlaySE(Audio::GameSE().gameCountDown); }

void DiscCountdownAnimationEvent::PlayStart() { Audio::PlaySE(Audio::GameSE().gameStart); }

// ---- registration

void CatchToyPlayer_FlyingDisk::RegisterType() {
    engine::ComponentRegistry::Register<CatchToyPlayer_FlyingDisk>("CatchToyPlayer_FlyingDisk").Extends<CatchToyPlayer>();
}

void CatchToyPlayer_FlyingDiskAuto::RegisterType() {
    using A = CatchToyPlayer_FlyingDiskAuto;
    // Extends CatchToyPlayer directly; the registration of CatchToyPlayer_FlyingDisk adds no
    // fields of its own.
    engine::ComponentRegistry::Register<A>("CatchToyPlayer_FlyingDiskAuto")
        .Extends<CatchToyPlayer>()
        .Field("NextThrowInterval", &A::NextThrowInterval)
        .Field("ThrowSideAngle", &A::ThrowSideAngle);
    using E = DiscCountdownAnimationEvent;
    engine::ComponentRegistry::Register<E>("DiscCountdownAnimationEvent");
    // The countdown animation reaches these methods by the registered names, so a renamed method
    // must keep its string or the animation must change with it.
    engine::AnimationEventRegistry::Register<E>("DiscCountdownAnimationEvent", "CountdownStart", &E::CountdownStart);
    engine::AnimationEventRegistry::Register<E>("DiscCountdownAnimationEvent", "PlayStart", &E::PlayStart);
}

}  // namespace Morvane
