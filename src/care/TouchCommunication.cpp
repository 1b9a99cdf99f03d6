#include "care/TouchCommunication.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "care/touch/TouchCommunicationCollision.h"
#include "care/touch/TouchCommunicationHands.h"
#include "care/touch/TouchCommunicationPicking.h"
#include "content/GameTypes.h"
#include "core/EventNotifier.h"
#include "core/analytics/AnalyticsUtility.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "kennel/KennelTouch.h"
#include "pet/body/AnimalController.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/UserData.h"

namespace Morvane {

void TouchCommunication::Start() {
    _collision = gameObject()->GetComponentInChildren<TouchCommunicationCollision>(true);
    _colliderUpdater = gameObject()->GetComponentInChildren<TouchCommunicationColliderUpdater>(true);
    _hands = gameObject()->GetComponentInChildren<TouchCommunicationHands>(true);
    _picking = gameObject()->GetComponentInChildren<TouchCommunicationPicking>(true);
    _initialized = true;
}

void TouchCommunication::StartCommunication(engine::GameObject* targetAnimal,
                                            std::shared_ptr<engine::TemplateAsset> collisionAnimal,
                                            AnimalDataAccessorPtr accessor, std::function<void()> finish,
                                            bool inFirst) {
    _dataAccessor = std::move(accessor);
    _finishNotify = std::move(finish);
    _isPlayingFirst = inFirst;
    if (targetAnimal == nullptr) {
        if (auto notify = std::exchange(_finishNotify, nullptr)) notify();
        return;
    }
    if (_isBrush && _dataAccessor && std::fabs(_dataAccessor->Data().clean - 1.0f) < 1e-6f) _isAfterBrushing = true;
    SetCommunicationTarget(targetAnimal, std::move(collisionAnimal));
}

void TouchCommunication::SetCommunicationTarget(engine::GameObject* targetAnimal,
                                                std::shared_ptr<engine::TemplateAsset> collisionAnimal) {
    _targetAnimal = targetAnimal;
    _collisionAnimal = std::move(collisionAnimal);
    StopRoutine(_setupRoutine);
    _setupRoutine = StartRoutine(SetupRoutine());
}

void TouchCommunication::SetBrushing(bool brush) {
    _isBrush = brush;
    if (_hands) _hands->SetBrush(brush);
}

engine::Routine TouchCommunication::SetupRoutine() {
    while (!_initialized) co_await engine::NextFrame();
    engine::GameObject* pet = _targetAnimal.get();
    if (pet == nullptr) co_return;
    AnimalThinkBase::DetachThink(pet);
    if (_collision) _collision->SetCommunicationTarget(pet);
    if (_hands) _hands->SetCommunicationTarget(pet);
    if (_colliderUpdater) _colliderUpdater->SetCommunicationTarget(pet, _collisionAnimal);
    if (_picking) _picking->SetCommunicationTarget(pet);
    SetBrushing(_isBrush);
    StopRoutine(_mainRoutine);
    _mainRoutine = StartRoutine(OnCommunicationCoroutine());
}

engine::Routine TouchCommunication::OnCommunicationCoroutine() {
    _communicationPoint = -1.0f;
    SetCommunicationContinuationCount(0);
    _endTouchCommunication = false;
    ChangeAnimalAcceosriesDisp(!_isBrush);
    OnApproachButton();

    _gyroRoutine = StartRoutine(UpdateGyroCoroutine());
    _controllerRoutine = StartRoutine(UpdateControllerCoroutine());
    _touchRoutine = StartRoutine(UpdatePointerTouchCoroutine());
    _isPlaying = true;
    _isFirstReward = 0;
    float closingDeadline = engine::Time::time() + 0.1f;

    for (;;) {
        if (_isFirstReward == 1) _isFirstReward = 2;
        if (_isCleanAction) co_await CleanAction();
        DecreaseCommunicationPoint(0.0f);
        co_await engine::NextFrame();
        if (_isPlayingFirst ? _communicationPoint == 0.0f
                            : _endTouchCommunication && engine::Time::time() > closingDeadline)
            break;
        if (!_endTouchCommunication) closingDeadline = engine::Time::time() + 0.1f;
    }

    _closeHUD = false;
    const float deadline = engine::Time::time() + CLOSE_WAIT;
    const auto listener = EventNotifier::WeakDelegate::Bind(this, &TouchCommunication::OnOutTouchPetHUD);
    EventNotifier::AddListener(EventNotifier::Type::UI_OnOutTouchPetHUD, listener);
    StopInput();
    _isPlaying = false;
    FinishCommunicationTarget();
    while (!_closeHUD && engine::Time::time() < deadline) co_await engine::NextFrame();
    EventNotifier::RemoveListener(EventNotifier::Type::UI_OnOutTouchPetHUD, listener);
    ChangeAnimalAcceosriesDisp(true);
    if (auto notify = std::exchange(_finishNotify, nullptr)) notify();
}

void TouchCommunication::StopInput() {
    StopRoutine(_gyroRoutine);
    StopRoutine(_controllerRoutine);
    StopRoutine(_touchRoutine);
}

engine::Routine TouchCommunication::CleanAction() {
    _isCleanAction = false;
    co_return;
}

engine::Routine TouchCommunication::BrushingAfter() {
    co_await engine::WaitSeconds(BRUSHING_AFTER_WAIT);
    _isAfterBrushing = true;
}

void TouchCommunication::OnApproachButton() {
    if (_isPlayingFirst) {
        if (_isBrush) return;
        SetBrushing(false);
        ChangeAnimalAcceosriesDisp(true);
        return;
    }
    if (_pauseTouch) return;
    SetBrushing(_isBrush);
    ChangeAnimalAcceosriesDisp(!_isBrush);
}

// Ignored in the first run: it ends by itself after its rewards.
void TouchCommunication::OnBackButton() {
    if (_isPlayingFirst) return;
    _endTouchCommunication = true;
    if (_hands) _hands->OnNone();
    if (_picking) _picking->EndPicking();
}

void TouchCommunication::ChangeAnimalAcceosriesDisp(bool disp) {
    if (!_targetAnimal) return;
    if (auto* controller = _targetAnimal->GetComponent<AnimalController>()) controller->SetAllAcceosriesDisp(disp);
}

void TouchCommunication::FinishCommunicationTarget() {
    if (_targetAnimal) AnimalThinkBase::AttachThink(_targetAnimal.get(), _dataAccessor, false);
    if (_collision) _collision->SetCommunicationTarget(nullptr);
    if (_colliderUpdater) _colliderUpdater->SetCommunicationTarget(nullptr, nullptr);
    if (_picking) _picking->SetCommunicationTarget(nullptr);
    if (_hands) _hands->OnNone();
}

// ---- rewards

void TouchCommunication::OnChangeHumor(float amount, float total) {
    if (!_isPlaying) return;
    if (amount < 0.0f) {
        if (_dataAccessor) _dataAccessor->TouchHatePosition();
        return;
    }
    if (total < FULL_GAUGE) return;
    if (!_isBrush) {
        GetCommunicationReward(RewardLevel());
        IncreaseCommunicationContinuationCount();
        if (_isPlayingFirst && _isFirstReward == 0) _isFirstReward = 1;
        return;
    }
    // A pet brushed from nearly clean gets its reward at the full-clean moment instead.
    if (!_dataAccessor || (_dataAccessor->Data().clean >= NEAR_FULL_CLEAN && !_isAfterBrushing)) return;
    UserData::AddPoints(_dataAccessor->Id(), PointActionType::Touch, RewardLevel(), 0, 0, 1.0f, nullptr);
    IncreaseCommunicationContinuationCount();
}

void TouchCommunication::GetCommunicationReward(int level) {
    if (!_dataAccessor) return;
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
    if (before < 1.0f && after >= 1.0f) {
        UserData::AddAchievementCount(AchievementType::Brushing, 1);
        AnalyticsUtility::EventGameplayInfoBrushingCount();
        UserData::AnalyticsUserData().AddBrushing(1);
        _isCleanAction = true;
    }
}

// ---- continuation count and communication point

void TouchCommunication::SetCommunicationContinuationCount(int count) {
    if (count == 0) _rewardsSinceReset = 0;
    _communicationCountinuationCount = std::max(count, 0);
}

void TouchCommunication::IncreaseCommunicationContinuationCount() {
    SetCommunicationContinuationCount(_communicationCountinuationCount + 1);
    ++_rewardsSinceReset;
    if (_isPlayingFirst && _rewardsSinceReset >= FIRST_RUN_REWARDS) _communicationPoint = 0.0f;
}

void TouchCommunication::DecreaseCommunicationPoint(float amount) {
    if (_communicationPoint <= 0.0f || _isPlayingFirst) return;
    _communicationPoint = std::max(_communicationPoint - amount, 0.0f);
}

int TouchCommunication::RewardLevel() const { return 0; }

// Stroking a kennel candidate: no pet record, not the first room visit.
static void InstallKennelTouch() {
    KennelTouch::startCommunication = [](engine::GameObject* touchObject, engine::GameObject* animal,
                                         std::shared_ptr<engine::TemplateAsset> collision, std::function<void()> finish) {
        auto* touch = touchObject ? touchObject->GetComponent<TouchCommunication>() : nullptr;
        if (!touch) {
            if (finish) finish();
            return;
        }
        touch->IsFromKennel(true);
        touch->StartCommunication(animal, std::move(collision), nullptr, std::move(finish), false);
    };
    KennelTouch::endCommunication = [](engine::GameObject* touchObject) {
        if (auto* touch = touchObject ? touchObject->GetComponent<TouchCommunication>() : nullptr) touch->OnBackButton();
    };
}

void TouchCommunication::RegisterType() {
    InstallKennelTouch();
    engine::ComponentRegistry::Register<TouchCommunication>(kName)
        .Field("StanceTimeInterval", &TouchCommunication::StanceTimeInterval)
        .Field("StanceChangePoint", &TouchCommunication::StanceChangePoint)
        .Field("BrushingRangeUnit", &TouchCommunication::BrushingRangeUnit)
        .Field("BrushingCleanUnit", &TouchCommunication::BrushingCleanUnit);
    engine::ComponentRegistry::Register<TouchCommunicationColliderUpdater>("TouchCommunicationColliderUpdater");
    engine::ComponentRegistry::Register<TouchCommunicationCollision>("TouchCommunicationCollision")
        .Field("SupportWallCollder", &TouchCommunicationCollision::SupportWallCollder);
    engine::ComponentRegistry::Register<TouchCommunicationPicking>("TouchCommunicationPicking")
        .Field("LeftCheekName", &TouchCommunicationPicking::LeftCheekName)
        .Field("RightCheekName", &TouchCommunicationPicking::RightCheekName)
        .Field("PickingRange", &TouchCommunicationPicking::PickingRange);
    engine::ComponentRegistry::Register<TouchCommunicationHands>("TouchCommunicationHands")
        .Field("LeftHand", &TouchCommunicationHands::LeftHand)
        .Field("RightHand", &TouchCommunicationHands::RightHand)
        .Field("LeftBrush", &TouchCommunicationHands::LeftBrush)
        .Field("RightBrush", &TouchCommunicationHands::RightBrush);
}

}  // namespace Morvane
