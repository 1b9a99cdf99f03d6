/*
 * Runs a pet's movement as a pair of cooperating coroutine layers. Step routines such as
 * OnMoveTarget and OnTurnTarget write a target speed and direction once a frame, and Locomotion
 * reads those targets, eases the real speed towards them and feeds the animator. The animator's
 * root motion is what carries the pet, so the step routines measure position and heading afresh
 * after each frame. When a direction is set while the target speed is 0, Locomotion hands control
 * to TurnRoutine until the turn ends or walking is asked for. The flag _isMoveWalk reports back to
 * the step routines whether the pet is still moving.
 */
#include "pet/body/motion/AnimalMoveCommon.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/glm.hpp>

#include "core/fpsViewer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "pet/body/motion/ShibaDogDatas.h"

namespace Morvane {

namespace {

const int kSpeedId = engine::Animator::StringToHash("Speed");
const int kDirectionId = engine::Animator::StringToHash("Direction");
const int kTurnDirectionId = engine::Animator::StringToHash("TurnDirection");
const int kWalkRunStart = engine::Animator::StringToHash("WalkRunStart");
const int kWalkRun = engine::Animator::StringToHash("WalkRun");
constexpr const char* kWalkRunStartName = "WalkRunStart";
constexpr const char* kWalkRunName = "WalkRun";
// A walk that stopped to turn towards a point inside its turning circle goes on once it faces the
// point within this many degrees.
constexpr float kFacingAngle = 10.0f;

// Degrees between two vectors; 0 when either is zero.
float UnsignedAngle(glm::vec3 a, glm::vec3 b) {
    float d = glm::length(a) * glm::length(b);
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1 for parallel vectors, where acos would give
    // NaN, so it is clamped first.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / d, -1.0f, 1.0f)));
}

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// A vector of length 1e-5 or less gives zero instead of a division by almost nothing. The cross
// product built from it is then zero too, so a target right under the pet counts as not reversed.
glm::vec3 NormalizedOrZero(glm::vec3 v) {
    float l = glm::length(v);
    return l > 1e-5f ? v / l : glm::vec3(0.0f);
}

}  // namespace

// ---- lifecycle -----------------------------------------------------------------------------

void AnimalMoveCommon::Start() {
    _myAnimator = GetComponent<engine::Animator>();
    _animalAnimation = GetComponent<AnimalAnimationCommon>();
    // Locomotion is started before OnStart, and _initialized is raised last, so an attachment
    // waiting in AttachWhenStarted is installed only after the subclass has finished its own
    // start.
    _locomotion = StartRoutine(Locomotion());
    OnStart();
    _initialized = true;
}

void AnimalMoveCommon::OnEnable() {
    // The engine stops the routines of a disabled object; a re-enabled move carries on.
    if (_locomotion.IsParked()) StartRoutine(_locomotion);
    if (_moveRoutine.IsParked()) StartRoutine(_moveRoutine);
}

void AnimalMoveCommon::LateUpdate() {
    // A move waiting to be destroyed must not shift the pet any more, since its successor may
    // already be on the same object.
    if (IsDestroyRequested()) return;
    StopPositionCompensation();
    OnLateUpdate();
}

// Moves with a destroy request can still be among the components during a handover, so they are
// passed over and the first live one is returned.
AnimalMoveCommon* AnimalMoveCommon::CurrentMove(const engine::GameObject* pet) {
    if (!pet) return nullptr;
    for (AnimalMoveCommon* move : pet->GetComponents<AnimalMoveCommon>())
        if (!move->IsDestroyRequested()) return move;
    return nullptr;
}

Morvane::AnimalAnimationAttachment* AnimalMoveCommon::AnimalAnimationAttachment() const {
    AnimalAnimationCommon* driver = _animalAnimation.get();
    return driver ? driver->AnimalAnimationAttachment() : nullptr;
}

// The x axis stands for the whole scale, so speeds and ranges assume a uniformly scaled model.
float AnimalMoveCommon::ModelScale() const { return transform()->lossyScale().x; }

// Takes only half of the model's deviation from scale 1: a scale of 2 gives 1.5, and a scale of
// 0.5 gives 0.75.
float AnimalMoveCommon::GetFrontRangeScale() const { return (ModelScale() - 1.0f) * 0.5f + 1.0f; }

void AnimalMoveCommon::AnimationAttachment() { OnAnimationAttachment<Morvane::AnimalAnimationAttachment>(); }

engine::Routine AnimalMoveCommon::AttachWhenStarted(std::function<void()> attach) {
    while (!_initialized) co_await engine::NextFrame();
    attach();
}

// ---- targets --------------------------------------------------------------------------------

void AnimalMoveCommon::SetSpeedAtMps(float mps) {
    if (mps == _targetMps) return;
    float scale = ModelScale();
    _targetMps = mps;
    // The table is looked up at the speed of an unscaled pet, so a pet of scale 2 asked for 1 m/s
    // is searched at 0.5. A scale of 0 or less is treated as 1 to avoid dividing by it. The search
    // comes first because the next line uses _targetStay.
    ShibaDogDatas::BinarySearchFromMps(mps / (scale > 0.0f ? scale : 1.0f), _targetStay);
    _targetSpeed = ShibaDogDatas::GetValueFromMps(mps, scale, _targetStay);
}

void AnimalMoveCommon::SetMinimumSpeed(bool stay) {
    // With stay set, a pet already asked to walk keeps its speed. The value 0.11 lies just above
    // the 0.1 that Locomotion takes as the border between standing and walking, which makes it the
    // slowest target that still counts as a walk.
    if ((stay && _targetSpeed > 0.1f) || _targetSpeed == 0.11f) return;
    float scale = ModelScale();
    _targetSpeed = 0.11f;
    _targetMps = ShibaDogDatas::GetMpsFromValue(0.11f) * scale;
    ShibaDogDatas::BinarySearchFromMps(_targetMps / (scale > 0.0f ? scale : 1.0f), _targetStay);
}

void AnimalMoveCommon::SetTargetDirection(float angle, bool rvs) { SetTargetDirection(angle, rvs, GetMoveDirectionLimit()); }

void AnimalMoveCommon::SetTargetDirection(float angle, bool rvs, float max) {
    // Half a turn maps to 1, and rvs gives the sign: 90 degrees with rvs set becomes -0.5, which a
    // max of 0.4 would cut to -0.4.
    _targetDirection = std::clamp(angle / 180.0f * (rvs ? -1.0f : 1.0f), -max, max);
}

void AnimalMoveCommon::SetTargetDirectionDirect(float direction, float max) {
    _targetDirection = std::clamp(direction, -max, max);
}

void AnimalMoveCommon::ToTargetParameter(glm::vec3 targetPosition, float& range, float& angle, glm::vec3& cross) const {
    ToTargetParameter(targetPosition, transform()->position(), range, angle, cross);
}

// Works on the ground plane only, so a height difference adds nothing to range or angle. The angle
// has no sign; callers read the side from cross.y, which is positive for a target on +x when the
// pet faces +z (yaw 0).
void AnimalMoveCommon::ToTargetParameter(glm::vec3 targetPosition, glm::vec3 currentPosition, float& range,
                                         float& angle, glm::vec3& cross) const {
    glm::vec3 v = Flat(targetPosition - currentPosition);
    float yaw = glm::radians(transform()->eulerAngles().y);
    glm::vec3 forward(std::sin(yaw), 0.0f, std::cos(yaw));
    range = glm::length(v);
    angle = UnsignedAngle(forward, v);
    cross = glm::cross(forward, NormalizedOrZero(v));
}

void AnimalMoveCommon::SetCompensationStopPosition(glm::vec3 pos) {
    _compansationPosition = pos;
    _isCompansation = true;
}

float AnimalMoveCommon::SmoothValue(float origin, float target, float max) {
    return SmoothValue(origin, target, max, 15.0f, engine::Time::deltaTime());
}

float AnimalMoveCommon::SmoothValue(float origin, float target, float max, float step) {
    return SmoothValue(origin, target, max, step, engine::Time::deltaTime());
}

// Returns a step, not the new value, so callers must add it to origin. The difference is cut to
// max before scaling, which limits the speed of change: from 0 to 2 with max 0.5, step 15 and a
// rate of 1/60 the step is 0.125. A remaining difference of 0.03 would give 0.0075, below 0.01, so
// the full 0.03 is returned and the value lands exactly on its target.
float AnimalMoveCommon::SmoothValue(float origin, float target, float max, float step, float rate) {
    float d = target - origin;
    if (d == 0.0f) return 0.0f;
    d = std::clamp(d, -max, max);
    float s = d * step * rate;
    return std::fabs(s) < 0.01f ? d : s;  // the last small piece is taken whole
}

float AnimalMoveCommon::EstimateStopRange(float targetMps) {
    if (!_myAnimator) return 0.0f;
    // The result is kept for as long as the current speed is unchanged, so several calls in one
    // frame run the simulation once. A pet that has not moved yet matches the initial zeros and
    // gets 0.
    if (_currentMps == _estimateMps) return _estimateRange;
    _estimateMps = _currentMps;
    // The meter reads 0 until its first window has ended: a rate that is not positive counts as none.
    fpsViewer* meter = fpsViewer::Instance();
    float fps = meter ? meter->getFPS() : 0.0f;
    float t = fps > 0.0f && std::isfinite(fps) ? 1.0f / fps : 1.0f / 30.0f;
    float sum = 0.0f, v = _currentMps;
    // Plays the braking ahead with the same easing as Locomotion and adds up the distance of each
    // simulated frame. From 1 m/s at 30 frames a second the speeds run 1, 0.75, 0.5, 0.25, 0.125
    // and so on, about 0.09 m in total. The step count bounds the loop should the speed never come
    // down to targetMps.
    for (int steps = 0; v > targetMps && steps < 1024; ++steps) {
        sum += t * v;
        v += SmoothValue(v, 0.0f, 0.5f, 15.0f, t);
    }
    _estimateRange = _estimateMps > 0.1f ? std::max(sum + ShibaDogDatas::GetStopMomentum(ModelScale()), 0.01f) : sum;
    return _estimateRange;
}

void AnimalMoveCommon::StopPositionCompensation() {
    // The pull towards the stop position works only while the target speed is 0, at no more than
    // 0.15 units a second, and ends once the pet has come to rest.
    if (_targetMps != 0.0f || !_isCompansation) return;
    float stop = EstimateStopRange(0.0f);
    engine::Transform* t = transform();
    glm::vec3 v = Flat(_compansationPosition - t->position());
    float length = glm::length(v);
    if (length > 0.0f) t->position(t->position() + v / length * std::min(engine::Time::deltaTime() * 0.15f, length - stop));
    if (!_isMoveWalk) _isCompansation = false;
}

// ---- leaving and forced idle ----------------------------------------------------------------------

void AnimalMoveCommon::LeaveMove(std::function<void()> leaveNotify) {
    _leaveNotify = std::move(leaveNotify);
    // The running step routine is stopped first, because it would go on setting speed and
    // direction against the stop that follows.
    if (_moveRoutine) StopRoutine(_moveRoutine);
    _moveRoutine.reset();
    if (!IsSuddenLeave()) {
        _moveRoutine = StartRoutine(OnStopAndLeave());
    } else if (_leaveNotify) {
        _leaveNotify();
    }
}

engine::Routine AnimalMoveCommon::OnStopAndLeave() {
    co_await OnWaitStopped(true);
    if (_leaveNotify) _leaveNotify();
}

void AnimalMoveCommon::ForceIdle() {
    _targetDirection = 0.0f;
    SetSpeedAtMps(0.0f);
    // Without the sudden break Locomotion would ease the speed down over several frames; with it
    // the current speed drops to the target in one pass.
    _isSuddenBreak = true;
    if (engine::Animator* a = _myAnimator.get()) {
        a->ResetParameters();
        const std::pair<const char*, const char*> idle[] = {{"Idle", "Base Layer"},
                                                            {"Add_DefaultFace", "Face"},
                                                            {"Jaw FeelingGood", "JawAndToungue Layer Add"},
                                                            {"EyeIdle", "Eye Layer Add"}};
        for (const auto& [state, layer] : idle) a->Play(state, a->GetLayerIndex(layer));
    }
    if (AnimalAnimationCommon* driver = _animalAnimation.get()) {
        driver->ResetControl();
        driver->OnIdle(nullptr);
    }
}

void AnimalMoveCommon::DestroyMove() {
    // Both handles are cleared after the routines stop, so OnEnable finds nothing parked to
    // restart.
    StopAllRoutines();
    _moveRoutine.reset();
    _locomotion.reset();
    engine::Object::Destroy(this);
}

// ---- building blocks ----------------------------------------------------------------------------

float AnimalMoveCommon::WalkTurnRate() {
    engine::Animator* a = _myAnimator.get();
    std::shared_ptr<const engine::AnimatorController> controller = a ? a->runtimeAnimatorController() : nullptr;
    const int layer = controller ? controller->FindLayer("Base Layer") : -1;
    if (layer < 0) return 0.0f;
    const engine::AnimatorLayerData& data = controller->Layers()[static_cast<size_t>(layer)];
    const int walk = data.FindState(kWalkRunName);
    if (walk < 0) return 0.0f;
    // Locomotion doubles the target direction and cuts it at 1 before steering, so the hardest
    // steering this move can reach is worked out the same way: a limit of 0.3 gives 0.6, and 0.5
    // or more gives 1.
    const float fullSteering = std::min(2.0f * GetMoveDirectionLimit(), 1.0f);
    const float degrees = data.states[static_cast<size_t>(walk)].rootMotion.angularYaw.Evaluate(fullSteering);
    return glm::radians(std::fabs(degrees)) * ModelScale();  // the walk plays at the model scale
}

// The circle a walk at `mps` turns on at full steering touches the pet's heading at the pet; a
// point inside it (range < diameter × sin angle) cannot be reached by steering alone.
bool AnimalMoveCommon::InsideTurningCircle(float range, float angle, float mps, float turnRate) {
    if (turnRate <= 0.0f || mps <= 0.0f) return false;
    // Speed over turn rate is the radius. At 1 m/s and 2 radians a second the radius is 0.5, so a
    // point at 90 degrees is inside when nearer than 1, and a point at 30 degrees when nearer than
    // 0.5.
    return range < 2.0f * mps / turnRate * std::sin(glm::radians(angle));
}

engine::Routine AnimalMoveCommon::OnMoveTarget(glm::vec3 targetPos, float moveSpeed, float tolerance,
                                               std::function<bool()> arrivalNotify) {
    SetSpeedAtMps(moveSpeed);
    const float turnRate = WalkTurnRate();
    bool turningOnTheSpot = false;
    while (true) {
        float range, angle;
        glm::vec3 cross;
        ToTargetParameter(targetPos, range, angle, cross);
        // The stopping distance is part of the test, so a pet told to stop on arrival comes to
        // rest near the point. A callback that answers false keeps the walk going and is asked
        // again on each later frame within range.
        if (range <= EstimateStopRange(0.0f) + tolerance && (!arrivalNotify || arrivalNotify())) {
            // Arrival can come during a turn on the spot, when the target speed is 0, so the asked
            // speed is put back. The routine ends with the pet still walking, and stopping it is
            // left to the caller.
            SetSpeedAtMps(moveSpeed);
            co_return;
        }
        // Steering alone would circle a point inside the turning circle for ever: the pet stops,
        // turns towards it on the spot and walks on at the asked speed once it faces it.
        if (!turningOnTheSpot && InsideTurningCircle(range, angle, _currentMps, turnRate)) {
            turningOnTheSpot = true;
            SetSpeedAtMps(0.0f);
        } else if (turningOnTheSpot && angle < kFacingAngle) {
            turningOnTheSpot = false;
            SetSpeedAtMps(moveSpeed);
        }
        // Direction is renewed each frame, since the pet's own motion changes the angle. At target
        // speed 0 this same value is what makes Locomotion turn the pet on the spot.
        SetTargetDirection(angle, cross.y < 0.0f);
        co_await engine::NextFrame();
    }
}

engine::Routine AnimalMoveCommon::OnAroundTarget(glm::vec3 targetPos, glm::vec3 stepPos, float moveSpeed,
                                                 float toleranceAngle, float toleranceRange,
                                                 std::function<glm::vec3(glm::vec3)> arrivalNotify) {
    return CircleAround(targetPos, stepPos, moveSpeed, toleranceAngle, toleranceRange, std::move(arrivalNotify),
                        AroundRebase::ToReturnedPoint);
}

engine::Routine AnimalMoveCommon::CircleAround(glm::vec3 targetPos, glm::vec3 stepPos, float moveSpeed,
                                               float toleranceAngle, float toleranceRange,
                                               std::function<glm::vec3(glm::vec3)> arrivalNotify, AroundRebase rebase) {
    // The goal is kept as an offset from the centre stepPos; its length is the radius of the
    // circle to walk.
    glm::vec3 around = Flat(targetPos - stepPos);
    float radius = glm::length(around);
    SetSpeedAtMps(moveSpeed);
    while (true) {
        glm::vec3 p = Flat(transform()->position() - stepPos);
        float theta = UnsignedAngle(around, p);
        float sign = glm::cross(p, around).y < 0.0f ? -1.0f : 1.0f;
        // The aim point lies on the circle at most 45 degrees ahead of the pet, on the shorter way
        // round. With 120 degrees left the pet aims 45 degrees on; with 30 left it aims at the
        // goal itself. Aiming straight at a far goal would cut across the circle.
        glm::quat towards = glm::angleAxis(glm::radians(sign * std::min(theta, 45.0f)), glm::vec3(0.0f, 1.0f, 0.0f));
        glm::vec3 point = stepPos + (towards * NormalizedOrZero(p)) * radius;
        float range, angle;
        glm::vec3 cross;
        ToTargetParameter(point, range, angle, cross);
        SetTargetDirection(angle, cross.y < 0.0f);
        if (theta < toleranceAngle || range <= EstimateStopRange(0.0f) + toleranceRange) {
            if (!arrivalNotify) co_return;
            glm::vec3 next = arrivalNotify(point);
            // Answering with the very point that was passed in ends the walk; another answer sets
            // a new goal and radius, and the circling goes on about the same centre.
            if (next == point) co_return;
            around = Flat((rebase == AroundRebase::ToReturnedPoint ? next : point) - stepPos);
            radius = glm::length(around);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine AnimalMoveCommon::OnTurnTarget(glm::vec3 targetPos, float tolerance, std::function<bool()> arrivalNotify) {
    // The pet must stand first, because Locomotion turns on the spot only at target speed 0.
    co_await OnWaitStopped(true);
    while (true) {
        float range, angle;
        glm::vec3 cross;
        ToTargetParameter(targetPos, range, angle, cross);
        if (angle < tolerance && (!arrivalNotify || arrivalNotify())) {
            // A direction left over here would make Locomotion begin another turn.
            SetTargetDirectionDirect(0.0f, 1.0f);
            co_return;
        }
        SetTargetDirection(angle, cross.y < 0.0f);
        co_await engine::NextFrame();
    }
}

engine::Routine AnimalMoveCommon::OnWaitStopped(bool directionReset) {
    if (directionReset) _targetDirection = 0.0f;
    SetSpeedAtMps(0.0f);
    // At least one frame is waited before _isMoveWalk is read, as the flag may still describe the
    // time before the speed was set to 0. If directionReset is false and a direction remains, a
    // turn on the spot can hold the flag up.
    do {
        co_await engine::NextFrame();
    } while (_isMoveWalk);
}

// ---- locomotion -------------------------------------------------------------------------------

void AnimalMoveCommon::ReadStates(int layer, int& current, int& next, bool& inTransition) const {
    engine::Animator* a = _myAnimator.get();
    inTransition = a->IsInTransition(layer);
    current = a->GetCurrentAnimatorStateInfo(layer).shortNameHash;
    next = inTransition ? a->GetNextAnimatorStateInfo(layer).shortNameHash : 0;
}

engine::Routine AnimalMoveCommon::Locomotion() {
    while (true) {
        while (!_myAnimator || !_animalAnimation) {
            co_await engine::NextFrame();
            _myAnimator = GetComponent<engine::Animator>();
            _animalAnimation = GetComponent<AnimalAnimationCommon>();
        }
        engine::Animator* a = _myAnimator.get();
        const int layer = a->GetLayerIndex("Base Layer");
        // Starts from what the animator is playing now, so a new move takes over a walking pet at
        // its present speed instead of from zero.
        float spd = a->GetFloat(kSpeedId), dir = a->GetFloat(kDirectionId);
        float smoothed = dir, startDirection = dir, backTargetSlow = 0.0f;
        _currentMps = ShibaDogDatas::GetMpsFromValue(spd) * ModelScale();
        // Both components are looked up again on each pass, since either may go away during a
        // wait. The outer loop then waits for them to return and reads the start values anew.
        while ((a = _myAnimator.get()) && _animalAnimation) {
            int current, next;
            bool inTransition;
            ReadStates(layer, current, next, inTransition);
            _isMoveWalk = true;
            // Only when target and actual speed are both at standing level and no transition is
            // running does the animator state decide; otherwise the pet counts as moving.
            if (_targetSpeed <= 0.1f && spd <= 0.1f && !inTransition)
                _isMoveWalk = current == kWalkRun || current == kWalkRunStart;

            if (_targetDirection != 0.0f && _targetSpeed == 0.0f) {
                _isMoveWalk = true;
                Motion turned;
                co_await TurnRoutine(&turned);
                // A turn that did not report done lost one of its components, so the start values
                // must be read again.
                if (!turned.done || !(a = _myAnimator.get()) || !_animalAnimation) break;
                spd = turned.spd;
                dir = turned.dir;
                ReadStates(layer, current, next, inTransition);
                _isMoveWalk = _targetSpeed > 0.1f || spd > 0.1f;
            }

            float slowTarget = 0.0f, slowStep = 0.5f;
            if ((current == kWalkRunStart && !inTransition) || next == kWalkRunStart) {
                // The direction is caught on entering the start animation and held until it ends,
                // so target changes during that clip do not bend it.
                if (!_isWalkStart) startDirection = _targetDirection;
                _isWalkStart = true;
            } else {
                _isWalkStart = false;
                if (std::fabs(_targetDirection) > GetWalkTurnAngle()) {
                    // Despite its name slowTarget is the amount to take off: at a target of 1 m/s
                    // it is 0.7, leaving 0.3 m/s for the sharp turn. Targets of 0.3 or less are
                    // not slowed. The default limit of 0.4 corresponds to 72 degrees.
                    slowTarget = std::max(_targetMps - 0.3f, 0.0f);
                    slowStep = 0.25f;
                }
            }
            backTargetSlow += SmoothValue(backTargetSlow, slowTarget, slowStep);

            // The eased target never goes below standing, or the pet would walk backwards while
            // the slowdown of a sharp turn is still easing off.
            if (_isSuddenBreak && _currentMps > _targetMps) _currentMps = _targetMps;
            else _currentMps += SmoothValue(_currentMps, std::max(_targetMps - backTargetSlow, 0.0f), 0.5f);

            float scale = ModelScale();
            spd = ShibaDogDatas::GetValueFromMps(_currentMps, scale, _targetStay);

            if (_isWalkStart) dir += SmoothValue(dir, startDirection, 0.7f);
            else if (_targetSpeed > 0.1f) dir += SmoothValue(dir, std::clamp(2.0f * _targetDirection, -1.0f, 1.0f), 0.3f);
            else dir = 0.0f;

            _animalAnimation->RegisterAnimationSpeed(kWalkRunStartName, scale);
            _animalAnimation->RegisterAnimationSpeed(kWalkRunName, scale);

            a->SetFloat(kSpeedId, spd);
            // A second easing softens what the animator sees, while dir keeps its own value for
            // the next pass. The factor is capped at 1 so that a frame longer than 0.125 s cannot
            // overshoot.
            smoothed += (dir - smoothed) * std::clamp(engine::Time::deltaTime() * 8.0f, 0.0f, 1.0f);
            a->SetFloat(kDirectionId, smoothed);
            _isSuddenBreak = false;
            co_await engine::NextFrame();
        }
    }
}

// Goes through three stages: bring speed and direction to zero, wait for idle, then play the turn.
// It sets done only when it ends in an orderly way; an early exit leaves out untouched, which
// tells Locomotion to start over.
engine::Routine AnimalMoveCommon::TurnRoutine(Motion* out) {
    engine::Animator* a = _myAnimator.get();
    AnimalAnimationCommon* driver = _animalAnimation.get();
    if (!a || !driver) co_return;
    float spd = a->GetFloat(kSpeedId), dir = a->GetFloat(kDirectionId);
    _currentMps = ShibaDogDatas::GetMpsFromValue(spd) * ModelScale();
    while (spd > 0.1f || dir != 0.0f) {
        _currentMps = _isSuddenBreak ? 0.0f : _currentMps + SmoothValue(_currentMps, 0.0f, 0.5f);
        float scale = ModelScale();
        spd = ShibaDogDatas::GetValueFromMps(_currentMps, scale, false);
        dir += SmoothValue(dir, 0.0f, 0.3f);
        driver->RegisterAnimationSpeed(kWalkRunStartName, scale);
        driver->RegisterAnimationSpeed(kWalkRunName, scale);
        a->SetFloat(kSpeedId, spd);
        a->SetFloat(kDirectionId, dir);
        // The values reached so far are handed back, so the walk picks up from them without a
        // jump.
        if (_targetSpeed > 0.1f) {  // walking was asked for meanwhile
            *out = {spd, dir, true};
            co_return;
        }
        co_await engine::NextFrame();
        if (!(a = _myAnimator.get()) || !(driver = _animalAnimation.get())) co_return;
    }
    spd = dir = 0.0f;
    driver->UnregisterAnimationSpeed(kWalkRunStartName);
    driver->UnregisterAnimationSpeed(kWalkRunName);
    a->SetFloat(kSpeedId, 0.0f);
    a->SetFloat(kDirectionId, 0.0f);

    // The callbacks may come after this routine has gone, so they only raise shared flags.
    auto idle = std::make_shared<bool>(false);
    driver->WaitIdle([idle] { *idle = true; });
    // The wait goes through idle first, and the turn direction is written only afterwards, so the
    // turn uses the newest target direction.
    while (!*idle) {
        co_await engine::NextFrame();
        if (!_animalAnimation) co_return;
    }
    if (!(a = _myAnimator.get())) co_return;
    a->SetFloat(kTurnDirectionId, _targetDirection);
    auto finished = std::make_shared<bool>(false), away = std::make_shared<bool>(false);
    _animalAnimation->OnTurn([finished] { *finished = true; }, [away] { *away = true; });
    // Both callbacks must have come before the turn counts as over, but a request to walk ends the
    // wait early.
    while (!(*finished && *away) && !(_targetSpeed > 0.1f)) {
        co_await engine::NextFrame();
        if (!_animalAnimation) co_return;
    }
    if ((a = _myAnimator.get())) a->SetFloat(kTurnDirectionId, 0.0f);
    *out = {spd, dir, true};
}

}  // namespace Morvane
