/*
 * Runs a throwing game as a chain of routines: choose a toy, charge and throw it, wait for a pet
 * to bring it back, stroke the pet, wear the toy down, then throw or choose again. Each phase
 * starts the next with StartRoutine and ends itself, so the chain does not nest. Input arrives as
 * flags in _command and NextAction, which the phases poll and clear, while a second, endless
 * routine moves the hold point according to the charge state. The time limit is only a flag that
 * the phases check at their own stopping points. CatchToyHand draws the stroking hand and counts
 * its sweeps through a callback.
 */
#include "toys/CatchToyPlayer.h"

#include <algorithm>
#include <cmath>

#include "content/AssetBundleUtils.h"
#include "content/master/ItemParams.h"
#include "content/master/Master.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/JsonGlm.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ObjectTree.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "save/UserData.h"
#include "toys/CatchObjectToy.h"
#include "toys/CatchToyAnimal.h"
#include "toys/CatchToyCamera.h"
#include "toys/CatchToyHUD.h"
#include "toys/EnjoyToyManager.h"
#include "toys/ToyPlayShared.h"

namespace Morvane {

namespace {

engine::Transform* MainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform() : nullptr;
}

// Steps by at most maxDelta and lands exactly on the target: from 0 towards 10 with a step of 3 it
// gives 3, 6, 9, 10. It never overshoots, so values driven by it do not jitter around the target.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

bool OwnsAnyThrowToy() {
    for (const auto& record : UserData::GetThrowToyDataList())
        if (record.count >= 1) return true;
    return false;
}

}  // namespace

// ---- the hand

void CatchToyHand::Start() {
    if (Hand) {
        _handAnimator = engine::Ref<engine::Animator>(Hand->GetComponentInChildren<engine::Animator>(true));
        if (_handAnimator) _handAnimator->SetInteger("HandState", 0);
    }
    // Taken once from this component's own world scale; SetHandForm multiplies it by the pet's
    // scale to size the hand.
    _defaultScale = transform()->lossyScale().x;
}

void CatchToyHand::VisibleHand(engine::Transform* center) {
    // The flag is compared as well as the pointer. If the followed transform has vanished and its
    // reference reads null, VisibleHand(nullptr) still sees a change and hides the hand.
    if (_hasCenter == (center != nullptr) && _centerTransform.get() == center) return;
    _centerTransform = engine::Ref<engine::Transform>(center);
    _hasCenter = center != nullptr;
    if (Hand) Hand->SetActive(center != nullptr);
    if (center) SetHandForm(0.0f);
}

void CatchToyHand::OnStroke(std::function<bool()> finishNotify) {
    // Only one stroke routine may run, otherwise two would fight over the roll and both would
    // count sweeps.
    StopRoutine(_strokeRoutine);
    _strokeRoutine = StartRoutine(OnStrokeCoroutine(std::move(finishNotify)));
}

// Swings the hand between +StrokeValue and -StrokeValue at 360 degrees per second and asks
// finishNotify at each lower turn whether to go on. With a StrokeValue of 30, the first answer is
// needed after 30 + 60 degrees, about 0.25 s, and later ones every 120 degrees, about 0.33 s. A
// missing callback ends the stroke at the first lower turn.
engine::Routine CatchToyHand::OnStrokeCoroutine(std::function<bool()> finishNotify) {
    float roll = 0.0f;
    bool upwards = true;
    CallStrokeSound();
    for (;;) {
        co_await engine::NextFrame();
        roll += (upwards ? 1.0f : -1.0f) * 360.0f * engine::Time::deltaTime();
        if (upwards && roll >= StrokeValue) {
            upwards = false;
            CallStrokeSound();
        } else if (!upwards && roll <= -StrokeValue) {
            upwards = true;
            if (!finishNotify || !finishNotify()) {
                SetHandForm(roll);
                co_return;
            }
            CallStrokeSound();
        }
        SetHandForm(roll);
    }
}

void CatchToyHand::SetHandForm(float roll) {
    engine::Transform* center = _centerTransform.get();
    if (!Hand || !center) return;
    engine::Transform* camera = MainCamera();
    const float yaw = camera ? engine::EulerAngles(camera->rotation()).y : 0.0f;
    // Only the camera's yaw is used, so the hand faces the same way as the player but keeps its
    // fixed tilt when the camera looks up or down.
    const glm::quat handRotation = engine::Euler({0.0f, yaw, 0.0f}) * engine::Euler({-60.0f, 0.0f, roll});
    const float scaleZ = center->lossyScale().z;
    engine::Transform* hand = Hand->transform();
    hand->rotation(handRotation);
    // The hand sits slightly below the center along the center's own down axis, plus an offset in
    // the hand's rotated frame. Both parts grow with the pet's scale, so a pet twice as large gets
    // twice the distance.
    hand->position(center->position() + (center->rotation() * glm::vec3(0.0f, -1.0f, 0.0f) * 0.04f) * scaleZ +
                   (handRotation * glm::vec3(0.0f, 0.06f, 0.03f)) * scaleZ);
    hand->localScale(center->lossyScale() * _defaultScale);
}

void CatchToyHand::CallStrokeSound() {
    if (!Hand) return;
    auto* source = Hand->GetComponent<engine::AudioSource>();
    if (!source) return;
    source->outputAudioMixerGroup = Audio::Mixer().se;
    source->PlayOneShot(Audio::GameSE().touchStroke);
}

// ---- the thrower

void CatchToyPlayer::ToyCamera(bool value) {
    _toyCamera = value;
    if (ToyCameraChanged) ToyCameraChanged(value);
}

engine::Transform* CatchToyPlayer::HoldPoint() const { return _throwIdleLocation ? _throwIdleLocation->transform() : nullptr; }

std::string CatchToyPlayer::WhyNothingToThrow(std::string_view toy) const {
    CatchObjectToy* current = _currentToy.get();
    // An empty result means the toy is in the hand and can be thrown. The player's hand is tested
    // first because the second test takes whatever other holder there is to be the dog. A missing
    // toy falls through to the last message.
    if (current && current->IsCatchedMine(HoldPoint())) return {};
    if (current && current->IsCatched()) return "the dog still has the " + std::string(toy) + "; take it first";
    return "the " + std::string(toy) + " is not back in your hand yet";
}

void CatchToyPlayer::Start() {
    _catchToyCamera = GetComponent<CatchToyCamera>();
    _toyHUD = GetComponentInChildren<CatchToyHUD>(true);
    _toyHand = GetComponentInChildren<CatchToyHand>(true);
    _throwIdleLocation = engine::Ref<engine::GameObject>(engine::GameObject::Create(HOLD_POINT_NAME));
    // Parenting without keeping the world pose, then setting the local pose, places the hold point
    // relative to the camera, so a toy held there moves with the view.
    if (engine::Transform* camera = MainCamera()) _throwIdleLocation->transform()->SetParent(camera, false);
    _throwIdleLocation->transform()->localPosition(ThrowHoldPosition);
    _throwIdleLocation->transform()->localRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    OnStart();
    // Set last: RunToySelect waits for this flag, so it does not read the HUD pointer before it
    // has been looked up.
    _initialized = true;
}

void CatchToyPlayer::OnStart() { _toyManager = GetComponent<EnjoyToyManager>(); }

void CatchToyPlayer::OnDestroy() {
    _toyCache.Terminate();
    // The hold point hangs under the camera and not under this object, so it would outlive the
    // thrower if it were not destroyed here.
    if (_throwIdleLocation) engine::Object::Destroy(_throwIdleLocation.get());
}

void CatchToyPlayer::StartToyPlayer(std::function<void()> finishNotify) {
    // May be called before Start has run, since both routines wait for what Start sets up. The
    // flags are cleared first so that a time limit from an earlier game does not end this one.
    _finishNotify = std::move(finishNotify);
    _timeLimit = false;
    _toyPrepared = false;
    StartRoutine(OnChangeThrowLocation());
    StartRoutine(OnInitializeToySelect());
}

void CatchToyPlayer::PutToyInHand(bool warp) {
    if (_currentToy) _currentToy->DoCatch(CatchObjectToy::kHandHolder, HoldPoint(), false, warp);
}

// ---- choosing a toy

void CatchToyPlayer::SelectToy(int toyID) {
    // Stopping the earlier creation keeps a slow load for a previous choice from replacing the toy
    // chosen last. RunToySelect also polls this handle to learn when the toy is ready.
    StopRoutine(_createToyCoroutine);
    _createToyCoroutine = StartRoutine(CreateNewCurrentToy(toyID));
}

engine::Routine CatchToyPlayer::CreateNewCurrentToy(int toyID) {
    if (toyID < 0) toyID = 0;
    // Reselecting the held toy keeps the instance. Any other id destroys the old toy before
    // loading starts, so _currentToy is null for the length of the load and stays null if the load
    // fails.
    if (_currentToy && _currentToy->ToyID() == toyID) co_return;
    if (_currentToy) {
        engine::Object::Destroy(_currentToy->gameObject());
        _currentToy = nullptr;
    }
    std::shared_ptr<engine::TemplateAsset> tree;
    co_await LoadAssetBundle(toyID, [&tree](std::shared_ptr<engine::TemplateAsset> loaded) { tree = std::move(loaded); });
    // A toy that cannot be made leaves no current toy; the readiness then reopens the choice.
    if (!tree) {
        engine::Log::Warning("CatchToyPlayer: the toy " + std::to_string(toyID) + " could not be loaded");
        co_return;
    }
    engine::GameObject* instance = engine::ObjectTree::Instantiate(*tree, gameObject());
    auto* toy = instance ? instance->GetComponent<CatchObjectToy>() : nullptr;
    if (!toy) {
        engine::Log::Warning("CatchToyPlayer: the toy " + std::to_string(toyID) + " carries no toy behaviour");
        if (instance) engine::Object::Destroy(instance);
        co_return;
    }
    _currentToy = engine::Ref<CatchObjectToy>(toy);
    toy->SetToyID(toyID);
    PutToyInHand(true);
}

engine::Routine CatchToyPlayer::LoadAssetBundle(int toyID, std::function<void(std::shared_ptr<engine::TemplateAsset>)> loadNotify) {
    return LoadThroughCache(&AssetBundleUtils::LoadThrowToyCacheLoader, toyID, std::move(loadNotify));
}

engine::Routine CatchToyPlayer::LoadThroughCache(CacheLoad load, int toyID, TemplateNotify loadNotify) {
    struct Result {
        bool done = false;
        std::shared_ptr<engine::TemplateAsset> tree;
    };
    // Shared with the load callback, because SelectToy can stop this routine while the load is
    // pending and the callback would then write into a dead frame.
    auto result = std::make_shared<Result>();
    load(_toyCache, toyID, [result](std::shared_ptr<engine::TemplateAsset> tree) {
        result->tree = std::move(tree);
        result->done = true;
    });
    while (!result->done) co_await engine::NextFrame();
    if (loadNotify) loadNotify(result->tree);
}

engine::Routine CatchToyPlayer::OnInitializeToySelect() { return RunToySelect(true); }

engine::Routine CatchToyPlayer::OnToySelect() { return RunToySelect(false); }

engine::Routine CatchToyPlayer::RunToySelect(bool initial) {
    while (!_initialized) co_await engine::NextFrame();
    // The first selection gives the HUD one more frame, then takes InitializeToySelect, which
    // reports the current id without opening a choice.
    if (initial) co_await engine::NextFrame();
    if (!_toyHUD) {
        FinishCatchToy(true);
        co_return;
    }
    auto finished = std::make_shared<bool>(false);
    engine::Ref<CatchToyPlayer> self(this);
    auto select = [self](int id) {
        if (self) self->SelectToy(id);
    };
    auto done = [finished] { *finished = true; };
    if (initial) _toyHUD->InitializeToySelect(select, done);
    else _toyHUD->StartToySelect(select, done);
    // Waits for both the menu and the toy. Leaving as soon as the menu is done would let
    // OnToyThrow find no current toy while it is still loading, and send the player back to the
    // choice.
    while (!*finished || _createToyCoroutine.IsRunning()) {
        if (!initial) PostToySelect();
        co_await engine::NextFrame();
    }
    if (initial) _toyPrepared = true;
    // Only a repeated choice ends here at the time limit; after the first selection OnToyThrow
    // checks the limit itself.
    if (!initial && _timeLimit) {
        PutToyInHand(false);
        FinishCatchToy(true);
        co_return;
    }
    StartRoutine(OnToyThrow());
}

engine::Routine CatchToyPlayer::WaitWithoutToy() {
    // Clears an old request so that only a button pressed from now on counts. Leaving by button
    // passes false and lets the menu fade out; the time limit passes true and skips the fade.
    NextAction = NextActionType::None;
    while (NextAction == NextActionType::None && !_timeLimit) co_await engine::NextFrame();
    if (NextAction == NextActionType::Select) StartRoutine(OnToySelect());
    else FinishCatchToy(_timeLimit);
}

void CatchToyPlayer::SetAnimalAttentionTransform(bool toy) {
    if (!_toyManager) return;
    _toyManager->SetAttentionTransformToAnimals(toy && _currentToy ? _currentToy->transform() : nullptr);
}

// ---- readiness, charge and throw

engine::Routine CatchToyPlayer::OnToyThrow() {
    if (!_currentToy) {
        // A player who owns no toy at all stays at the top buttons (choose or leave) instead of
        // being sent into an empty list over and over.
        if (OwnsAnyThrowToy()) StartRoutine(OnToySelect());
        else StartRoutine(WaitWithoutToy());
        co_return;
    }
    PutToyInHand(false);
    co_await engine::NextFrame();
    if (_toyHUD) {
        _toyHUD->SetStandbyMode();
        _toyHUD->ChangeCameraMode(true);
    }
    // Starts as true so that a thrower without a CatchToyCamera can throw; with one, throwing
    // waits until the camera reports its arrival. The flag is shared because that report may come
    // after this routine has ended.
    auto cameraReady = std::make_shared<bool>(true);
    if (_catchToyCamera) {
        *cameraReady = false;
        _catchToyCamera->StartToyThrowCamera([cameraReady] { *cameraReady = true; });
    }
    while (_lockedThrow) co_await engine::NextFrame();
    // Cleared after the lock is gone, so a press made while throwing was locked does not start a
    // charge by itself.
    _command.ThrowStart = false;
    NextAction = NextActionType::None;

    // Finish is the preset, which covers both the quit button and the time limit, as those leave
    // the loop without setting next.
    enum class Next { Throw, Select, Finish } next = Next::Finish;
    bool attention = false;
    for (;;) {
        if (_currentToy && _currentToy->IsThrow() && *cameraReady) {
            if (!attention) {
                attention = true;
                SetAnimalAttentionTransform(true);
            }
            bool thrown = false;
            // Returns at once with false when no throw was pressed, so the loop keeps polling.
            // After a press it stays in there until release, so a charge in progress is completed
            // even if the time limit passes, and a finished throw wins over a menu button.
            co_await OnThrowPhase([&thrown](bool made) { thrown = made; });
            if (thrown) {
                next = Next::Throw;
                break;
            }
            if (_toyHUD) _toyHUD->SetStandbyMode();
        }
        if (NextAction == NextActionType::Select) {
            next = Next::Select;
            break;
        }
        if (NextAction == NextActionType::Quit || _timeLimit) break;
        PostToyThrow(*cameraReady);
        co_await engine::NextFrame();
    }
    if (_catchToyCamera) _catchToyCamera->StopToyThrowCamera();
    switch (next) {
        case Next::Select: StartRoutine(OnToySelect()); break;
        case Next::Throw: StartRoutine(OnWaitToyAnimal()); break;
        case Next::Finish: FinishCatchToy(_timeLimit); break;
    }
}

// Charges while the button is held and reports true on release. The range grows linearly with
// time: with a ThrowRange of 2 to 10 and a ThrowHoldMaxTime of 2 s, holding for 0.5 s gives 2 +
// 0.25 * 8 = 4. Holding past the maximum keeps the full range and does not throw by itself.
engine::Routine CatchToyPlayer::OnThrowPhase(std::function<void(bool)> throwNotify) {
    if (!_command.ThrowStart) {
        if (throwNotify) throwNotify(false);
        co_return;
    }
    _command.ThrowStart = false;
    if (_toyHUD) _toyHUD->SetDrawMode();
    // Tells OnChangeThrowLocation to leave the resting pose and follow the charge; it is set back
    // on release.
    _throwStandby = true;
    float held = 0.0f;
    if (_currentToy) _currentToy->SetThrowPitch(-PositiveThrowPitch);
    _throwPosiNega = true;
    co_await engine::NextFrame();
    for (;;) {
        _throwTwist = 0.0f;
        _throwRange = ThrowRange.x + (held / ThrowHoldMaxTime) * (ThrowRange.y - ThrowRange.x);
        if (!_command.ThrowHold) break;
        held = std::min(held + engine::Time::deltaTime(), ThrowHoldMaxTime);
        co_await engine::NextFrame();
    }
    if (_currentToy) _currentToy->SetThrowShift(0.0f, 0.0f);
    _throwStandby = false;
    if (throwNotify) throwNotify(true);
}

// Left open: no routine starts the swing input; it reports no throw.
engine::Routine CatchToyPlayer::SwingController(std::function<void(bool)> throwNotify) {
    if (throwNotify) throwNotify(false);
    co_return;
}

// Runs beside the other phases from StartToyPlayer on and moves the hold point every frame, ending
// when that object is gone.
engine::Routine CatchToyPlayer::OnChangeThrowLocation() {
    while (!_throwIdleLocation) co_await engine::NextFrame();
    glm::vec3 start = _throwIdleLocation->transform()->localPosition();
    float blend = 0.0f, shownRange = 0.0f, shownTwist = 0.0f;
    bool charging = _throwStandby;
    for (;;) {
        co_await engine::NextFrame();
        if (!_throwIdleLocation) co_return;
        engine::Transform* hold = _throwIdleLocation->transform();
        const float dt = engine::Time::deltaTime();
        // On each change between resting and charging, the blend restarts from where the point is
        // now, so it does not jump. At 4 per second the blend takes a quarter of a second.
        if (_throwStandby != charging) {
            start = hold->localPosition();
            blend = 0.0f;
            shownRange = 0.0f;
            charging = _throwStandby;
        }
        glm::vec3 target = ThrowHoldPosition;
        if (charging) {
            // The shown range chases the real one at 30 per second and is turned into a share of
            // the maximum. With a maximum of 10 and a shown range of 4, the point lies 0.4 of the
            // way from StandbyPosition to the charged position. A maximum of zero gives 0 and
            // avoids the division.
            shownRange = MoveTowards(shownRange, _throwRange, 30.0f * dt);
            const float t = ThrowRange.y != 0.0f ? std::clamp(shownRange / ThrowRange.y, 0.0f, 1.0f) : 0.0f;
            target = glm::mix(StandbyPosition, _throwPosiNega ? PositivePosition : NegativePosition, t);
        }
        if (blend < 1.0f) {
            blend = std::min(blend + 4.0f * dt, 1.0f);
            hold->localPosition(glm::mix(start, target, blend));
        } else {
            hold->localPosition(target);
        }
        // The twist snaps towards zero in steps of 5 degrees, so 13 becomes 10 and -13 becomes
        // -10; the shown angle then turns there at up to 360 degrees per second.
        const float twistTarget = charging ? std::trunc(_throwTwist / 5.0f) * 5.0f : 0.0f;
        shownTwist = MoveTowards(shownTwist, twistTarget, 360.0f * dt);
        hold->localRotation(engine::Euler({0.0f, shownTwist, 0.0f}));
    }
}

// ---- waiting for the pets

void CatchToyPlayer::SwitchCamera() {
    // The old state decides everything: if the toy view was on, the camera goes back and the menu
    // gets the fixed mode, else the camera focuses on the toy and the menu gets the pet mode.
    const bool before = ToyCamera();
    if (_catchToyCamera && _currentToy) {
        if (before) _catchToyCamera->ReverseCamera();
        else _catchToyCamera->StartFocusToyCamera(_currentToy->gameObject());
    }
    if (_toyHUD) _toyHUD->ChangeCameraMode(before);
    ToyCamera(!before);
}

engine::Routine CatchToyPlayer::OnWaitToyAnimal() {
    if (!_toyManager) {
        StartRoutine(OnToyThrow());
        co_return;
    }
    // What the pets' callbacks report; shared, since a pet may call after this routine is gone.
    struct Wait {
        engine::Ref<engine::GameObject> returned;
        bool waiting = true;
        bool relottery = false;
    };
    auto wait = std::make_shared<Wait>();
    CatchToyAnimal::PetNotify returnStart = [](engine::GameObject*) {};
    // A pet that asks for another draw keeps the wait alive; any other report ends it, with that
    // pet as the one bringing the toy.
    CatchToyAnimal::ReturnFinishNotify finished = [wait](engine::GameObject* pet, bool relottery) {
        wait->returned = engine::Ref<engine::GameObject>(pet);
        if (relottery) wait->relottery = true;
        else wait->waiting = false;
    };
    float collectTimer = CollectTime, focusTimer = FocusWaitTargetTime;
    bool firstCatchable = true, relaid = false, rewarded = false, guideShown = false, picked = false;
    engine::Ref<CatchObjectToy> toy = _currentToy;

    engine::Ref<CatchToyAnimal> chosen(_toyManager->ThrowToy(toy.get(), _throwRange, returnStart, finished));
    engine::Transform* camera = MainCamera();
    // The player's viewpoint at the moment of the throw. The position stays fixed for this throw,
    // while the rotation is renewed once the camera starts following the toy's direction.
    const glm::vec3 posePosition = camera ? camera->position() : glm::vec3(0.0f);
    glm::quat poseRotation = camera ? camera->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    _toyManager->SetBasePositionToAnimals(posePosition, poseRotation, chosen.get());
    if (_toyHUD) _toyHUD->SetThrowMode();
    if (_command.OnPickStart) _command.OnPickStart();

    while (wait->waiting && toy && _toyManager) {
        if (wait->relottery) {
            // Cleared before the new draw, because that draw hands out the same callback and a
            // fresh request must not be wiped afterwards. The pet that gave up is passed along to
            // the draw.
            wait->relottery = false;
            CatchToyAnimal* last = EnjoyToyManager::ToyMove(wait->returned.get());
            chosen = engine::Ref<CatchToyAnimal>(_toyManager->LotteryDecideAnimal(toy.get(), last, returnStart, finished));
            _toyManager->SetBasePositionToAnimals(posePosition, poseRotation, chosen.get());
            wait->returned = nullptr;
        }
        focusTimer -= engine::Time::deltaTime();
        if (focusTimer <= 0.0f && _catchToyCamera)
            poseRotation = _catchToyCamera->FocusThrowDirectionForTarget(toy->gameObject(), !ToyCamera());
        if (toy->IsCanCatch()) {
            if (firstCatchable) {
                firstCatchable = false;
                if (ToyCamera()) {
                    // The toy view may have been switched on before the toy could be caught.
                    // Dropping the flag and queuing a change makes SwitchCamera read false just
                    // below, start the focus camera and set the flag to true again; with the flag
                    // left on it would reverse the camera instead.
                    ToyCamera(false);
                    _command.CameraChange = true;
                }
            }
            if (_command.CameraChange) {
                _command.CameraChange = false;
                SwitchCamera();
            }
        }
        if (toy->IsCatched()) {
            if (_toyHUD) _toyHUD->ShowPickupGuide(false);
            if (!relaid) {
                relaid = true;
                // Done once per throw, at the first catch, so the pets get the rotation that the
                // focus camera has reached by then.
                _toyManager->SetBasePositionToAnimals(posePosition, poseRotation, chosen.get());
            }
        } else {
            // Counts only while nobody holds the toy, and the pick-up request is honoured only
            // after the guide has appeared. A catch hides the guide, and guideShown keeps it from
            // appearing a second time in this throw.
            collectTimer -= engine::Time::deltaTime();
            if (collectTimer <= 0.0f && !guideShown) {
                guideShown = true;
                if (_toyHUD) _toyHUD->ShowPickupGuide(true);
            }
            if (guideShown && _command.ForciblyPick) {
                _command.ForciblyPick = false;
                picked = true;
                break;
            }
        }
        // A struck toy is rewarded once, although IsPunched may stay true over many frames.
        if (!rewarded && chosen && chosen->IsPunched()) {
            rewarded = true;
            engine::Log::Info("throw toy: struck away by the chosen pet");
            _toyManager->GiveRewards(toy.get(), _throwPosiNega, false, chosen.get());
        }
        co_await engine::NextFrame();
    }
    if (_command.OnPickEnd) _command.OnPickEnd();
    if (_catchToyCamera) _catchToyCamera->ReverseCamera();
    if (_toyHUD) _toyHUD->ChangeCameraMode(true);

    // A pick-up by the player overrides any pet that reported; without a pet the toy goes straight
    // back to the hand and wears down, with no stroking.
    CatchToyAnimal* pet = picked ? nullptr : EnjoyToyManager::ToyMove(wait->returned.get());
    if (!pet) {
        // The player picks the toy up.
        if (_currentToy && HoldPoint()) _currentToy->transform()->position(HoldPoint()->position() + glm::vec3(0.0f, 1.0f, 0.0f));
        PutToyInHand(false);
        bool broken = false;
        co_await DecreaseToyDurable([&broken](bool b) { broken = b; });
        co_await AfterWear(broken, true);
        co_return;
    }
    engine::Ref<CatchToyAnimal> receiver(pet);
    pet->SetAttentionTransform(HoldPoint());
    if (_catchToyCamera) {
        auto received = std::make_shared<bool>(false);
        _catchToyCamera->StartReceiveToyCamera(pet->transform(), [received] { *received = true; });
        while (!*received) co_await engine::NextFrame();
    }
    if (_toyHUD) _toyHUD->SetReceiveMode();
    bool stroked = false;
    co_await OnSimpleStroke(pet, true, [&stroked](bool s) { stroked = s; });
    if (_command.OnReceiveEnd) _command.OnReceiveEnd();
    if (_toyManager) _toyManager->GiveRewards(_currentToy.get(), _throwPosiNega, stroked, receiver.get());
    if (receiver) {
        // The pet lets go before PutToyInHand claims the toy, so the two holders do not overlap.
        receiver->DoReleaseObject();
        receiver->SetAttentionTransform(nullptr);
    }
    PutToyInHand(false);
    if (_catchToyCamera) _catchToyCamera->StartReverseToyCamera();
    if (_toyManager) _toyManager->IncreaseGratificationPoint(_currentToy.get());
    bool broken = false;
    co_await DecreaseToyDurable([&broken](bool b) { broken = b; });
    // Passes false because OnReceiveEnd has already run after the stroke; the pick-up path passes
    // true, since nothing has called it there.
    co_await AfterWear(broken, false);
}

// What follows the wear of a throw: the end at the time limit, the choice after a break, else
// the next throw (after the pick-up, with the menu back at the throw buttons).
engine::Routine CatchToyPlayer::AfterWear(bool broken, bool receiveEnd) {
    // Tested before the break, so a toy that breaks on the last throw ends the game instead of
    // opening a choice.
    if (_timeLimit) {
        FinishCatchToy(true);
        co_return;
    }
    if (broken) {
        StartRoutine(OnToySelect());
        co_return;
    }
    if (receiveEnd && _command.OnReceiveEnd) _command.OnReceiveEnd();
    StartRoutine(OnToyThrow());
}

// Waits for a stroke or a take. Taking, or the time limit, ends it only before the first stroke;
// after that it runs until the hand has made StrokeContinueCnt full sweeps. With a count of 3, the
// callback returns true twice, then sets finished and returns false, which also ends the hand's
// routine. The result is true only for a completed stroke.
engine::Routine CatchToyPlayer::OnSimpleStroke(CatchToyAnimal* animal, bool isStroke, std::function<void(bool)> finishNotify) {
    engine::Ref<CatchToyAnimal> pet(animal);
    auto count = std::make_shared<int>(0);
    auto finished = std::make_shared<bool>(false);
    bool started = false;
    // Presses left from the wait would otherwise start or skip the stroking at once.
    _command.Stroke = false;
    _command.Take = false;
    if (!_timeLimit && _command.OnStrokeStart) _command.OnStrokeStart(isStroke);
    const int needed = StrokeContinueCnt;
    while (!*finished) {
        if (!started && (_command.Take || _timeLimit)) {
            _command.Take = false;
            break;
        }
        if (isStroke && _toyHand && _command.Stroke) {
            _command.Stroke = false;
            _toyHand->VisibleHand(pet ? pet->GetStrokeTransform() : nullptr);
            // Further stroke input only refreshes the hand's center; starting OnStroke again would
            // restart the sweep in progress.
            if (!started) {
                started = true;
                _toyHand->OnStroke([count, finished, needed] {
                    ++*count;
                    if (*count < needed) return true;
                    *finished = true;
                    return false;
                });
            }
        }
        co_await engine::NextFrame();
    }
    if (_toyHand) _toyHand->VisibleHand(nullptr);
    if (finishNotify) finishNotify(*finished);
}

// ---- wear and end

engine::Routine CatchToyPlayer::DecreaseToyDurable(std::function<void(bool)> finishNotify) {
    const int id = _currentToy ? _currentToy->ToyID() : 0;
    auto row = Master::ThrowToy::GetParam(id);
    // A missing master row counts as a durability of 0. The menu is refreshed after this call, so
    // that it can show the new wear.
    const ToyWear wear = WearToy(UserData::GetThrowToyDataList(), id, row ? row->_.durable : 0, UserData::SetThrowToyData);
    const bool broken = wear.broken, empty = wear.empty;
    if (_toyHUD) _toyHUD->UpdateDurable();
    if (broken) {
        if (_command.OnToyBreak) _command.OnToyBreak();
        co_await engine::NextFrame();
        if (_toyHUD) {
            // The result is held back until the dialog has closed, so AfterWear does not open the
            // toy choice on top of it.
            auto closed = std::make_shared<bool>(false);
            _toyHUD->StartBreakToyDialog(empty, [closed] { *closed = true; });
            while (!*closed) co_await engine::NextFrame();
        }
    }
    if (finishNotify) finishNotify(broken);
}

void CatchToyPlayer::Finish() {
    _toyCache.Terminate();
    // The callback is moved out and cleared before it runs, so a second Finish does not repeat it,
    // and a new game started from inside it keeps the callback it sets.
    auto notify = std::move(_finishNotify);
    _finishNotify = nullptr;
    if (notify) notify();
}

void CatchToyPlayer::FinishCatchToy(bool timelimit) {
    if (timelimit || !_toyHUD) return Finish();
    // The HUD may answer much later, so the callback checks through a Ref that the thrower still
    // exists.
    engine::Ref<CatchToyPlayer> self(this);
    _toyHUD->FinishCatchToyHUD([self](bool finished) {
        if (!self) return;
        if (finished) self->Finish();
        else self->StartRoutine(self->OnToyThrow());
    });
}

void CatchToyPlayer::CallTimeLimit() {
    // Ends an open toy choice, whose routine then sees the flag. A toy already in flight is still
    // waited for, and the game ends in AfterWear once its wear is settled.
    if (_toyHUD) _toyHUD->CancelToySelect();
    _timeLimit = true;
}

// ---- registration

void CatchToyPlayer::RegisterType() {
    using P = CatchToyPlayer;
    engine::ComponentRegistry::Register<P>("CatchToyPlayer")
        .Field("ThrowHoldPosition", &P::ThrowHoldPosition)
        .Field("StandbyPosition", &P::StandbyPosition)
        .Field("PositivePosition", &P::PositivePosition)
        .Field("NegativePosition", &P::NegativePosition)
        .Field("ThrowRange", &P::ThrowRange)
        .Field("ThrowHoldMaxTime", &P::ThrowHoldMaxTime)
        .Field("PositiveThrowPitch", &P::PositiveThrowPitch)
        .Field("NegativeThrowPitch", &P::NegativeThrowPitch)
        .Field("IsButtonReleaseCancel", &P::IsButtonReleaseCancel)
        .Field("ThrowAnglulerSpeed", &P::ThrowAnglulerSpeed)
        .Field("ThrowAnglulerTime", &P::ThrowAnglulerTime)
        .Field("ThrowAnglulerLimit", &P::ThrowAnglulerLimit)
        .Field("LeftTwist", &P::LeftTwist)
        .Field("RightTwist", &P::RightTwist)
        .Field("SlideShift", &P::SlideShift)
        .Field("StrokeContinueCnt", &P::StrokeContinueCnt)
        .Field("CollectTime", &P::CollectTime)
        .Field("FocusWaitTargetTime", &P::FocusWaitTargetTime);
    // StrokeValue is half the swing in degrees; as the hand turns at a fixed speed, a larger value
    // also makes each counted sweep last longer.
    engine::ComponentRegistry::Register<CatchToyHand>("CatchToyHand")
        .Field("Hand", &CatchToyHand::Hand)
        .Field("StrokeValue", &CatchToyHand::StrokeValue);
}

}  // namespace Morvane
