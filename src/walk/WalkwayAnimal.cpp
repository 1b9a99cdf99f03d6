/*
 * Runs the led pet through a walk: set-up, sitting, walking, dashing, progress and ground contact.
 * One movement routine at a time is held in _takeMoveTarget and replaced through ChangeMoveTarget;
 * it either seats the pet or calls WalkStep each frame. Beside it run the dash routine, Update's
 * bookkeeping and the late ground following, which share flags such as _quitSit, _isActionDash,
 * _restState and _isIrruption. SetWalkwayAnimal has to come first, because it finds the HUD,
 * controller, camera and lead that the rest works with.
 */
#include "walk/WalkwayAnimal.h"

#include <algorithm>
#include <cmath>

#include "content/GameTypes.h"
#include "core/ObjectSort.h"
#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Geometry.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/UserData.h"
#include "ui/PinchInOut.h"
#include "ui/SwipeInput.h"
#include "walk/WalkController.h"
#include "walk/WalkwayAnimalAnimation.h"
#include "walk/WalkwayAnimalController.h"
#include "walk/WalkwayCamera.h"

#include "walk/WalkwayHUD.h"
#include "walk/WalkwayManager.h"
#include "walk/WalkwayPointImpl.h"
#include "walk/WalkwayRopeLead.h"

namespace Morvane {

namespace {

float R(float a, float b) { return engine::Random::Range(a, b); }

constexpr float kGroundRayLift = 1.0f;     // rays start this far above the feet
// Measured from the lifted start, so ground is found down to 1 unit below the average foot height.
constexpr float kGroundRayLength = 2.0f;

}  // namespace

// ---- set-up -----------------------------------------------------------------------------------

void WalkwayAnimal::AnimationAttachment() { OnAnimationAttachment<WalkwayAnimalAnimation>(); }

void WalkwayAnimal::SetWalkwayAnimal(WalkwayManager* manager, AnimalDataAccessorPtr accessor, SceneColliders* sceneColliders) {
    _walkwayManager = manager;
    if (manager) {
        _walkwayHUD = manager->GetComponentInChildren<WalkwayHUD>();
        _walkwayEffects = manager->GetComponentInChildren<WalkwayEffects>();
        _walkwayController = manager->GetComponent<WalkwayAnimalController>();
        _walkwayCamera = manager->GetComponent<WalkwayCamera>();
        _walkwayRopeLead = manager->GetComponent<WalkwayRopeLead>();
        WalkwayHUD* hud = _walkwayHUD.get();
        WalkController* screen = hud ? hud->WalkHUDController() : nullptr;
        WalkButton* buttons = screen ? screen->GetWalkButton() : nullptr;
        // GetWalkButton gives null until the screen's Start has found its panel; in that case the
        // camera gets no swipe or pinch input from here.
        if (WalkwayCamera* camera = _walkwayCamera.get(); camera && buttons) {
            camera->_walkButton = buttons;
            camera->SwipeInput(buttons->InputSwipe());
            camera->PinchInput(buttons->InputPinch());
        }
    }
    _dataAccessor = std::move(accessor);
    _sceneColliders = sceneColliders;
    // A course left from an earlier set-up must not go on moving the pet while the counters are
    // being reset.
    StopRoutine(_takeMoveTarget);
    StartRoutine(OnSetWalkwayAnimal());
}

engine::Routine WalkwayAnimal::OnSetWalkwayAnimal() {
    while (!_initialized) co_await engine::NextFrame();
    _totalTime = 0.0f;
    _totalWalkRange = 0.0f;
    _irruptionTime = 0.0f;
    _gratificationPoint = 0;
    _isIrruption = false;
    // These count down from one full unit to the next reward; BookkeepingStep refills them.
    _nextGratificationWalk = GratificationUnit_Walk;
    _nextGratificationDash = GratificationUnit_Dash;
    _nextGratificationRest = GratificationUnit_Rest;
    auto findFeet = [this](const std::vector<std::string>& names, std::vector<engine::Ref<engine::Transform>>& feet) {
        // A bone that is not found leaves a null slot, so the list stays as long as the name list;
        // FollowGround divides by that length.
        feet.assign(names.size(), nullptr);
        for (size_t i = 0; i < names.size(); ++i)
            feet[i] = TransformSearch::SearchTransformFromNameInChildren(transform(), names[i]);
    };
    findFeet(FrontFootName, _frontFoots);
    findFeet(BackFootName, _backFoots);
    _lastPosition = transform()->position();
    if (WalkwayCamera* camera = _walkwayCamera.get()) camera->SetWalkwayAnimal(this);
    // The pet begins the walk seated and stays so until StartWalkway replaces this routine.
    ChangeMoveTarget(OnStopAndSit());
}

// Adds to the very list that was passed to SetWalkwayAnimal, so other holders of that list see the
// new entry too. A null collider or one already listed is ignored.
void WalkwayAnimal::AddSceneCollider(engine::Collider* col) {
    if (!GetSceneColliders() || !col) return;
    for (const auto& listed : *_sceneColliders)
        if (listed.get() == col) return;
    _sceneColliders->push_back(col);
}

// ---- the walk's course ------------------------------------------------------------------------

void WalkwayAnimal::ChangeMoveTarget(engine::Routine routine) {
    // The old routine is stopped first, since two courses at once would both set direction and
    // speed.
    StopRoutine(_takeMoveTarget);
    _takeMoveTarget = StartRoutine(std::move(routine));
}

void WalkwayAnimal::SetTension(WalkTension tension) {
    _walkTension = tension;
    // Only a pulling pet tightens the lead; the normal and lagging states both leave it slack.
    if (WalkwayRopeLead* lead = _walkwayRopeLead.get()) lead->ChangeLeadTension(tension == WalkTension::HIGH);
}

void WalkwayAnimal::StartWalkway(bool first) {
    _joyfulTime = R(JoyfulTimeReset.x, JoyfulTimeReset.y);
    if (_isIrruption) _quitWalkway = false;  // the reaction starts walking when it ends
    else ChangeMoveTarget(OnTakeWalkway());
    _isAddressCamera = false;
    // Pass true once per walk: each such call starts a further pair of routines, and a second dash
    // routine would spend and recover stamina twice per frame.
    if (first) {
        StartRoutine(OnDashStateControl());
        StartRoutine(OnIrruptionTarget());
    }
}

void WalkwayAnimal::StopWalkway() {
    SetTension(WalkTension::NORMAL);
    if (_restState != RestState::NONE) {
        if (WalkwayCamera* camera = _walkwayCamera.get()) camera->StartRelativeCamera(false);
        // The rest routine that would bring the buttons back is replaced below, so bring them
        // back here: after walking on, the dash button works again.
        if (WalkwayHUD* hud = _walkwayHUD.get()) {
            hud->ChageFinishButtonType(true);
            if (WalkController* screen = hud->WalkHUDController())
                if (WalkButton* buttons = screen->GetWalkButton()) buttons->SetupHideControlGroup(false);
        }
        _restState = RestState::NONE;
    }
    // During a reaction only this flag is set and the running routine is left in place; otherwise
    // the sitting routine takes over at once.
    _quitWalkway = true;
    if (!_isIrruption) ChangeMoveTarget(OnStopAndSit());
}

void WalkwayAnimal::FinishWalkway() {
    if (WalkwayHUD* hud = _walkwayHUD.get()) hud->AllHide();
    // The distance added is the one capped at the walk's target, so metres beyond it do not count
    // here. The totals are not cleared afterwards, so a second call would add them again.
    UserData::AddAchivementValue(AchievementType::ExploreWalk, _walkPurposeWalk);
    UserData::AddAchievementCount(AchievementType::ExploreGetCatPowder, _searchIrruptionCount);
    UserData::AddAchievementCount(AchievementType::ExploreResting, _markingIrruptionCount);
    AnimalThinkBase::AttachThink(gameObject(), _dataAccessor, false);
}

engine::Routine WalkwayAnimal::OnStopAndSit() {
    if (!_walkwayController) co_return;
    // A turn requested at the start may still be playing its opening animation; the pet lets that
    // end before it stops.
    if (_startDelay) {
        while (IsWalkStart()) co_await engine::NextFrame();
        _startDelay = false;
    }
    co_await OnWaitStopped(true);
    // Set before the animation plays, so that FollowGround leaves the pose alone while the pet is
    // sitting down and OnTakeWalkway knows it must stand up first.
    _quitSit = true;
    co_await PlayAndWait(&AnimalAnimationCommon::OnSit);
    // This loop has no exit of its own; it ends when another course replaces the routine.
    for (;;) {
        co_await engine::WaitSeconds(R(5.0f, 10.0f));
        co_await PlayAndWait(&AnimalAnimationCommon::OnScratch);
    }
}

engine::Routine WalkwayAnimal::PlayAndWait(void (AnimalAnimationCommon::*action)(std::function<void()>)) {
    AnimalAnimationCommon* driver = _animalAnimation.get();
    if (!driver) co_return;
    // The flag is shared with the callback because the routine can be stopped while the animation
    // still plays. The callback then writes to memory it keeps alive, not to a destroyed coroutine
    // frame.
    auto done = std::make_shared<bool>(false);
    (driver->*action)([done] { *done = true; });
    while (!*done) co_await engine::NextFrame();
}

// ---- walking ----------------------------------------------------------------------------------

void WalkwayAnimal::ResetTensionTimer() { _tensionTimer = R(2.5f, 5.0f); }

engine::Routine WalkwayAnimal::OnTakeWalkway() {
    for (;;) {
        WalkwayAnimalController* controller = _walkwayController.get();
        if (controller && controller->IsInitialized()) break;
        co_await engine::NextFrame();
    }
    // A seated pet stands up first: after a stop, and also at the first start, when it still
    // sits from the set-up (the ground following waits while it sits).
    if (_quitWalkway || _quitSit) {
        co_await PlayAndWait(&AnimalAnimationCommon::OnIdle);
        // Cleared only after the pet has stood up, so ground following stays off during the whole
        // movement.
        _quitWalkway = false;
        _quitSit = false;
    }
    _lastPosition = transform()->position();
    _walkTension = WalkTension::NORMAL;
    if (WalkwayAnimalAnimation* animation = GetAnimationAttachment()) animation->StartAroundNeck();
    _rememberedTension = WalkTension::NORMAL;
    ResetTensionTimer();
    _wanderTimer = R(5.0f, 7.0f);
    // Inputs kept from an earlier walk carry old times and would count as due at once. The queue
    // is emptied before StartTurn, which may put its own entry in.
    _delayConduct.clear();
    StartTurn();
    // Lives in the routine, so it keeps its value from frame to frame and begins as false on each
    // new walk.
    bool enteredWalkStart = false;
    for (;;) {
        WalkStep(engine::Time::deltaTime(), enteredWalkStart);
        co_await engine::NextFrame();
    }
}

namespace {

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// Unsigned angle in degrees, 0 to 180. A vector of almost no length gives 0, and the clamp keeps
// rounding from pushing acos out of its range.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

}  // namespace

// Queues one steering input that turns the pet towards the camera's heading when it stands far
// enough to one side. Differences of up to 30 degrees are left to normal steering.
void WalkwayAnimal::StartTurn() {
    WalkwayAnimalController* controller = _walkwayController.get();
    engine::Transform* group = MainCameraTransform();
    if (!controller || !group || std::abs(controller->CheckPositionSide()) <= kSideTurnLimit) return;
    glm::vec3 pet = Flat(transform()->forward());
    glm::vec3 camera = Flat(group->forward());
    float angle = AngleBetween(pet, camera);
    if (angle <= 30.0f) return;
    // The cross product's y tells the side: from +z to +x it is positive. A difference of 90
    // degrees thus becomes an input of 0.5 or -0.5, and 180 degrees the full 1.
    float sign = glm::cross(pet, camera).y < 0.0f ? -1.0f : 1.0f;
    // Dated back by the delay, so this input does not have to wait it out like a touch does.
    _delayConduct.push_back({engine::Time::time() - kConductDelay, sign * angle / 180.0f});
    _startDelay = true;
}

WalkwayAnimal::WalkTension WalkwayAnimal::NextTension(WalkTension current, WalkTension remembered, bool tired, int draw,
                                                      int secondDraw) {
    // A pull or a lag has to pass through NORMAL before another can begin. The same holds after a
    // calming press, when the remembered tension still differs from the current one. From rest, a
    // draw of 1 starts a pull; if the pet is tired it falls through to the second draw, where 2 or
    // less makes it lag.
    if (current != remembered || current != WalkTension::NORMAL) return WalkTension::NORMAL;
    if (draw <= 2 && !tired) return WalkTension::HIGH;
    if (secondDraw <= 2) return WalkTension::LOW;
    return WalkTension::NORMAL;
}

void WalkwayAnimal::WalkStep(float dt, bool& enteredWalkStart) {
    _tensionTimer -= dt;
    // The timer goes on running during a dash but is not acted on, so a change can come on the
    // first step after it.
    if (_isActionDash) {
        _rememberedTension = WalkTension::NORMAL;
    } else if (_tensionTimer < 0.0f) {
        // Repeats the first test of NextTension so that random numbers are drawn only when they
        // will be read. The two must stay alike: the 0 put in for an unused draw would otherwise
        // be read as a pull or a lag.
        bool calm = _walkTension != _rememberedTension || _walkTension != WalkTension::NORMAL;
        int draw = calm ? 0 : engine::Random::Range(0, 100);
        int secondDraw = (calm || (draw <= 2 && !_isStateTired)) ? 0 : engine::Random::Range(0, 100);
        SetTension(NextTension(_walkTension, _rememberedTension, _isStateTired, draw, secondDraw));
        if (_walkTension == WalkTension::NORMAL) ResetTensionTimer();
        else _tensionTimer = R(3.0f, 5.0f);
        _rememberedTension = _walkTension;
    }

    _wanderTimer -= dt;
    if (_wanderTimer <= 0.0f) {
        // Turns the point of interest up to 30 degrees to either side; GetAttractPosition uses it
        // when there is no target point.
        _attarctAxis = glm::angleAxis(glm::radians(R(-30.0f, 30.0f)), glm::vec3(0.0f, 1.0f, 0.0f));
        _wanderTimer = R(5.0f, 7.0f);
    }

    WalkwayAnimalController* controller = _walkwayController.get();
    float direction = TakeDelayedDirection(engine::Time::time(), controller ? controller->ConductAngle() : 0.0f);
    SetTargetDirectionDirect(direction, 1.0f);
    SetSpeedAtMps(GetWalkSpeed());

    if (_startDelay) {
        // The delay ends once the opening animation has been seen running and has then ended.
        // Testing only that it is not running would end the delay on the first frame, before the
        // animation begins.
        if (IsWalkStart()) enteredWalkStart = true;
        else if (enteredWalkStart) _startDelay = false;
    }
}

float WalkwayAnimal::TakeDelayedDirection(float now, float conduct) {
    float direction = 0.0f;
    // Searches from the newest entry back for the first that is old enough, which relies on the
    // queue being in time order. With a delay of 0.5 and entries at 1.0, 1.2 and 1.4, a call at
    // 1.75 takes the one at 1.2 and erases only the one at 1.0. The entry used stays, so it keeps
    // steering until the next is due.
    for (size_t i = _delayConduct.size(); i-- > 0;) {
        if (_delayConduct[i].time + kConductDelay <= now) {
            direction = _delayConduct[i].angle;
            _delayConduct.erase(_delayConduct.begin(), _delayConduct.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    // Queued after the search. While no entry is due yet, the result is 0, which is straight
    // ahead.
    _delayConduct.push_back({now, conduct});
    return direction;
}

float WalkwayAnimal::GetWalkSpeed() const {
    // Tested first, so a dash overrides a lagging pet that would otherwise stand still.
    if (_walkTension == WalkTension::HIGH || _isActionDash) return DashSpeed;
    if (_walkTension == WalkTension::LOW) return 0.0f;
    return WalkSpeed;
}

// ---- dash and stamina ---------------------------------------------------------------------------

bool WalkwayAnimal::IsDashAction() const {
    return !_isAddressCamera && _restState == RestState::NONE && !_isIrruption && _staminaPoint > 0.0f && !_isStateTired &&
           !_quitWalkway;
}

void WalkwayAnimal::CallDashActionControl() {
    if (_walkTension != WalkTension::NORMAL) {  // the press calms a pulling or lagging pet
        SetTension(WalkTension::NORMAL);
        _stopTension = true;
        return;
    }
    // While _stopTension is set, the press that calmed the pet does not go on to start a dash.
    if (_stopTension || !IsDashAction()) return;
    if (_actionDashTime <= 0.0f)
        if (WalkwayHUD* hud = _walkwayHUD.get()) hud->PressedDashButton();
    // A request lasts only a short time, so a longer dash needs repeated calls. The HUD is told
    // only when no request is still running, not at each renewal.
    if (_isMoveWalk) _actionDashTime = kDashRequestTime;
}

// Stamina changes go through here so that the listener, bound to the dash fill in
// WalkButton::SetupWalkButton, hears of them; writing the field directly would leave the display
// behind.
void WalkwayAnimal::StaminaPoint(float value) {
    _staminaPoint = value;
    if (OnStaminaChanged) OnStaminaChanged(value);
}

engine::Routine WalkwayAnimal::OnDashStateControl() {
    for (;;) {
        DashStateStep(engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
}

void WalkwayAnimal::DashStateStep(float dt) {
    // One branch runs per step: tired, dashing, or just finished dashing. Tiredness comes first,
    // so a dash request does not run down while the pet is recovering.
    if (_tiredTimer > 0.0f) {
        _tiredTimer -= dt;
        if (!_isStateTired) _tiredTimer = 0.0f;  // stamina was refilled meanwhile
        _isStateTired = _tiredTimer > 0.0f;
    } else if (_actionDashTime > 0.0f) {
        _actionDashTime -= dt;
        _isActionDash = true;
    } else if (_isActionDash) {
        // An exact comparison works because the drain below is cut off at exactly 0. An empty pet
        // can no longer renew its request, so the dash runs out and ends here.
        if (_staminaPoint == 0.0f) {
            _isStateTired = true;
            _tiredTimer = TiredTime;
        }
        _recoverWait = StaminaRecoverWait;
        _isActionDash = false;
    }
    if (WalkwayCamera* camera = _walkwayCamera.get()) camera->SetDashCamera(_isActionDash);
    if (_isActionDash) {
        // Stamina runs from 0 to 1 while the rates are in percent per second: a rate of 20 over
        // 0.5 s takes 0.1.
        StaminaPoint(std::max(_staminaPoint - StaminaConsumeRate * dt / 100.0f, 0.0f));
        return;
    }
    if (_recoverWait <= 0.0f) {
        float rate = StaminaRecoverRate / (_isStateTired ? 2.0f : 1.0f) * (_restState == RestState::REST ? StanimaRecoverRest : 1.0f);
        StaminaPoint(std::min(_staminaPoint + rate * dt / 100.0f, 1.0f));
    } else if (_restState == RestState::REST) {
        // Resting cancels the wait after a dash, and recovery begins on the next step.
        _recoverWait = 0.0f;
    }
    _recoverWait -= dt;
}

// ---- bookkeeping ----------------------------------------------------------------------------------

void WalkwayAnimal::Update() {
    WalkwayAnimalController* controller = _walkwayController.get();
    // Distance comes from what the controller reports, not from comparing positions, so moving the
    // pet by other means earns nothing here.
    BookkeepingStep(controller ? controller->LastMoveRange() : 0.0f, engine::Time::deltaTime());
}

void WalkwayAnimal::AddPointsWalk(int param0, float correct) {
    if (_dataAccessor) UserData::AddPoints(_dataAccessor->Id(), PointActionType::Walk, param0, 0, 0, correct, nullptr);
}

void WalkwayAnimal::MoodByWalk(int param0) {
    if (_dataAccessor) _dataAccessor->AddMoodByAction(PointActionType::Walk, param0, 0, 1.0f);
}

void WalkwayAnimal::BookkeepingStep(float gained, float dt) {
    float d = std::max(gained, 0.0f);
    float range = static_cast<float>(_walkwayPurpose.range);
    float before = _totalWalkRange;
    // Two totals are kept: this one stops at the target and feeds the HUD and the achievement,
    // while _totalWalkRange goes on growing and decides whether the goal is met.
    _walkPurposeWalk = std::min(_walkPurposeWalk + d, range);
    _totalWalkRange += d;
    // True only on the step that crosses the target, for example from 499.6 to 500.1 with a target
    // of 500, so the reward is given once. A target of 0 is not crossed and gives none.
    if (before < range && _totalWalkRange >= range && _dataAccessor) {
        AddPointsWalk(1, 1.0f);
        MoodByWalk(1);
        if (WalkwayHUD* hud = _walkwayHUD.get()) hud->MoneyUpdate();
    }
    float dashed = _isActionDash ? d : 0.0f;
    float walked = d - dashed;
    float rested = _restState == RestState::REST ? dt : 0.0f;
    _dashRange += dashed;
    _restTime += rested;
    _lastPosition = transform()->position();

    _nextGratificationWalk -= walked;
    if (_nextGratificationWalk < 0.0f) {
        IncreaseGratificationPoint(1);
        // Adding the unit instead of resetting to it keeps the overshoot: with a unit of 10, 0.3
        // left and 0.5 walked, the next reward is 9.8 away. One step pays one reward at most; a
        // larger gain leaves the counter negative and pays on the following steps.
        _nextGratificationWalk += GratificationUnit_Walk;
    }
    _nextGratificationDash -= dashed;
    if (_nextGratificationDash < 0.0f) {
        IncreaseGratificationPoint(2);
        _nextGratificationDash += GratificationUnit_Dash;
    }
    _nextGratificationRest -= rested;
    if (_nextGratificationRest < 0.0f) {
        IncreaseGratificationPoint(1);
        _nextGratificationRest += GratificationUnit_Rest;
    }

    if (_remainDirtyDemeritTime > 0.0f) {
        // Stopping at exactly 0 makes this block run once more to end the effect, and then no
        // longer.
        _remainDirtyDemeritTime = std::max(_remainDirtyDemeritTime - dt, 0.0f);
        if (WalkwayEffects* effects = _walkwayEffects.get()) {
            if (_remainDirtyDemeritTime > 0.0f) effects->PlayDirtyDemeritEffect(transform());
            else effects->StopDirtyDemeritEffect();
        }
    }

    _totalTime += dt;
    if (_isIrruption) _irruptionTime += dt;
    _joyfulTime -= dt;
    _addressInterval -= dt;
    RefreshHUD();
}

void WalkwayAnimal::RefreshHUD() {
    WalkwayHUD* hud = _walkwayHUD.get();
    if (!hud) return;
    hud->SetTotalWalkRange(_walkPurposeWalk);
    hud->SetDashGauge(_staminaPoint, _isStateTired);
    hud->EnableButtons(EnableFinishAction(), IsDashAction(), false);
}

void WalkwayAnimal::IncreaseGratificationPoint(int amount) {
    // While the pet is dirty the points are frozen: losses are dropped as well as gains.
    if (_remainDirtyDemeritTime > 0.0f) return;
    int old = _gratificationPoint;
    _gratificationPoint = std::max(old + amount, 0);
    if (amount > 0) {
        if (WalkwayEffects* effects = _walkwayEffects.get()) effects->PlayIncreaseEffect(transform());
        AddPointsWalk(0, static_cast<float>(amount));
    }
    // Mood rises once for each multiple of 5 that is passed: going from 4 to 6 gives 6/5 - 4/5 = 1
    // in whole numbers. A loss makes the difference zero or negative, so the loop does not run.
    for (int step = _gratificationPoint / 5 - old / 5; step > 0; --step) MoodByWalk(0);
    if (WalkwayHUD* hud = _walkwayHUD.get()) hud->MoneyUpdate();
}

bool WalkwayAnimal::IsAchievedPurpose() const {
    // While the HUD is still giving a treasure direction, the walk does not count as complete,
    // even with all three goals reached.
    if (WalkwayHUD* hud = _walkwayHUD.get(); hud && hud->IsGetTreasureDirection()) return false;
    return _totalWalkRange >= static_cast<float>(_walkwayPurpose.range) && _searchIrruptionCount >= _walkwayPurpose.search &&
           _markingIrruptionCount >= _walkwayPurpose.marking;
}

// ---- attraction and references ----------------------------------------------------------------------

bool WalkwayAnimal::IsAttractPosition() const {
    // A chosen point attracts a pet of any character; without one, only the Fine character has a
    // place to be drawn to.
    if (_irruptionTarget) return true;
    return _dataAccessor && _dataAccessor->Data().character == AnimalCharacter::Fine;
}

glm::vec3 WalkwayAnimal::GetAttractPosition(glm::vec3 dir) const {
    glm::vec3 position = transform()->position();
    if (WalkwayPointImpl* point = _irruptionTarget.get()) return point->GetEnconterPosition(position);
    // The length of dir sets how far away the place lies; the wander rotation changes only its
    // bearing.
    return position + _attarctAxis * dir;
}

// A pet without data counts as male.
bool WalkwayAnimal::IsMale() const { return !_dataAccessor || _dataAccessor->Data().sex == Sex::Male; }

engine::Camera* WalkwayAnimal::MainCamera() const {
    WalkwayCamera* camera = _walkwayCamera.get();
    return camera ? camera->MainCamera() : nullptr;
}

engine::Transform* WalkwayAnimal::MainCameraTransform() const {
    WalkwayCamera* camera = _walkwayCamera.get();
    return camera ? camera->MainCameraTransform() : nullptr;
}

WalkwayAnimalAnimation* WalkwayAnimal::GetAnimationAttachment() const {
    // Gives null if the attachment is of another type, so callers check the result.
    return dynamic_cast<WalkwayAnimalAnimation*>(AnimalAnimationAttachment());
}

bool WalkwayAnimal::EnableFinishAction() const { return _isIrruption || _irruptionTarget; }

// ---- ground following ---------------------------------------------------------------------------------

void WalkwayAnimal::OnLateUpdate() { FollowGround(); }

void WalkwayAnimal::FollowGround() {
    if (!GetSceneColliders() || _sceneColliders->empty()) return;
    // The highest hit below the average of the found bones (the sum over the whole name list).
    auto groundBelow = [this](const std::vector<engine::Ref<engine::Transform>>& feet, glm::vec3& hitPoint) {
        if (feet.empty()) return false;
        glm::vec3 sum(0.0f);
        for (const auto& foot : feet)
            if (foot) sum += foot->position();
        glm::vec3 average = sum / static_cast<float>(feet.size());
        engine::Ray ray(average + glm::vec3(0.0f, kGroundRayLift, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f));
        bool found = false;
        for (const auto& ref : *_sceneColliders) {
            engine::Collider* collider = ref.get();
            if (!collider || !collider->isActiveAndEnabled()) continue;
            engine::RaycastHit hit;
            // Colliders may lie above one another, such as a kerb on a road; keeping the higher
            // hit stops the feet from sinking into the upper one.
            if (collider->Raycast(ray, hit, kGroundRayLength) && (!found || hit.point.y > hitPoint.y)) {
                hitPoint = hit.point;
                found = true;
            }
        }
        return found;
    };
    glm::vec3 front(0.0f), back(0.0f);
    bool frontHit = groundBelow(_frontFoots, front);
    bool backHit = groundBelow(_backFoots, back);
    // Relies on the order of RestState: the states after STOPWAIT count as resting.
    if (_restState > RestState::STOPWAIT || _quitSit) return;  // resting or seated: keep the pose
    glm::vec3 position = transform()->position();
    float pitch = 0.0f;
    if (frontHit && backHit) {
        // Front ground at 1.1 and back at 0.9, 0.8 apart on the level, give a slope of about 14
        // degrees and a height of 1.0.
        pitch = glm::degrees(std::atan2(front.y - back.y, std::hypot(front.x - back.x, front.z - back.z)));
        position.y = (front.y + back.y) * 0.5f;
    } else if (frontHit || backHit) {
        // With one hit there is no slope to measure, so the pet is levelled at that height. With
        // none it keeps its height and is levelled too.
        position.y = frontHit ? front.y : back.y;
    }
    float yaw = transform()->eulerAngles().y;
    // Heading is kept and roll is set to 0. The pitch is negated because a raised front needs a
    // negative turn about the x axis.
    transform()->SetPositionAndRotation(position, engine::Euler(glm::vec3(-pitch, yaw, 0.0f)));
}

}  // namespace Morvane
