/*
 * Catch play runs as a chain of coroutines in which each action ends by starting the next through
 * StartAction. After SetCatchToyAnimal the pet walks to its base and idles there; DecideCatchToy
 * sends it after a toy until a pounce or pickup ends the round, while StartFollowToy lets it trail
 * a toy without catching it. _followToy is the toy in question, and _returnToy turns the next walk
 * to the base into a delivery. Animation steps are awaited through shared flags that the driver's
 * callbacks set. The return notifies are emptied as they are called, so each request is answered
 * at most once.
 */
#include "toys/CatchToyAnimal.h"

#include <algorithm>
#include <cmath>

#include "content/master/ItemParams.h"
#include "core/ObjectSort.h"
#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "pet/body/motion/ShibaDogDatas.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/UserData.h"

namespace Morvane {

namespace {

float R(float a, float b) { return engine::Random::Range(a, b); }

float HorizontalDistance(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// What an animation callback sets; shared so that a callback after the routine ended is harmless.
// The callbacks and waits are made here, outside the routines, so that no routine frame holds a
// capturing lambda of its own.
struct AnimationFlags {
    bool reached = false;
    bool left = false;
};
using Flags = std::shared_ptr<AnimationFlags>;

// The pointer is captured by value, so the callback keeps the flags alive even when the routine
// that made them is gone.
AnimalAnimationCommon::Action Reached(Flags f) { return [f] { f->reached = true; }; }
AnimalAnimationCommon::Action Left(Flags f) { return [f] { f->left = true; }; }
engine::WaitUntil UntilReached(Flags f) { return engine::WaitUntil([f] { return f->reached; }); }

}  // namespace

// ---- routines and looking

void CatchToyAnimal::StartAction(engine::Routine routine) {
    StopRoutine(_actionCoroutine);
    // The first step runs inside StartRoutine: when it hands over to another action at once,
    // that action is the running one and this routine has already ended.
    const unsigned start = ++_actionStarts;
    engine::RoutineHandle started = StartRoutine(std::move(routine));
    // If this start is number 5 and its first step starts number 6, the counter reads 6 here and
    // the handle stored by the inner call is left in place. Overwriting it would leave the running
    // action without a way to stop it.
    if (start == _actionStarts) _actionCoroutine = started;
}

engine::Routine CatchToyAnimal::WaitForDriver() {
    if (!_animalAnimation) co_await engine::WaitUntil([this] { return bool(_animalAnimation); });
}

engine::Routine CatchToyAnimal::LookWhileWaiting(float seconds) {
    // Zero or negative seconds return without waiting a frame. Callers use this for a pause that
    // is sometimes skipped: R(-0.3, 1.0) gives none in about 23 percent of cases.
    for (float t = 0.0f; t < seconds; t += engine::Time::deltaTime()) {
        NeckToAttentionPoint();
        co_await engine::NextFrame();
    }
}

void CatchToyAnimal::Steer(glm::vec3 target, glm::vec3 from) {
    float range, angle;
    glm::vec3 cross;
    ToTargetParameter(target, from, range, angle, cross);
    // The angle carries no side of its own; the sign of cross.y supplies it.
    SetTargetDirection(angle, cross.y < 0.0f);
}

glm::vec3 CatchToyAnimal::AttentionPosition() const {
    if (auto* t = _attentionTransform.get()) return t->position();
    if (auto* camera = engine::Camera::main()) return camera->transform()->position();
    // With neither a target nor a camera the pet looks at a point straight ahead, which keeps the
    // neck neutral.
    return transform()->position() + transform()->forward();
}

void CatchToyAnimal::SetAttentionTransform(engine::Transform* t) {
    // Null means "back to the base target", not "look at nothing".
    _attentionTransform = t ? t : _baseAttentionTransform.get();
}

void CatchToyAnimal::NeckToAttentionPoint() {
    if (auto* driver = _animalAnimation.get()) {
        glm::vec2 neck = driver->GetNeckParameter(AttentionPosition());
        driver->DoNeck(glm::vec3(neck.x, neck.y, 0.0f));
    }
}

glm::vec3 CatchToyAnimal::GetCatchPosition() const {
    if (auto* t = _catchTransform.get()) return t->position();
    return transform()->position();
}

float CatchToyAnimal::WorldScale() const { return transform()->lossyScale().x; }

// A pet without a record counts as a dog here and not as a cat below. PounceCoroutine still lets
// such a pet strike instead of catch.
bool CatchToyAnimal::IsDog() const { return !_animalDataAccessor || _animalDataAccessor->Data().animal == Animal::Dog; }

bool CatchToyAnimal::IsCat() const { return _animalDataAccessor && _animalDataAccessor->Data().animal == Animal::Cat; }

int CatchToyAnimal::ToyLevel() const { return _animalDataAccessor ? _animalDataAccessor->Data().toyLv : 0; }

int CatchToyAnimal::GetAnimalType() {
    return _animalDataAccessor ? _animalDataAccessor->Data().typeInAnimal : CatchObjectToy::kHandHolder;
}

bool CatchToyAnimal::HoldsToy() const {
    auto* toy = _followToy.get();
    if (!toy) return false;
    // The holder has to be chosen just as in DoCatchedObject, or the pet would not recognise its
    // own catch.
    return toy->IsCatchedMine(_catchTransform ? _catchTransform.get() : transform());
}

bool CatchToyAnimal::GetJumpTrigger(float range) const {
    return ShibaDogDatas::JustJumpValuePounce(range, 0.0f, WorldScale()) != 0;
}

// ---- set-up and settings

void CatchToyAnimal::SetCatchToyAnimal(AnimalDataAccessorPtr accessor, int infoid) {
    SetCatchToyAnimal(std::move(accessor), infoid, transform()->position());
}

void CatchToyAnimal::SetCatchToyAnimal(AnimalDataAccessorPtr accessor, int infoid, glm::vec3 basePosition) {
    // Cleared until the set-up routine has searched again; until then the pet's own transform
    // stands in as catch position.
    _catchTransform = nullptr;
    _animalDataAccessor = std::move(accessor);
    _infoID = infoid;
    _basePosition = basePosition;
    // Started outside StartAction, so waiting for initialisation does not replace the current
    // action. The routine stops that action itself once it can go on.
    StartRoutine(OnSetCatchToyAnimal());
}

engine::Routine CatchToyAnimal::OnSetCatchToyAnimal() {
    if (!_initialized) co_await engine::WaitUntil([this] { return _initialized; });
    StopRoutine(_actionCoroutine);
    _gratificationPoint = 0;
    _catchTransform = TransformSearch::SearchTransformFromNameInChildren(transform(), CatchPositionName);
    // The reach grows with the pet: scale 1.2 gives 0.324. If no catch transform is found, the
    // earlier value stays.
    if (_catchTransform) _catchPositionRange = 0.27f * WorldScale();
    _strokeTransform = TransformSearch::SearchTransformFromNameInChildren(transform(), StrokePositionName);
    StartAction(MoveBasePositionCoroutine());
    _isReadyCatch = true;
}

void CatchToyAnimal::SetMoveSettings(Settings catched, Settings follow, Settings back) {
    _catchedSettings = std::move(catched);
    _followSettings = std::move(follow);
    _backSettings = std::move(back);
}

float CatchToyAnimal::GetBackBasePositionMps() {
    // The level is fixed at 4, so the pace home does not depend on ToyLevel() as the chase does.
    return _backSettings ? _backSettings->GetMoveParameter(4) : R(0.7f, 1.0f);
}

// ---- at the base

engine::Routine CatchToyAnimal::MoveBasePositionCoroutine() {
    co_await OnStopIdleAction();
    co_await WaitForDriver();
    // Takes back the turn speed that a chase registers.
    _animalAnimation->UnregisterAnimationSpeed("Turn");
    float m = GetBackBasePositionMps();
    // A pet bringing the toy walks at full pace, one without it at 0.9 of that.
    SetSpeedAtMps(_returnToy ? m : 0.9f * m);
    while (true) {
        float range, angle;
        glm::vec3 cross;
        ToTargetParameter(_basePosition, range, angle, cross);
        SetTargetDirection(angle, cross.y < 0.0f);
        // The start is reported once the pet has turned to within 30 degrees of home, not when it
        // begins to turn. The member is emptied before the call, so later frames do not report
        // again.
        if (_returnStartNotify && angle < 30.0f) std::exchange(_returnStartNotify, nullptr)(gameObject());
        // Braking begins at the estimated stopping distance rather than at the point itself,
        // otherwise the pet would run past its base.
        if (range <= EstimateStopRange(0.0f)) {
            SetCompensationStopPosition(_basePosition);
            co_await OnWaitStopped(true);
            break;
        }
        co_await engine::NextFrame();
    }
    // A delivery faces the target almost straight. The looser 25 degrees matches the limit at
    // which IdlePositionCoroutine leaves; a larger value would send the two routines back and
    // forth.
    float tolerance = _returnToy ? 5.0f : 25.0f;
    while (true) {
        float range, angle;
        glm::vec3 cross;
        ToTargetParameter(AttentionPosition(), range, angle, cross);
        if (angle < tolerance) break;
        NeckToAttentionPoint();
        SetTargetDirection(angle, cross.y < 0.0f);
        co_await engine::NextFrame();
    }
    SetTargetDirectionDirect(0.0f, 1.0f);
    // The turn has ended but the walk may still be running down, so the return is not reported
    // finished until it has.
    while (_isMoveWalk) {
        NeckToAttentionPoint();
        co_await engine::NextFrame();
    }
    // False marks a completed return; the chase passes true when it asks for a new draw instead.
    if (_returnFinishNotify) std::exchange(_returnFinishNotify, nullptr)(gameObject(), false);
    _returnToy = false;
    StartAction(IdlePositionCoroutine());
}

engine::Routine CatchToyAnimal::IdlePositionCoroutine() {
    if (_animalAnimation) _animalAnimation->UnregisterAnimationSpeed("Turn");
    // The first step of an action runs inside StartAction, so this frame keeps idling and walking
    // from handing over to each other endlessly within one call.
    co_await engine::NextFrame();
    // A start at or below zero fires in the first pass, about one time in eight here. The random
    // spread keeps several pets out of step.
    float tiredTimer = R(-0.2f, 1.5f);
    float idleTimer = R(-0.2f, 3.0f);
    while (true) {
        NeckToAttentionPoint();
        // Both timers stand still while the pet has a toy in its mouth.
        if (!HoldsToy()) {
            float dt = engine::Time::deltaTime();
            tiredTimer -= dt;
            if (tiredTimer <= 0.0f) {
                if (IsDog() && _animalAnimation) {
                    _isTired = !_isTired;
                    _animalAnimation->AddTired(_isTired);
                }
                tiredTimer = _isTired ? R(4.0f, 6.0f) : R(3.0f, 5.0f);
            }
            idleTimer -= dt;
            if (idleTimer <= 0.0f) {
                if (IsDog() && IsIdleStampAction() && _animalAnimation) {
                    _isIdleAction = !_isIdleAction;
                    Flags flags = std::make_shared<AnimationFlags>();
                    if (_isIdleAction) _animalAnimation->OnStamp(Reached(flags));
                    else _animalAnimation->OnIdle(Reached(flags));
                    // The loop pauses until the animation reports back, so no second change can be
                    // asked for in the middle of one.
                    co_await UntilReached(flags);
                }
                idleTimer = _isIdleAction ? R(5.0f, 6.0f) : R(4.0f, 5.0f);
            }
        }
        float range, angle, lookRange;
        glm::vec3 cross;
        ToTargetParameter(_basePosition, range, angle, cross);
        // Overwrites angle and cross from the call above: the distance is judged against the base,
        // the angle against the point of attention.
        ToTargetParameter(AttentionPosition(), lookRange, angle, cross);
        // The extra 0.2 is slack, so a pet standing just at the limit does not keep setting off
        // again.
        if (range > GetBasePositionCheckRange() + 0.2f || angle > 25.0f) break;
        co_await engine::NextFrame();
    }
    co_await OnStopIdleAction();
    StartAction(MoveBasePositionCoroutine());
}

engine::Routine CatchToyAnimal::OnStopIdleAction() {
    co_await WaitForDriver();
    _isTired = false;
    _animalAnimation->AddTired(false);
    if (_isIdleAction) {
        // Cleared before the wait, so if the routine is stopped meanwhile the next action does not
        // ask for the same change again.
        _isIdleAction = false;
        Flags flags = std::make_shared<AnimationFlags>();
        _animalAnimation->OnIdle(Reached(flags));
        co_await UntilReached(flags);
    }
}

engine::Routine CatchToyAnimal::OnStopAndLeave() {
    // The leave notify waits until the pet is out of its stamp and no longer tired.
    co_await OnStopIdleAction();
    if (_leaveNotify) _leaveNotify();
}

// ---- following

void CatchToyAnimal::StartFollowToy(CatchObjectToy* toy, PetNotify returnStartNotify) {
    // A null toy leaves the current action and the stored notify as they are.
    if (!toy) return;
    _followToy = toy;
    _returnStartNotify = std::move(returnStartNotify);
    _isPunched = false;
    StartAction(FollowCurrentObjectCoroutine());
}

engine::Routine CatchToyAnimal::FollowCurrentObjectCoroutine() {
    co_await OnStopIdleAction();
    co_await WaitForDriver();
    _animalAnimation->UnregisterAnimationSpeed("Turn");
    // A standing pet hesitates for a moment; one already walking goes straight on.
    if (!_isMoveWalk) co_await LookWhileWaiting(R(0.5f, 0.7f));
    // A random point 0.2 to 0.5 from the toy, drawn once per round. It spreads followers around
    // the toy, and a new draw each frame would make the target jitter.
    glm::vec3 near = engine::Euler(glm::vec3(0.0f, R(-180.0f, 180.0f), 0.0f)) * glm::vec3(0.0f, 0.0f, R(0.2f, 0.5f));
    float m = _followSettings ? _followSettings->GetMoveParameter(ToyLevel()) : R(1.0f, 1.5f);
    SetSpeedAtMps(0.85f * m);
    float lastAngle = 180.0f;
    while (_followToy && !_followToy->IsCatched()) {
        NeckToAttentionPoint();
        float range, angle;
        glm::vec3 cross;
        ToTargetParameter(_followToy->EstimatePosition() + near, GetCatchPosition(), range, angle, cross);
        SetTargetDirection(angle, cross.y < 0.0f);
        // The angle leaping from under to over 45 degrees, say from 10 to 170, means the pet has
        // just passed its target. Starting lastAngle at 180 keeps a pet that first has to turn
        // round from ending at once.
        if (lastAngle < 45.0f && angle > 45.0f) break;
        lastAngle = angle;
        co_await engine::NextFrame();
    }
    SetSpeedAtMps(0.0f);
    // Decided before the pause. If the toy is caught during it, another follow round starts, finds
    // the toy caught and sends the pet home from there.
    bool held = _followToy && _followToy->IsCatched();
    co_await LookWhileWaiting(held ? R(-0.3f, 1.0f) : R(1.0f, 1.5f));
    if (held || !_followToy) {  // a toy that is gone leaves nothing to follow
        SetAttentionTransform(nullptr);
        StartAction(MoveBasePositionCoroutine());
    } else {
        StartAction(FollowCurrentObjectCoroutine());
    }
}

// ---- chasing

void CatchToyAnimal::DecideCatchToy(CatchObjectToy* toy, PetNotify returnStartNotify, ReturnFinishNotify returnFinishNotify) {
    // Stores the toy and leaves the rest to the other overload, which by itself chases whatever
    // _followToy already holds.
    _followToy = toy;
    _returnStartNotify = std::move(returnStartNotify);
    DecideCatchToy(std::move(returnFinishNotify));
}

void CatchToyAnimal::DecideCatchToy(ReturnFinishNotify returnFinishNotify) {
    _returnFinishNotify = std::move(returnFinishNotify);
    _isPunched = false;
    StartAction(CatchCurrentObjectCoroutine());
}

engine::Routine CatchToyAnimal::CatchCurrentObjectCoroutine() {
    co_await OnStopIdleAction();
    co_await WaitForDriver();
    // Registered for the chase; the walking home, idling and following routines each remove it
    // again.
    _animalAnimation->RegisterAnimationSpeed("Turn", 2.0f);
    float m;
    bool shout = false, pounce = false;
    // shout and pounce are filled in by the call. Without settings both stay false.
    if (_catchedSettings) m = _catchedSettings->GetMoveParameter(ToyLevel(), shout, pounce);
    else m = R(1.0f, 1.5f);
    if (IsCat()) pounce = true;
    SetSpeedAtMps(0.9f * m);

    // While the toy cannot be caught yet, the pet runs for its predicted position rather than the
    // toy itself.
    while (_followToy && !_followToy->IsCanCatch()) {
        NeckToAttentionPoint();
        Steer(_followToy->EstimatePosition(), GetCatchPosition());
        co_await engine::NextFrame();
    }
    SetAttentionTransform(nullptr);
    float lastAngle = 180.0f;
    // Zero means no shout. The test further down needs the timer to pass from above zero to zero
    // or below, which happens once.
    float shoutTimer = shout ? R(0.2f, 1.0f) : 0.0f;
    while (_followToy && !_followToy->IsCatched()) {
        glm::vec3 v = _followToy->GetLastVelocity();
        glm::vec3 target = _followToy->ObjectPosition() + v;
        float dt = engine::Time::deltaTime();
        // The last velocity is a displacement per frame, so it is added to the position as it is
        // and divided by dt for a speed: 0.05 in 0.02 seconds is 2.5. A zero dt counts as standing
        // still.
        float toySpeed = dt > 0.0f ? glm::length(v) / dt : 0.0f;
        float range, angle;
        glm::vec3 cross;
        ToTargetParameter(target, range, angle, cross);
        if (range <= _catchPositionRange) {
            SetTargetDirection(angle, cross.y < 0.0f);
            if (IsCat()) {
                co_await PounceCoroutine();
                break;
            }
            // The toy is within reach but perhaps off to the side, so the pet stops and turns on
            // the spot until it is within 25 degrees.
            SetSpeedAtMps(0.0f);
            if (angle < 25.0f) {
                co_await DoPickup();
                break;
            }
            // Forgets the old angle, so that leaving this branch is not mistaken for having just
            // passed the toy.
            lastAngle = 180.0f;
            co_await engine::NextFrame();
            continue;
        }
        glm::vec3 ahead = transform()->position() + transform()->forward() * GetBasePositionCheckRange();
        // Range and angle are measured again from a point in front of the body. The jump and
        // braking tests below use these values, not the ones from the reach test.
        ToTargetParameter(target, ahead, range, angle, cross);
        SetTargetDirection(angle, cross.y < 0.0f);
        if (angle > 45.0f) {
            if (lastAngle < 45.0f && toySpeed <= 0.1f) {  // just passed a lying toy
                if (IsCat()) co_await PounceCoroutine();
                else co_await DoPickup();
                break;
            }
        } else if ((toySpeed > 0.1f || pounce) && GetJumpTrigger(range)) {
            // A moving toy, or one this pet wants to pounce on, is jumped at as soon as the
            // distance suits a jump; the loop ends whether or not it hits.
            co_await PounceCoroutine();
            break;
        } else if (IsDog() && range < EstimateStopRange(0.0f)) {
            SetMinimumSpeed(false);
        } else {
            SetSpeedAtMps(m);
            float before = shoutTimer;
            shoutTimer -= dt;
            if (before > 0.0f && shoutTimer <= 0.0f) _animalAnimation->OnShout(true, 0.0f, nullptr);
        }
        lastAngle = angle;
        co_await engine::NextFrame();
    }

    // Guarantees a frame between rounds, so a chase that ends at once cannot restart itself
    // without end in a single step.
    co_await engine::NextFrame();
    // Tested first because a toy this pet has caught would also satisfy the next condition, which
    // resets the point of attention.
    if (_returnToy) {
        StartAction(MoveBasePositionCoroutine());
    } else if (!_followToy || _followToy->IsCatched()) {  // someone else has it, or it is gone
        SetAttentionTransform(nullptr);
        StartAction(MoveBasePositionCoroutine());
    } else if (IsReLottery() && _returnFinishNotify) {
        // This pet does not walk home now, so the start notify is dropped before the finish notify
        // asks for the new draw with true.
        _returnStartNotify = nullptr;
        std::exchange(_returnFinishNotify, nullptr)(gameObject(), true);
    } else {
        StartAction(CatchCurrentObjectCoroutine());
    }
}

engine::Routine CatchToyAnimal::PounceCoroutine() {
    // The toy may have been caught by someone else since the caller decided to jump.
    if (!_animalAnimation || (_followToy && _followToy->IsCatched())) co_return;
    SetTargetDirectionDirect(0.0f, 1.0f);
    Flags flags = std::make_shared<AnimationFlags>();
    _animalAnimation->OnJump(false, 0.0f, Reached(flags), Left(flags));
    co_await UntilReached(flags);
    bool struck = false;
    // The catch window lasts from the reached callback to the left callback, and the distance is
    // tested in each frame of it.
    while (!flags->left) {
        CatchObjectToy* toy = _followToy.get();
        if (toy && !toy->IsCatched() && !_returnToy) {
            // Small pets keep the full reach: scale 0.8 still gives 0.15, scale 1.4 gives 0.21.
            // Height is left out of the comparison.
            float reach = std::max(WorldScale(), 1.0f) * 0.15f;
            if (HorizontalDistance(GetCatchPosition(), toy->ObjectPosition()) <= reach) {
                if (!IsDog() || !_animalDataAccessor) {  // a cat, or a pet without record, strikes
                    // One strike per jump, even if the toy stays within reach for several frames.
                    if (!struck) {
                        toy->DoStrike(transform()->position(), R(2.5f, 3.0f));
                        _isPunched = true;
                        struck = true;
                    }
                } else {
                    DoCatchedObject();
                    _returnToy = true;
                }
            }
        }
        co_await engine::NextFrame();
    }
}

engine::Routine CatchToyAnimal::DoPickup() {
    if (!_animalAnimation || (_followToy && _followToy->IsCatched())) co_return;
    // The pet has to stand still before it bends down, or the mouth would slide past the toy.
    co_await OnWaitStopped(true);
    Flags flags = std::make_shared<AnimationFlags>();
    _animalAnimation->OnPickup(Reached(flags), Left(flags));
    co_await UntilReached(flags);
    float start = engine::Time::time();
    bool tried = false;
    while (!flags->left) {
        // A single attempt, 0.43 seconds after the reached callback. A toy out of reach at that
        // moment is missed, and the caller decides what follows.
        if (!tried && engine::Time::time() - start > 0.43f) {
            tried = true;
            CatchObjectToy* toy = _followToy.get();
            // Either the mouth is within 0.1 of the toy or the body is within the catch range, so
            // a small offset of the mouth does not spoil the pickup.
            if (toy && (HorizontalDistance(GetCatchPosition(), toy->ObjectPosition()) <= 0.1f ||
                        HorizontalDistance(transform()->position(), toy->ObjectPosition()) <= _catchPositionRange)) {
                DoCatchedObject();
                _returnToy = true;
            }
        }
        co_await engine::NextFrame();
    }
}

// ---- holding

void CatchToyAnimal::DoCatchedObject() {
    CatchObjectToy* toy = _followToy.get();
    if (!toy) return;
    engine::Transform* holder = _catchTransform ? _catchTransform.get() : transform();
    // A refused catch starts no jaw routine and sends no notify.
    if (!toy->DoCatch(GetAnimalType(), holder, true, false)) return;
    if (!_jawCoroutine) _jawCoroutine = StartRoutine(OnJawControl());
    if (_catchedNotify) _catchedNotify(gameObject(), toy);
}

engine::Routine CatchToyAnimal::OnJawControl() {
    // Sets the jaw from the toy's value each frame, and ends by itself when the driver is gone.
    while (auto* driver = _animalAnimation.get()) {
        driver->DoJaw(GetJawValue());
        co_await engine::NextFrame();
    }
}

float CatchToyAnimal::GetJawValue() { return _followToy ? _followToy->GetJawValue() : 0.0f; }

void CatchToyAnimal::DoReleaseObject() {
    CatchObjectToy* toy = _followToy.get();
    if (!toy) return;
    toy->DoRelease();
    _followToy = nullptr;
    // The jaw is closed by hand, because the routine that would have done it is stopped next.
    if (_animalAnimation) _animalAnimation->DoJaw(0.0f);
    StopRoutine(_jawCoroutine);
}

void CatchToyAnimal::IncreaseGratificationPoint(CatchObjectToy* /*toy*/) {
    // A count below -1 restarts at 0 instead of climbing up one by one.
    _gratificationPoint = std::max(_gratificationPoint + 1, 0);
}

// ---- rewards and the end

int CatchToyAnimal::CountLikes(const AnimalSaveData& record, const ThrowToyParam& toyParam, bool posi_nega) {
    // Levels 1 to 5 become 0 to 4, and values outside are pulled to the nearest end.
    int level = std::clamp(toyParam.lv - 1, 0, 4);
    int likes = 0;
    // Each comparison adds 0 or 1, so the result lies between 0 and 4. A level 5 toy of the
    // favourite type, thrown the favourite way but with another feature, gives 3.
    likes += record.favoriteToyThrow == (posi_nega ? ToyThrowType::Normal : ToyThrowType::High);
    likes += level == 4;
    likes += record.favoriteToyType == toyParam.type;
    likes += record.favoriteToyFeature == toyParam.feature;
    return likes;
}

void CatchToyAnimal::GiveReward(const ThrowToyParam& toyParam, bool posi_nega, bool stroke, bool current) {
    if (!_animalDataAccessor) return;
    int level = std::clamp(toyParam.lv - 1, 0, 4);
    int likes = CountLikes(_animalDataAccessor->Data(), toyParam, posi_nega);
    int id = _animalDataAccessor->Id();
    // Points go to the current pet alone, while the mood for the toy changes for the others too.
    // Stroking counts for the current pet only, in points and in mood.
    if (current) {
        UserData::AddPoints(id, PointActionType::Toy, level, 0, likes, 1.0f, nullptr);
        if (stroke) UserData::AddPoints(id, PointActionType::Praise, 0, 0, likes, 1.0f, nullptr);
    }
    _animalDataAccessor->AddMoodByAction(PointActionType::Toy, 0, likes, 1.0f);
    if (current && stroke) _animalDataAccessor->AddMoodByAction(PointActionType::Praise, 0, likes, 1.0f);
}

void CatchToyAnimal::FinishCatchToy(bool game) {
    // The action is stopped first, so it cannot set the neck, jaw or tired state again after the
    // reset below.
    StopRoutine(_actionCoroutine);
    if (auto* driver = _animalAnimation.get()) {
        driver->DoJaw(0.0f);
        driver->DoNeck(glm::vec3(0.0f));
        driver->AddTired(false);
    }
    _isTired = false;
    _isReadyCatch = false;
    // Outside a game the pet is handed back to its own thinking; in a game it is left without a
    // new action.
    if (!game) AnimalThinkBase::AttachThink(gameObject(), _animalDataAccessor, false);
}

}  // namespace Morvane
