/*
 * Runs one touch or brushing session with a pet, from its walk to the camera until its mind is
 * given back. StartCommunication stores the pet and callback, SetupRoutine hands the pet to the
 * helper parts, and OnCommunicationCoroutine then leads the session to its end. Gauge changes and
 * buttons mostly do not act on the pet themselves: they set flags and the communication point,
 * which the main loop reads between its awaited steps. The first run ends when that point is
 * exactly zero, other runs after the back button. The finish callback is emptied before it is
 * called.
 */
#include "care/TouchCommunication.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "care/touch/TouchCommunicationAttachment.h"
#include "care/touch/TouchCommunicationCamera.h"
#include "care/touch/TouchCommunicationCollision.h"
#include "care/touch/TouchCommunicationEffects.h"
#include "care/touch/TouchCommunicationHands.h"
#include "care/touch/TouchCommunicationHumor.h"
#include "care/touch/TouchCommunicationPicking.h"
#include "care/touch/TouchCommunicationReaction.h"
#include "care/touch/TouchCommunicationSound.h"
#include "care/touch/TouchPetController.h"
#include "content/GameTypes.h"
#include "content/text/TextData.h"
#include "core/EventNotifier.h"
#include "core/analytics/AnalyticsUtility.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "kennel/KennelTouch.h"
#include "pet/body/AnimalController.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/mind/AnimalThinkBase.h"
#include "progress/tutorial/Tutorial.h"
#include "progress/tutorial/TutorialMessage.h"
#include "save/UserData.h"
#include "ui/menu/PetInfo.h"

namespace Morvane {

void TouchCommunication::Start() {
    _collision = gameObject()->GetComponentInChildren<TouchCommunicationCollision>(true);
    _colliderUpdater = gameObject()->GetComponentInChildren<TouchCommunicationColliderUpdater>(true);
    _hands = gameObject()->GetComponentInChildren<TouchCommunicationHands>(true);
    _picking = gameObject()->GetComponentInChildren<TouchCommunicationPicking>(true);
    _communicationCamera = gameObject()->GetComponentInChildren<TouchCommunicationCamera>(true);
    _communicationHumor = gameObject()->GetComponentInChildren<TouchCommunicationHumor>(true);
    _effects = gameObject()->GetComponentInChildren<TouchCommunicationEffects>(true);
    _hud = gameObject()->GetComponentInChildren<TouchCommunicationHUD>(true);
    _vibration = gameObject()->GetComponentInChildren<TouchCommunicationVibration>(true);
    _sound = gameObject()->GetComponentInChildren<TouchCommunicationSound>(true);
    _reactions.clear();
    for (auto* reaction : gameObject()->GetComponentsInChildren<TouchCommunicationReaction>(true))
        _reactions.emplace_back(reaction);
    // Set last, because SetupRoutine waits for it. StartCommunication may therefore come before
    // Start, and the parts are still found before the pet is handed to them.
    _initialized = true;
}

// Null while there is no HUD, so callers test the result before using it.
TouchPetController* TouchCommunication::PetController() const {
    TouchCommunicationHUD* hud = _hud.get();
    return hud ? hud->TouchController() : nullptr;
}

void TouchCommunication::StartCommunication(engine::GameObject* targetAnimal,
                                            std::shared_ptr<engine::TemplateAsset> collisionAnimal,
                                            AnimalDataAccessorPtr accessor, std::function<void()> finish,
                                            bool inFirst) {
    _dataAccessor = std::move(accessor);
    _finishNotify = std::move(finish);
    _isPlayingFirst = inFirst;
    if (targetAnimal == nullptr) {
        // Without a pet the session is over at once, and the caller still gets its callback. The
        // exchange empties the member first, so the callback can start another session without
        // losing that session's own callback.
        if (auto notify = std::exchange(_finishNotify, nullptr)) notify();
        return;
    }
    // A pet that is already fully clean when brushing starts may earn rewards from the first
    // stroke. OnChangeHumor otherwise refuses them from NEAR_FULL_CLEAN upwards. The brush mode
    // must be set before this call for the check to apply.
    if (_isBrush && _dataAccessor && std::fabs(_dataAccessor->Data().clean - 1.0f) < 1e-6f) _isAfterBrushing = true;
    SetCommunicationTarget(targetAnimal, std::move(collisionAnimal));
}

void TouchCommunication::SetCommunicationTarget(engine::GameObject* targetAnimal,
                                                std::shared_ptr<engine::TemplateAsset> collisionAnimal) {
    _targetAnimal = targetAnimal;
    _collisionAnimal = std::move(collisionAnimal);
    // A setup still waiting for an earlier pet is dropped. The earlier main routine is stopped
    // only later, in SetupRoutine, just before the new one starts.
    StopRoutine(_setupRoutine);
    _setupRoutine = StartRoutine(SetupRoutine());
}

// The humor and hands parts are told of the mode too, so change it through here and not by writing
// _isBrush. Before Start has found the parts only the flag changes, and SetupRoutine calls this
// again to pass it on.
void TouchCommunication::SetBrushing(bool brush) {
    _isBrush = brush;
    if (_communicationHumor) _communicationHumor->SetBrush(brush);
    if (_hands) _hands->SetBrush(brush);
}

engine::Routine TouchCommunication::SetupRoutine() {
    while (!_initialized) co_await engine::NextFrame();
    engine::GameObject* pet = _targetAnimal.get();
    if (pet == nullptr) co_return;
    // The pet's own mind must not steer it during the session. FinishCommunicationTarget attaches
    // it again, so a path that ends the session has to go through there.
    AnimalThinkBase::DetachThink(pet);
    if (_communicationCamera) _communicationCamera->SetCommunicationTarget(pet);
    if (_effects) _effects->SetCommunicationTarget(pet);
    if (_collision) _collision->SetCommunicationTarget(pet);
    if (_communicationHumor) _communicationHumor->SetCommunicationTarget(pet);
    if (_hands) _hands->SetCommunicationTarget(pet);
    if (_colliderUpdater) _colliderUpdater->SetCommunicationTarget(pet, _collisionAnimal);
    if (_picking) _picking->SetCommunicationTarget(pet);
    if (_hud) _hud->SetCommunicationTarget(pet, _dataAccessor);
    if (_sound) _sound->SetCommunicationTarget(pet);
    SetBrushing(_isBrush);
    StopRoutine(_mainRoutine);
    _mainRoutine = StartRoutine(OnCommunicationCoroutine());
}

engine::Routine TouchCommunication::OnCommunicationCoroutine() {
    // Without settings or a pet record the point is -1. DecreaseCommunicationPoint leaves values
    // at or below zero alone, so it stays -1 and does not look like the exact zero that ends a
    // first run.
    _communicationPoint = RequestSettings && _dataAccessor
                              ? RequestSettings->GetRequestInitialize(_dataAccessor->Data().touchLv,
                                                                      static_cast<int>(_dataAccessor->Data().mood))
                              : -1.0f;
    SetCommunicationContinuationCount(0);
    // Cleared before the approach and not after it, so a back press while the pet is still walking
    // is kept and ends the loop soon after it starts.
    _endTouchCommunication = false;

    co_await WaitApproach();
    co_await ChangeStance(_currentStance, true);
    if (const TutorialType tutorial = _isBrush ? TutorialType::Brushing : TutorialType::Touch;
        UserData::PlayTutorial(tutorial)) {
        // The flag is shared with the callback, so it still exists if this routine is stopped
        // before the tutorial reports its end. The other waits on a callback below use the same
        // pattern.
        auto done = std::make_shared<bool>(false);
        Tutorial::Play(tutorial, [done] { *done = true; }, {}, "Button_Minus_HowToPlay");
        while (!*done) co_await engine::NextFrame();
    }
    if (_hud) {
        engine::Transform *left = nullptr, *right = nullptr;
        if (_hands) _hands->GetHandTransform(left, right);
        _hud->OpenHUD(left ? left->gameObject() : nullptr, right ? right->gameObject() : nullptr, true);
        _hud->SetVisibleExchangeButton(true);
    }

    _gyroRoutine = StartRoutine(UpdateGyroCoroutine());
    _controllerRoutine = StartRoutine(UpdateControllerCoroutine());
    _touchRoutine = StartRoutine(UpdatePointerTouchCoroutine());
    float stanceTimer = StanceTimeInterval;
    _humorTotal = 0.0f;
    _humorInterval = 0.0f;
    _shouted = false;
    // OnChangeHumor ignores gauge changes until this is set, and again once it is cleared after
    // the loop.
    _isPlaying = true;
    _isFirstReward = 0;
    // The loop runs for at least a tenth of a second outside the first run, even if back was
    // pressed during the approach.
    float closingDeadline = engine::Time::time() + 0.1f;
    if (TouchCommunicationHumor* humor = _communicationHumor.get()) {
        humor->RegisterChangeHumorNotify(kName, [this](float amount, float total) { OnChangeHumor(amount, total); });
        if (_dataAccessor) {
            const AnimalSaveData& data = _dataAccessor->Data();
            // Favorite and hated spots come from the pet's record, so a kennel candidate, which
            // has none, gets none registered here.
            humor->RegisterFavoriteNode(data.favoriteTouchNode, data.favoriteBrushingNode);
            humor->RegisterHateNode(data.hateTouchNode, data.hateBrushingNode);
        }
    }

    for (;;) {
        // The value goes from 0 (no reward yet) to 1 (message due) to 2 (message shown).
        // OnChangeHumor moves it on only from 0, so the message comes once in a session.
        if (_isFirstReward == 1) {
            _pauseTouch = true;
            auto done = std::make_shared<bool>(false);
            TouchGameTutorial::PlayFirstReward([done] { *done = true; }, _dataAccessor.get());
            while (!*done) co_await engine::NextFrame();
            _pauseTouch = false;
            _isFirstReward = 2;
        }
        // STANCE_NUM stands for no change. It is set afresh on each pass, so a draw counts only
        // for the pass that made it.
        int nextStance = static_cast<int>(StancePattern::STANCE_NUM);
        bool noise = false;
        if (_isCleanAction) {
            co_await CleanAction();
            // Reaching full clean ends in a shout. CleanAction comes first because CallShouted
            // acts only on a pet that stands, sits or lies.
            _shouted = true;
        }
        if (_shouted) {
            co_await CallShouted();
            _shouted = false;
        }
        stanceTimer -= engine::Time::deltaTime();
        // While a noise animation plays the timer runs on below zero, and the draw is made on the
        // first pass after it ends. The awaited steps above take only one frame's time off the
        // timer, however long they last.
        if (stanceTimer <= 0.0f && !_isNoiseAnimation) {
            LotteryStance(nextStance, noise);
            _humorInterval = 0.0f;
            stanceTimer = StanceTimeInterval;
        }
        // The setting is a rate per second: at 0.5 and a frame of 0.02 seconds the point drops by
        // 0.01.
        if (RequestSettings) DecreaseCommunicationPoint(RequestSettings->TimeCourseDecrease * engine::Time::deltaTime());
        if (nextStance != static_cast<int>(StancePattern::STANCE_NUM)) {
            // A stance change is awaited and holds the loop, while a noise animation is started
            // beside it and the loop goes on. The camera settings are refreshed only on passes
            // with neither, so they do not compete with the movement.
            co_await ChangeStance(static_cast<StancePattern>(nextStance), false);
            // Drops a shout asked for by a stroke during the change, and the strokes made
            // meanwhile do not count towards the next draw.
            _shouted = false;
            _humorInterval = 0.0f;
        } else if (noise) {
            StartRoutine(OnNoiseAnimation());
        } else if (_communicationCamera) {
            _communicationCamera->SetCameraSettings(_currentStance);
        }
        co_await engine::NextFrame();
        // The exact comparison works because the first run's point is assigned 0.0f by
        // IncreaseCommunicationContinuationCount and not worn down to it. In other runs a point of
        // zero does not end the session.
        if (_isPlayingFirst ? _communicationPoint == 0.0f
                            : _endTouchCommunication && engine::Time::time() > closingDeadline)
            break;
    }

    _closeHUD = false;
    // The wait for the HUD's closing event is limited by CLOSE_WAIT, so the session finishes even
    // if the event does not come.
    const float deadline = engine::Time::time() + CLOSE_WAIT;
    const auto listener = EventNotifier::WeakDelegate::Bind(this, &TouchCommunication::OnOutTouchPetHUD);
    EventNotifier::AddListener(EventNotifier::Type::UI_OnOutTouchPetHUD, listener);
    StopInput();
    _isPlaying = false;
    while (_isNoiseAnimation) co_await engine::NextFrame();
    // Comes after the wait for the noise animation, so that two routines do not pose the pet at
    // the same time.
    co_await ToIdleStance();
    if (_isPlayingFirst) {
        auto done = std::make_shared<bool>(false);
        TouchGameTutorial::PlayTouchClear([done] { *done = true; }, _dataAccessor.get());
        while (!*done) co_await engine::NextFrame();
    }
    // The pet gets its mind back before the wait for the HUD, so it is not held still while the
    // screen closes.
    FinishCommunicationTarget();
    while (!_closeHUD && engine::Time::time() < deadline) co_await engine::NextFrame();
    EventNotifier::RemoveListener(EventNotifier::Type::UI_OnOutTouchPetHUD, listener);
    ChangeAnimalAcceosriesDisp(true);
    // Last step of the session: the listener is removed and the accessories are shown again before
    // the caller hears of the end and may start something new.
    if (auto notify = std::exchange(_finishNotify, nullptr)) notify();
}

// The pet walks up to the camera and is then held by the touch animation move.
engine::Routine TouchCommunication::WaitApproach() {
    engine::GameObject* pet = _targetAnimal.get();
    if (pet == nullptr) co_return;
    bool hind = false;
    // GetApproachParameter returns the walking speed and also sets hind, which picks the starting
    // stance below. Without a table or record the speed is 0 and the pet ends in the standing
    // stance.
    const float mps = ApproachTable && _dataAccessor
                          ? ApproachTable->GetApproachParameter(_dataAccessor->Data().touchLv,
                                                                static_cast<int>(_dataAccessor->Data().mood), hind)
                          : 0.0f;
    _currentStance = hind ? StancePattern::STANCE_HIND : StancePattern::STANCE_STAND;

    // Each renderer's own setting is kept beside it and put back after the approach. They are held
    // as references and tested there, because a renderer may be gone after the waits.
    std::vector<std::pair<engine::Ref<engine::SkinnedMeshRenderer>, bool>> renderers;
    for (auto* renderer : pet->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        renderers.emplace_back(renderer, renderer->updateWhenOffscreen);
        renderer->updateWhenOffscreen = true;
    }
    glm::vec3 target = engine::Camera::main() ? engine::Camera::main()->transform()->position() : glm::vec3(0.0f);
    float range = 0.5f;
    if (TouchCommunicationCamera* camera = _communicationCamera.get()) {
        range = camera->GetCameraRelativeRange(_currentStance);
        camera->SetCameraActivate(false, false);
        target = camera->StartApproachCamera(_currentStance, range);
    }

    AnimalMoveManager* manager = AnimalMoveManager::GetMoveManager(pet);
    if (manager) {
        // The move arrives through a callback, possibly some frames later, so the routine polls a
        // shared slot. The waits also stop when the pet or the move goes away, so a removed pet
        // does not hang the session.
        auto approach = std::make_shared<engine::Ref<TouchCommunicationApproach>>();
        manager->ChangeAnimalMove<TouchCommunicationApproach>([approach](TouchCommunicationApproach* move) { *approach = move; });
        while (!*approach && _targetAnimal) co_await engine::NextFrame();
        auto arrived = std::make_shared<bool>(false);
        if (*approach) (*approach)->StartApproach(target, hind, mps, range, [arrived] { *arrived = true; });
        while (!*arrived && *approach) co_await engine::NextFrame();
        auto anime = std::make_shared<engine::Ref<TouchCommunicationAnime>>();
        manager->ChangeAnimalMove<TouchCommunicationAnime>([anime](TouchCommunicationAnime* move) { *anime = move; });
        while (_targetAnimal && !(*anime && (*anime)->GetAnimationAttachment())) co_await engine::NextFrame();
        // The attachment is taken only once the new move has made it. The reactions receive it
        // below, and CallShouted uses it later.
        if (*anime) _communicationAttachment = (*anime)->GetAnimationAttachment();
    }

    for (auto& [renderer, offscreen] : renderers)
        if (renderer) renderer->updateWhenOffscreen = offscreen;
    for (auto& reaction : _reactions)
        if (reaction) reaction->SetTouchCommunicationAnime(_communicationAttachment.get());
    // Accessories are hidden for brushing and shown for stroking. The end of the main routine
    // shows them again in both cases.
    ChangeAnimalAcceosriesDisp(!_isBrush);
    CameraActivate(true, true);
}

// The stance draw: the touched table once the pet was stroked enough since the last draw.
void TouchCommunication::LotteryStance(int& nextStance, bool& noise) {
    // A pet without a record is drawn as character 0 at level 0. The clamps keep both values
    // inside the table arrays, so a touchLv of 7 uses the table of level 4.
    const AnimalSaveData* data = _dataAccessor ? &_dataAccessor->Data() : nullptr;
    const int character = data ? std::clamp(static_cast<int>(data->character), 0, 2) : 0;
    const bool touched = _humorInterval >= StanceChangePoint;
    const int level = data ? std::clamp(data->touchLv, 0, 4) : 0;
    const TouchCommunicationStanceTable* table = touched ? TouchRateTable[level].get() : UntouchRateTable.get();
    const TouchCommunicationStanceTable* scale = TouchCharacterScaleTable[character].get();
    if (table == nullptr || scale == nullptr) return;
    // A result of STANCE_NUM asks for a noise animation, a negative one for nothing, and the rest
    // are stances. The last argument is true only for a pet that has a record and is not a cat.
    const int result = table->LotteryNextStance(static_cast<int>(_currentStance), *scale,
                                                data != nullptr && data->animal != Animal::Cat);
    if (result == static_cast<int>(StancePattern::STANCE_NUM)) {
        noise = true;
    } else if (result >= 0) {
        nextStance = result;
        // A neglected pet that goes back to standing ends the streak. The reward steps start again
        // from the first, and so does the first run's tally: two rewards already earned no longer
        // count.
        if (!touched && result == static_cast<int>(StancePattern::STANCE_STAND) &&
            _currentStance != StancePattern::STANCE_STAND)
            SetCommunicationContinuationCount(0);
    }
}

// Brings the pet into a stance from which it can shout. Standing, sitting and lying are kept and
// only the camera is reset, while other stances change to standing. The request flag is cleared
// first, so one raised during the waits is not lost.
engine::Routine TouchCommunication::CleanAction() {
    _isCleanAction = false;
    TouchCommunicationCamera* camera = _communicationCamera.get();
    if (camera) camera->ResetRotationHorizontal();
    while (_isNoiseAnimation) co_await engine::NextFrame();
    if (_currentStance == StancePattern::STANCE_STAND || _currentStance == StancePattern::STANCE_SIT ||
        _currentStance == StancePattern::STANCE_LIE) {
        if (camera) {
            camera->StartResetCameraSettings();
            while (_communicationCamera && _communicationCamera->IsChangingCamera()) co_await engine::NextFrame();
        }
    } else {
        co_await ChangeStance(StancePattern::STANCE_STAND, false);
    }
}

engine::Routine TouchCommunication::CallShouted() {
    TouchCommunicationAttachment* attachment = _communicationAttachment.get();
    // The main loop clears _shouted after this call, so a shout that cannot play now is dropped
    // and not saved for later.
    if (attachment == nullptr || _isNoiseAnimation) co_return;
    if (_currentStance != StancePattern::STANCE_STAND && _currentStance != StancePattern::STANCE_SIT &&
        _currentStance != StancePattern::STANCE_LIE)
        co_return;
    CameraActivate(false, false);
    auto done = std::make_shared<bool>(false);
    attachment->OnShout([done] { *done = true; });
    while (!*done && _communicationAttachment) co_await engine::NextFrame();
    // The gauge is reset after the shout and before the camera is active again, so stroking goes
    // on from fresh humor data.
    if (_communicationHumor) _communicationHumor->ResetHumorData(true);
    CameraActivate(true, true);
}

// Stops the three input routines that the main routine started. A running noise animation is not
// among them and is waited for separately.
void TouchCommunication::StopInput() {
    StopRoutine(_gyroRoutine);
    StopRoutine(_controllerRoutine);
    StopRoutine(_touchRoutine);
}

// Lets a pet that is fully clean earn brushing rewards again after a pause, through the flag that
// OnChangeHumor tests.
engine::Routine TouchCommunication::BrushingAfter() {
    co_await engine::WaitSeconds(BRUSHING_AFTER_WAIT);
    _isAfterBrushing = true;
}

// Applies the current mode again to hands, humor, accessories and guide text; it does not switch
// between hand and brush. In the first run it does nothing while brushing, and otherwise presses
// are ignored while touching is paused.
void TouchCommunication::OnApproachButton() {
    if (_isPlayingFirst) {
        if (_isBrush) return;
        SetBrushing(false);
        ChangeAnimalAcceosriesDisp(true);
        ShowOperationGuide();
        return;
    }
    if (_pauseTouch) return;
    SetBrushing(_isBrush);
    ChangeAnimalAcceosriesDisp(!_isBrush);
    ShowOperationGuide();
}

void TouchCommunication::ShowOperationGuide() {
    if (TouchPetController* controller = PetController())
        controller->SetOperationGuide(TextData::GetText(_isBrush ? "TouchPetGuide_Brush" : "TouchPetGuide_Hand"));
}

// Ignored in the first run: it ends by itself after its rewards.
// A second request (the kennel's back key beside the overlay's) changes nothing.
void TouchCommunication::OnBackButton() {
    if (_isPlayingFirst || _endTouchCommunication) return;
    // Only a request: the main loop sees it after the step it is awaiting, so a stance change is
    // finished first. The controls, HUD, hands and picking are closed right away, so the player
    // sees an answer at once.
    _endTouchCommunication = true;
    if (TouchPetController* controller = PetController()) controller->FadeOutControls();
    if (_hud) _hud->CloseHUD();
    if (_hands) _hands->OnNone();
    if (_picking) _picking->EndPicking();
}

void TouchCommunication::ChangeAnimalAcceosriesDisp(bool disp) {
    if (!_targetAnimal) return;
    if (auto* controller = _targetAnimal->GetComponent<AnimalController>()) controller->SetAllAcceosriesDisp(disp);
}

// Undoes SetupRoutine: the mind goes back to the pet and the parts let go of it. _targetAnimal
// itself is kept, because the main routine still needs it afterwards to show the accessories. A
// part added to SetupRoutine should be released here too.
void TouchCommunication::FinishCommunicationTarget() {
    if (_targetAnimal) AnimalThinkBase::AttachThink(_targetAnimal.get(), _dataAccessor, false);
    if (_vibration) _vibration->StopVibration();
    if (_communicationCamera) _communicationCamera->SetCommunicationTarget(nullptr);
    if (_effects) _effects->SetCommunicationTarget(nullptr);
    if (_collision) _collision->SetCommunicationTarget(nullptr);
    if (_communicationHumor) _communicationHumor->SetCommunicationTarget(nullptr);
    if (_picking) _picking->SetCommunicationTarget(nullptr);
    if (_sound) _sound->SetCommunicationTarget(nullptr);
    if (_colliderUpdater) _colliderUpdater->SetCommunicationTarget(nullptr, nullptr);
    if (_hud) _hud->SetCommunicationTarget(nullptr, nullptr);
    if (_hands) _hands->OnNone();
}

// ---- rewards

void TouchCommunication::OnChangeHumor(float amount, float total) {
    // The guided first run is over at its third reward, even while a stance change holds the main
    // routine's end test back for many frames: a gauge filled meanwhile pays nothing more.
    if (!_isPlaying || (_isPlayingFirst && _communicationPoint == 0.0f)) return;
    // A negative amount is a disliked stroke. It lowers the point and is noted in the pet's
    // record, and the return keeps it from counting towards a reward or the stance draw. Only
    // stroking by hand leads to a shout.
    if (amount < 0.0f) {
        if (!_isBrush) _shouted = true;
        if (RequestSettings) DecreaseCommunicationPoint(RequestSettings->BadDecrease);
        if (_dataAccessor) _dataAccessor->TouchHatePosition();
        _humorTotal = total;
        return;
    }
    if (RequestSettings) {
        DecreaseCommunicationPoint(RequestSettings->StrokeDecrease);
        if (_vibration)
            _vibration->ChangePatternBoth(RequestSettings->GetOccurVibPatter(amount, _communicationCountinuationCount));
    }
    // Divides out the scale that SetCommunicationContinuationCount gave the humor part, so
    // StanceChangePoint means the same at each step: an amount of 0.3 at scale 1.5 adds 0.2. This
    // has to come before the reward, which moves on to the next step's scale.
    _humorInterval += amount / (RequestSettings ? RequestSettings->GetCommunicationScale(_communicationCountinuationCount) : 1.0f);
    if (total >= FULL_GAUGE) {
        engine::Transform* hand = nullptr;
        const bool validHand = _hands && _hands->GetValidHandTransform(hand);
        if (!_isBrush) {
            if (validHand && _effects) _effects->CallSuccess(hand->position());
            if (_isFromKennel && _sound) _sound->CallSucceed();
            // The level is read before the count goes up, so the first full gauge is paid at step
            // 0 and the next at step 1. A kennel candidate is paid nothing, but its count still
            // advances.
            GetCommunicationReward(RewardLevel());
            IncreaseCommunicationContinuationCount();
            if (_isPlayingFirst && _isFirstReward == 0) {
                _isFirstReward = 1;
                _pauseTouch = true;  // from this reward on, until its message has been shown
            }
        } else if (_dataAccessor && (_dataAccessor->Data().clean < NEAR_FULL_CLEAN || _isAfterBrushing)) {
            // A pet brushed from nearly clean gets its reward at the full-clean moment instead.
            if (validHand && _effects) _effects->CallSuccess(hand->position());
            if (validHand && _sound) _sound->CallSucceed();
            if (PetInfo* info = PetCard()) info->DispStateEffect(PetInfo::StateFullType::Clean);
            // Brushing pays points only. Mood and the touch achievement belong to
            // GetCommunicationReward, and the brushing achievement is counted in CleanAnimalBody.
            UserData::AddPoints(_dataAccessor->Id(), PointActionType::Touch, RewardLevel(), 0, 0, 1.0f, nullptr);
            IncreaseCommunicationContinuationCount();
        }
    }
    _humorTotal = total;
}

// Looks up the card on first need and keeps it, and tries again while it has none. The result is
// null when there is no HUD controller or no card.
PetInfo* TouchCommunication::PetCard() {
    if (!_petInfo) {
        TouchPetController* controller = PetController();
        engine::GameObject* card = controller ? controller->GetPetInfo() : nullptr;
        _petInfo = card ? card->GetComponent<PetInfo>() : nullptr;
    }
    return _petInfo.get();
}

void TouchCommunication::GetCommunicationReward(int level) {
    if (!_dataAccessor) return;
    engine::Log::Info("TouchCommunication: reward of level " + std::to_string(level));
    UserData::AddPoints(_dataAccessor->Id(), PointActionType::Touch, level, 0, 0, 1.0f, nullptr);
    _dataAccessor->AddMoodByAction(PointActionType::Touch, _isBrush ? 1 : 0, 0, 1.0f);
    UserData::AddAchievementCount(AchievementType::Touch, 1);
    AnalyticsUtility::EventGameplayInfoTouchCount();
    UserData::AnalyticsUserData().AddTouch(1);
}

void TouchCommunication::CleanAnimalBody(float amount) {
    if (!_targetAnimal || !_dataAccessor) return;
    const float before = _dataAccessor->Data().clean;
    _dataAccessor->AddClean(amount);
    const float after = _dataAccessor->Data().clean;
    if (auto* controller = _targetAnimal->GetComponent<AnimalController>()) controller->SetCleanValue(after);
    // Counts only the step that reaches full clean: going from 0.98 to 1.0 does, while brushing on
    // at 1.0 does not. The flag leaves the pet's response to the main loop, because this method
    // cannot wait for an animation.
    if (before < 1.0f && after >= 1.0f) {
        UserData::AddAchievementCount(AchievementType::Brushing, 1);
        AnalyticsUtility::EventGameplayInfoBrushingCount();
        UserData::AnalyticsUserData().AddBrushing(1);
        _isCleanAction = true;
    }
}

// ---- continuation count and communication point

void TouchCommunication::SetCommunicationContinuationCount(int count) {
    // Tests the count as passed in, before it wraps. With four steps, a count of 4 becomes step 0
    // but keeps the tally, and only an explicit 0 clears it.
    if (count == 0) _rewardsSinceReset = 0;
    if (!RequestSettings) return;
    // The settings need at least one step, because the count is taken modulo their number.
    _communicationCountinuationCount = std::max(count, 0) % RequestSettings->GetContinueSettingsCount();
    if (_communicationHumor)
        _communicationHumor->SetHumorAmountScale(RequestSettings->GetCommunicationScale(_communicationCountinuationCount));
}

void TouchCommunication::IncreaseCommunicationContinuationCount() {
    SetCommunicationContinuationCount(_communicationCountinuationCount + 1);
    // Counted apart from the step, which wraps and so cannot tell how many rewards were earned. At
    // FIRST_RUN_REWARDS the point becomes exactly 0, which blocks further rewards and ends the
    // first run's loop.
    ++_rewardsSinceReset;
    if (_isPlayingFirst && _rewardsSinceReset >= FIRST_RUN_REWARDS) _communicationPoint = 0.0f;
}

// The first run is left out, so only its rewards can bring the point to zero. Otherwise the result
// stops at 0: 0.3 less 0.5 gives 0 and not -0.2.
void TouchCommunication::DecreaseCommunicationPoint(float amount) {
    if (_communicationPoint <= 0.0f || _isPlayingFirst) return;
    _communicationPoint = std::max(_communicationPoint - amount, 0.0f);
}

int TouchCommunication::RewardLevel() const {
    return RequestSettings ? RequestSettings->GetRewardLevel(_communicationCountinuationCount) : 0;
}

// Prefers the touched pet's name, then that of the first pet in the room, and gives an empty name
// when there is neither.
std::string TouchGameTutorial::PetName(const AnimalDataAccessor* touched) {
    if (touched) return touched->Data().name;
    const std::vector<int> ids = UserData::GetInRoomAnimalIds();
    AnimalDataAccessorPtr pet = ids.empty() ? nullptr : UserData::GetAnimalData(ids.front());
    return pet ? pet->Data().name : "";
}

// The main routine waits for onFinished without a time limit, so the message has to call it for
// the session to go on.
void TouchGameTutorial::PlayFirstReward(std::function<void()> onFinished, const AnimalDataAccessor* touched) {
    SimpleTutorial::Play(TutorialMessage::Type::TouchFirstReward, std::move(onFinished), {PetName(touched)});
}

void TouchGameTutorial::PlayTouchClear(std::function<void()> onFinished, const AnimalDataAccessor* touched) {
    SimpleTutorial::Play(TutorialMessage::Type::TouchFirstClear, std::move(onFinished), {PetName(touched)});
}

// Stroking a kennel candidate: no pet record, not the first room visit.
static void InstallKennelTouch() {
    KennelTouch::startCommunication = [](engine::GameObject* touchObject, engine::GameObject* animal,
                                         std::shared_ptr<engine::TemplateAsset> collision, std::function<void()> finish) {
        auto* touch = touchObject ? touchObject->GetComponent<TouchCommunication>() : nullptr;
        // An object without the component still reports its end, so the kennel is not left
        // waiting.
        if (!touch) {
            if (finish) finish();
            return;
        }
        touch->IsFromKennel(true);
        // With no record, favorite spots, points and mood are skipped. As this is not a first run,
        // the session goes on until endCommunication presses back.
        touch->StartCommunication(animal, std::move(collision), nullptr, std::move(finish), false);
    };
    KennelTouch::endCommunication = [](engine::GameObject* touchObject) {
        if (auto* touch = touchObject ? touchObject->GetComponent<TouchCommunication>() : nullptr) touch->OnBackButton();
    };
}

namespace {
// A table written inline in the template; null leaves the slot empty.
template <class Table>
std::function<void(TouchCommunication&, const nlohmann::json&)> ReadTable(std::shared_ptr<Table> TouchCommunication::*member) {
    return [member](TouchCommunication& touch, const nlohmann::json& j) {
        if (j.is_null()) return (void)(touch.*member = nullptr);
        // The table is filled before it replaces the old one, so a read that throws leaves the old
        // table in place.
        auto table = std::make_shared<Table>();
        j.get_to(*table);
        touch.*member = std::move(table);
    };
}
// Made is the type that is created, while the values are read through the base table, so a derived
// table can sit in a slot without a reader of its own.
template <class Made = TouchCommunicationStanceTable, size_t N>
std::function<void(TouchCommunication&, const nlohmann::json&)> ReadTables(
    std::array<std::shared_ptr<TouchCommunicationStanceTable>, N> TouchCommunication::*member) {
    return [member](TouchCommunication& touch, const nlohmann::json& j) {
        auto& slots = touch.*member;
        for (auto& slot : slots) slot = nullptr;
        // Extra entries are ignored, and missing or null ones leave their slot empty: with five
        // slots and a list of three, slots 3 and 4 stay null. LotteryStance makes no draw when it
        // meets an empty slot.
        for (size_t i = 0; i < N && i < j.size(); ++i) {
            if (j[i].is_null()) continue;
            auto table = std::make_shared<Made>();
            j[i].get_to(static_cast<TouchCommunicationStanceTable&>(*table));
            slots[i] = std::move(table);
        }
    };
}
}  // namespace

void TouchCommunication::RegisterType() {
    InstallKennelTouch();
    engine::ComponentRegistry::Register<TouchCommunication>(kName)
        .Field("StanceTimeInterval", &TouchCommunication::StanceTimeInterval)
        .Field("StanceChangePoint", &TouchCommunication::StanceChangePoint)
        .Field("BrushingRangeUnit", &TouchCommunication::BrushingRangeUnit)
        .Field("BrushingCleanUnit", &TouchCommunication::BrushingCleanUnit)
        .Field("RequestSettings", ReadTable(&TouchCommunication::RequestSettings))
        .Field("UntouchRateTable", ReadTable(&TouchCommunication::UntouchRateTable))
        .Field("ApproachTable", ReadTable(&TouchCommunication::ApproachTable))
        .Field("TouchRateTable", ReadTables(&TouchCommunication::TouchRateTable))
        .Field("TouchCharacterScaleTable", ReadTables<TouchCommunicationStanceScaleTable>(&TouchCommunication::TouchCharacterScaleTable));
    engine::ComponentRegistry::Register<TouchCommunicationColliderUpdater>("TouchCommunicationColliderUpdater");
    engine::ComponentRegistry::Register<TouchCommunicationCollision>("TouchCommunicationCollision")
        .Field("SupportWallCollder", &TouchCommunicationCollision::SupportWallCollder);
    engine::ComponentRegistry::Register<TouchCommunicationPicking>("TouchCommunicationPicking")
        .Field("LeftCheekName", &TouchCommunicationPicking::LeftCheekName)
        .Field("RightCheekName", &TouchCommunicationPicking::RightCheekName)
        .Field("PickingRange", &TouchCommunicationPicking::PickingRange)
        // The chains by their bone names: [{"SegmentNames": ["Spine1", "Spine2"]}, ...]
        .Field("IKSegments", std::function<void(TouchCommunicationPicking&, const nlohmann::json&)>(
                                 [](TouchCommunicationPicking& picking, const nlohmann::json& j) {
                                     // Reading replaces the chains, so reading the same component
                                     // twice does not double them. An entry without SegmentNames
                                     // becomes a chain with no bones.
                                     picking.IKSegments.clear();
                                     for (const auto& entry : j) {
                                         TouchCommunicationPicking::IKSegment chain;
                                         chain.SegmentNames =
                                             entry.value("SegmentNames", std::vector<std::string>());
                                         picking.IKSegments.push_back(std::move(chain));
                                     }
                                 }),
               std::function<nlohmann::json(const TouchCommunicationPicking&)>([](const TouchCommunicationPicking& picking) {
                   // Starts as an array, so a component without chains is written as an empty list
                   // and not as null.
                   nlohmann::json list = nlohmann::json::array();
                   for (const auto& chain : picking.IKSegments) list.push_back({{"SegmentNames", chain.SegmentNames}});
                   return list;
               }));
    engine::ComponentRegistry::Register<TouchCommunicationHands>("TouchCommunicationHands")
        .Field("LeftHand", &TouchCommunicationHands::LeftHand)
        .Field("RightHand", &TouchCommunicationHands::RightHand)
        .Field("LeftBrush", &TouchCommunicationHands::LeftBrush)
        .Field("RightBrush", &TouchCommunicationHands::RightBrush)
        .Field("StandardDepthShader", &TouchCommunicationHands::StandardDepthShader);
}

}  // namespace Morvane
