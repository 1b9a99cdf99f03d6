// What interrupts the led pet's plain walking: the rest, the answer to a call, the run to an
// event point with the reaction around the point's action, and the services the point kinds call.
#include <algorithm>
#include <cmath>
#include <limits>

#include "content/GameTypes.h"
#include "content/master/Master.h"
#include "core/EventNotifier.h"
#include "core/sound/Audio.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "pet/body/AnimalController.h"
#include "save/UserData.h"
#include "walk/WalkController.h"
#include "walk/WalkwayAnimal.h"
#include "walk/WalkwayAnimalAnimation.h"
#include "walk/WalkwayAnimalController.h"
#include "walk/WalkwayCamera.h"

#include "walk/WalkwayHUD.h"
#include "walk/WalkwayManager.h"
#include "walk/WalkwayPointImpl.h"

namespace Morvane {

namespace {

float R(float a, float b) { return engine::Random::Range(a, b); }
float R(glm::vec2 range) { return engine::Random::Range(range.x, range.y); }

// Equal up to the float's own precision, as the stuck test of the approach needs.
bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger value, with a floor of eight float epsilons
    // (about 9.5e-7). Near 3 it is 3e-6; for values below about 0.95 the floor takes over, so two
    // numbers close to zero can still match.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::epsilon() * 8.0f);
}

// Either link may be null (no HUD, or no walk screen on it); the result is then null too, so
// callers need one test.
WalkButton* ButtonsOf(WalkwayHUD* hud) {
    WalkController* screen = hud ? hud->WalkHUDController() : nullptr;
    return screen ? screen->GetWalkButton() : nullptr;
}

// Counted in frames, not seconds, so the time it stands for depends on the frame rate.
constexpr int kStuckFrames = 60;

}  // namespace

void WalkwayAnimal::StopNeck() {
    if (WalkwayAnimalAnimation* animation = GetAnimationAttachment()) animation->StopAroundNeck();
}

// The choice is made at the moment of the call, so a quit raised during a point's reaction leads
// to the sit once the reaction is over.
void WalkwayAnimal::StartWalkingRoutine() { ChangeMoveTarget(_quitWalkway ? OnStopAndSit() : OnTakeWalkway()); }

// ---- rest -------------------------------------------------------------------------------------------

bool WalkwayAnimal::IsRestAction() const { return !_isAddressCamera && !_isIrruption && !_isActionDash && !_quitWalkway; }

// Works as a toggle: from NONE it starts the rest, in REST it asks for its end. In the states
// between, a press leaves the rest as it is, though the HUD button can still play its animation.
void WalkwayAnimal::CallRestActionControl(bool buttonAnime) {
    if (!IsRestAction()) return;
    if (buttonAnime)
        if (WalkwayHUD* hud = _walkwayHUD.get()) hud->PressedRestButton();
    if (_restState == RestState::NONE) {
        ChangeMoveTarget(OnRestAction());
        StopNeck();
        if (WalkButton* buttons = ButtonsOf(_walkwayHUD.get())) buttons->SetupHideControlGroup(true);
    } else if (_restState == RestState::REST) {
        // Just the state changes here; OnRestAction notices it in its loop, stands the pet up and
        // restores camera and buttons.
        _restState = RestState::RESTFINISH;
    }
}

// Runs the states in order: STOPWAIT, RESTTRANS, REST, then RESTFINISH set from outside by
// CallRestActionControl, STANDWAIT and back to NONE.
engine::Routine WalkwayAnimal::OnRestAction() {
    _restState = RestState::STOPWAIT;
    _walkTension = WalkTension::NORMAL;
    // Paired with ResumeConduct at the end of this routine.
    if (WalkwayAnimalController* controller = _walkwayController.get()) controller->PauseConduct();
    co_await OnWaitStopped(true);
    if (WalkwayCamera* camera = _walkwayCamera.get()) camera->StartRestCamera();
    if (WalkwayHUD* hud = _walkwayHUD.get()) hud->ChageFinishButtonType(false);
    _isStateTired = false;
    _restState = RestState::RESTTRANS;
    co_await PlayAndWait(&AnimalAnimationCommon::OnSit);
    _restState = RestState::REST;
    float noise = R(5.0f, 10.0f);
    while (_restState == RestState::REST) {
        if (noise > 0.0f) noise -= engine::Time::deltaTime();
        if (noise <= 0.0f) {
            bool scratch = R(0.0f, 100.0f) < 50.0f;
            // The loop is held until the animation is over, so a request to stand up made
            // meanwhile is acted on afterwards, by the state check below.
            co_await PlayAndWait(scratch ? &AnimalAnimationCommon::OnScratch : &AnimalAnimationCommon::OnYawn);
            noise = R(5.0f, 10.0f);
            _isAddressAction = false;  // a call during the scratch or yawn is dropped
        }
        if (_isAddressAction) {
            // The flag is already up, so the answer comes at once; the call also lowers the flag
            // again. The new draw afterwards keeps a scratch or yawn from following directly on
            // the answer.
            co_await OnWaitAddressCallCamera();
            noise = R(5.0f, 10.0f);
        }
        if (_restState != RestState::REST) break;
        co_await engine::NextFrame();
    }
    if (WalkwayHUD* hud = _walkwayHUD.get()) hud->ChageFinishButtonType(true);
    if (WalkwayCamera* camera = _walkwayCamera.get()) camera->StartRelativeCamera(false);
    _restState = RestState::STANDWAIT;
    co_await PlayAndWait(&AnimalAnimationCommon::OnIdle);
    // Replacing the move routine ends this one once this step is over.
    ChangeMoveTarget(OnTakeWalkway());
    // These last steps still run because no co_await stands between them and the routine change
    // above. A wait added here would cut them off and leave the steering paused and the buttons
    // hidden.
    if (WalkwayAnimalController* controller = _walkwayController.get()) controller->ResumeConduct();
    if (WalkButton* buttons = ButtonsOf(_walkwayHUD.get())) buttons->SetupHideControlGroup(false);
    _restState = RestState::NONE;
}

// ---- event points -------------------------------------------------------------------------------------

void WalkwayAnimal::SetIrruptionTarget(WalkwayPointImpl* target) {
    // The target is frozen during a reaction, which clears it itself when it ends. A null passed
    // in that time is ignored as well.
    if (_isIrruption) return;
    _irruptionTarget = target;
}

void WalkwayAnimal::SetIndicateTarget(glm::vec2 position) {
    _isIndicateTarget = true;
    _indicateTargetPoint = glm::vec3(position.x, position.y, 0.0f);
}

void WalkwayAnimal::CallFinishActionControl() {
    // The running reaction is tested first because its target is normally still set then, and the
    // second branch would otherwise take the request.
    if (_isIrruption) _isFinishAction = true;
    else if (_irruptionTarget) _isFinishIrruption = true;
    if (WalkwayHUD* hud = _walkwayHUD.get()) hud->PressedRestButton();
}

engine::Routine WalkwayAnimal::OnIrruptionTarget() {
    for (;;) {
        WalkwayAnimalController* controller = _walkwayController.get();
        if (controller && controller->IsInitialized()) break;
        co_await engine::NextFrame();
    }
    // Forgetting the last target makes one that was set before the controller was ready count as
    // new.
    _seenIrruption = nullptr;
    for (;;) {
        // Paused during a reaction; otherwise the pet, being within range of the point, would have
        // its reaction started over.
        if (!_isIrruption) IrruptionWatchStep();
        co_await engine::NextFrame();
    }
}

void WalkwayAnimal::IrruptionWatchStep() {
    // The body runs once per change of target, so the chance to run is rolled once per point and
    // not on each frame.
    if (_irruptionTarget.get() != _seenIrruption.get()) {
        _seenIrruption = _irruptionTarget;
        if (WalkwayPointImpl* point = _seenIrruption.get()) {
            // InterruptRun is a share of 1: at 0.3 the test is 30 > roll, which passes for rolls 0
            // to 29, about 30 % of the time.
            if (_walkTension == WalkTension::NORMAL && !_isActionDash && !_isStateTired &&
                InterruptRun * 100.0f > static_cast<float>(engine::Random::Range(0, 100)))
                SetTension(WalkTension::HIGH);  // the pet runs at the point
            // Taken from where the pet is at first sight and then kept; the reaction asks for the
            // position afresh when it starts.
            _seenIrruptionPosition = point->GetEnconterPosition(transform()->position());
        }
    }
    WalkwayPointImpl* point = _seenIrruption.get();
    if (!point || _quitWalkway || IsActionRest() || _isAddressCamera) return;
    float range, angle;
    glm::vec3 cross;
    ToTargetParameter(_seenIrruptionPosition, range, angle, cross);
    if (range < point->GetEncounterRange()) {
        SetTension(WalkTension::NORMAL);
        ChangeMoveTarget(OnReactionInterruption());
    } else {
        SetSpeedAtMps(GetWalkSpeed());
    }
}

// Approaches the point, stops and turns if the point wants it, waits for the point's action,
// counts it and returns to walking. The local reference is tested again after waits, as the point
// may be gone by then.
engine::Routine WalkwayAnimal::OnReactionInterruption() {
    engine::Ref<WalkwayPointImpl> point = _irruptionTarget;
    if (!point || (point->IsNeedDiscovery() && !_isDiscovery)) {
        StartWalkingRoutine();
        co_return;
    }
    glm::vec3 target = point->GetEnconterPosition(transform()->position());
    // From here until it is cleared below, the watch step rests, new targets are ignored and calls
    // and rests are refused.
    _isIrruption = true;
    StopNeck();

    // No distance is negative, so the first frame cannot count as stuck.
    float lastRange = -1.0f, lastStop = -1.0f;
    int stuck = 0;
    for (;;) {
        float range, angle;
        glm::vec3 cross;
        ToTargetParameter(target, range, angle, cross);
        SetTargetDirection(angle, cross.y < 0.0f);
        float stop = EstimateStopRange(0.0f);
        // Braking has to begin early: with 1.2 m left, the approach ends as soon as the estimated
        // stopping distance is 1.2 m or more.
        if (stop >= range) break;
        // Both values must stand still; a change in either one sets the count back to 0.
        stuck = Approximately(range, lastRange) && Approximately(stop, lastStop) ? stuck + 1 : 0;
        if (stuck > kStuckFrames) break;  // no progress: go on as if arrived
        lastRange = range;
        lastStop = stop;
        co_await engine::NextFrame();
    }

    // A point that is merely passed skips the stop and the turn, and its action starts while the
    // pet is still moving.
    if (point && !point->IsPass()) {
        SetCompensationStopPosition(target);
        co_await OnWaitStopped(true);
        if (point && point->IsAttention()) {
            const std::function<bool()> noArrivalCheck;
            co_await OnTurnTarget(point->transform()->position(), 5.0f, noArrivalCheck);
        }
    }

    if (point) {
        // The flag is shared with the callback, so a callback that fires after this routine has
        // been replaced still writes to live memory.
        auto done = std::make_shared<bool>(false);
        point->StartPointAction(this, [done] { *done = true; });
        while (!*done && point) co_await engine::NextFrame();
    }
    if (WalkwayPointImpl* used = point.get()) {
        CountPurpose(used);
        // Started on the point and not awaited, so the pet walks on while the point finishes its
        // own part.
        used->StartRoutine(used->OnReactivePoint(this));
    }
    // Cleared before walking resumes, so that the watch step sees the next target as new and a
    // finish request for this point does not carry over to another.
    _irruptionTarget = nullptr;
    _isIrruption = false;
    _isDiscovery = false;
    _isFinishAction = false;
    StartWalkingRoutine();
}

void WalkwayAnimal::CountPurpose(WalkwayPointImpl* point) {
    // The count stops at the target and the reward is given on the step that reaches it: with a
    // target of 3, going from 2 to 3 pays, and a fourth point stays at 3 and pays nothing. A
    // target of 0 pays nothing either.
    auto count = [this](int& value, int target, int rewardParam, void (WalkwayHUD::*show)(int)) {
        int old = value;
        value = std::min(value + 1, target);
        if (WalkwayHUD* hud = _walkwayHUD.get()) (hud->*show)(value);
        if (value != old && value == target) AddPointsWalk(rewardParam, 1.0f);
    };
    switch (point->GetPointType()) {
    case WalkwayPointType::RESTING:
        count(_markingIrruptionCount, _walkwayPurpose.marking, 3, &WalkwayHUD::SetMarkingCount);
        break;
    case WalkwayPointType::SILVERVINE:
        count(_searchIrruptionCount, _walkwayPurpose.search, 2, &WalkwayHUD::SetSearchCount);
        break;
    default:
        break;
    }
}

// ---- calls --------------------------------------------------------------------------------------------

bool WalkwayAnimal::IsAddressAction() const {
    // False during a rest, although CallActionControl still hands a call to the resting routine.
    return !_isIrruption && _walkTension == WalkTension::NORMAL && _restState == RestState::NONE;
}

float WalkwayAnimal::GetAddressIntervalPercent() const {
    // Guards the division before the first draw. With 3 s left of 12 the result is 0.25; a timer
    // that has run below zero gives 0.
    if (_addressIntervalMax <= 0.0f) return 0.0f;
    return std::max(_addressInterval / _addressIntervalMax, 0.0f);
}

// Both get the same draw, so the remaining share starts at 1.
void WalkwayAnimal::ResetAddressTimers() { _addressIntervalMax = _addressInterval = R(AdressIntervalReset); }

void WalkwayAnimal::CallActionControl() {
    // Sound and event come before the checks, so a refused press is acknowledged too.
    Audio::PlaySE(Audio::SystemSE().callPet);
    EventNotifier::Notify(EventNotifier::Type::UI_OnPressedCallButton);
    if (_isIrruption || _walkTension != WalkTension::NORMAL) return;
    if (IsActionRest() || _isAddressCamera) {
        _isAddressAction = true;  // the running routine answers
        return;
    }
    if (_quitWalkway || _addressInterval > 0.0f) return;
    // Two timers gate a call: while the interval runs it is ignored, and once that is over but the
    // joyful time is not, the refusal starts a new interval.
    if (_joyfulTime <= 0.0f) {
        StopNeck();
        ChangeMoveTarget(OnTakeAddressCamera());
    } else {
        ResetAddressTimers();  // not willing yet: the call is refused
    }
}

engine::Routine WalkwayAnimal::OnTakeAddressCamera() {
    // Raised before the first wait, so that further calls merely set the flag, a rest is refused
    // and the watch step starts no reaction.
    _isAddressCamera = true;
    for (;;) {
        WalkwayAnimalController* controller = _walkwayController.get();
        if (controller && controller->IsInitialized()) break;
        co_await engine::NextFrame();
    }
    StopNeck();
    float side = _walkwayController ? _walkwayController->CheckPositionSide() : 0.0f;
    auto cameraPosition = [this] {
        engine::Transform* group = MainCameraTransform();
        return group ? group->position() : transform()->position() + transform()->forward();
    };
    float range, angle;
    glm::vec3 cross;
    // Far to one side, the turn's direction follows the side, not the camera. It is held until
    // cross.y has the sign for which the next loop picks the same direction, so the pet does not
    // reverse midway.
    if (std::abs(side) > kSideTurnLimit) {
        SetTargetDirection(180.0f, side > 0.0f);
        SetMinimumSpeed(false);
        for (;;) {
            ToTargetParameter(cameraPosition(), range, angle, cross);
            if ((side < 0.0f && cross.y > 0.0f) || (side > 0.0f && cross.y < 0.0f)) break;
            co_await engine::NextFrame();
        }
    }
    bool neck = false;
    for (;;) {
        ToTargetParameter(cameraPosition(), range, angle, cross);
        // Large angles are asked for in part: a camera 150 degrees away gives a request of 45.
        SetTargetDirection(std::min(angle, 45.0f), cross.y < 0.0f);
        // Tested before the exit below, so the neck also starts when the pet already faces the
        // camera within 80 degrees.
        if (!neck && angle < 120.0f) {
            if (WalkwayAnimalAnimation* animation = GetAnimationAttachment()) animation->StartCameraNeck();
            neck = true;
        }
        if (angle < 80.0f) break;
        SetMinimumSpeed(false);
        co_await engine::NextFrame();
    }
    co_await OnWaitStopped(true);
    // The call that started this routine is the one to answer; without the flag the pet would wait
    // out the window below in silence.
    _isAddressAction = true;
    co_await OnWaitAddressCallCamera();
    StopNeck();
    ChangeMoveTarget(OnTakeWalkway());
}

// Shared by the rest and the camera turn. Waits up to 2.0 to 2.2 s for a call, answers one at
// most, and restarts both timers whether or not it answered.
engine::Routine WalkwayAnimal::OnWaitAddressCallCamera() {
    for (float wait = R(2.0f, 2.2f); wait > 0.0f; wait -= engine::Time::deltaTime()) {
        if (_isAddressAction) {
            StopNeck();
            float range, angle = 0.0f;
            glm::vec3 cross(0.0f);
            if (engine::Transform* group = MainCameraTransform()) ToTargetParameter(group->position(), range, angle, cross);
            float a = std::clamp(angle, -90.0f, 90.0f);
            // The size grows to 1 at 45 degrees and stays there: 30 degrees gives 0.67, 90 gives
            // 1. The sign of cross.y picks the side, and without a camera group the angle stays 0,
            // so the value is 0.
            float shout = std::min(2.0f * a / 90.0f, 1.0f) * (cross.y < 0.0f ? -1.0f : 1.0f);
            if (AnimalAnimationCommon* driver = _animalAnimation.get()) {
                auto done = std::make_shared<bool>(false);
                driver->OnShout(false, shout, [done] { *done = true; });
                while (!*done) co_await engine::NextFrame();
            }
            IncreaseGratificationPoint(1);
            break;
        }
        co_await engine::NextFrame();
    }
    _isAddressCamera = false;
    _isAddressAction = false;
    _joyfulTime = R(JoyfulTimeReset);
    ResetAddressTimers();
}

// ---- services for the point kinds -------------------------------------------------------------------

void WalkwayAnimal::GetTreasure(int groupID) {
    WalkwayManager* manager = _walkwayManager.get();
    if (!manager) return;
    int count = 1;
    int item = manager->LotteryTreasure(groupID, count);
    // A negative item or an empty count ends here, with no sound and no HUD message.
    if (item < 0 || count <= 0) return;
    if (item == 0) {
        UserData::GetUserData().AddPoint(count);
        Audio::PlaySE(Audio::SystemSE().getPoint);
    } else if (item >= 1 && item <= 3) {
        // Items 1 to 3 map to ticket kinds 0 to 2, so item 2 adds to kind 1.
        UserData::GetUserData().AddTicket(item - 1, count);
        Audio::PlaySE(Audio::SystemSE().getTickt);
    }
    if (WalkwayHUD* hud = _walkwayHUD.get()) hud->GetTreasure(item, count);
}

void WalkwayAnimal::GetCatPowder() {
    UserData::GetUserData().AddCatPowder(1);
    Audio::PlaySE(Audio::SystemSE().getTickt);
    // The HUD's item number 4 follows the 0 to 3 used for points and tickets in GetTreasure.
    if (WalkwayHUD* hud = _walkwayHUD.get()) hud->GetTreasure(4, 1);
}

void WalkwayAnimal::StaminaRecover(float amount) {
    // Capped at full: 0.8 plus 0.5 gives 1.0. Tiredness is lifted whatever the amount.
    StaminaPoint(std::min(_staminaPoint + amount, 1.0f));
    _isStateTired = false;
}

void WalkwayAnimal::DirtyAnimalBody(float amount, bool demerit) {
    if (amount == 0.0f || !_dataAccessor) return;
    // The amount is dirt, so it is subtracted from cleanliness; the view is then given the stored
    // value rather than one worked out here.
    _dataAccessor->AddClean(-amount);
    if (AnimalController* view = GetComponent<AnimalController>()) view->SetCleanValue(_dataAccessor->Data().clean);
    // Sets the countdown to its full length again instead of adding to what is left.
    if (demerit) _remainDirtyDemeritTime = DirtyDemeritTime;
}

void WalkwayAnimal::CallDigSmoke(bool play) {
    WalkwayEffects* effects = _walkwayEffects.get();
    if (!effects) return;
    if (play) effects->PlayDigSmokeEffect(transform());
    else effects->StopDigSmokeEffect();
}

float WalkwayAnimal::GetTreasureCollection() const {
    if (!_dataAccessor) return 0.0f;
    auto row = Master::AnimalPersonality::GetParam(_dataAccessor->Data().personal);
    // A missing table row counts as no bonus, the same as missing pet data.
    return row ? row->_.treasure : 0.0f;
}

void WalkwayAnimal::SetAttentionVisible(bool visible) {
    if (WalkwayHUD* hud = _walkwayHUD.get()) hud->SetAttentionVisible(visible);
}

void WalkwayAnimal::UpdateAttentionPosition(WalkwayPointImpl* point) {
    WalkwayHUD* hud = _walkwayHUD.get();
    if (!hud || !point) return;
    hud->UpdateAttentionPosition(point->GetAttentionPosition());
}

}  // namespace Morvane
