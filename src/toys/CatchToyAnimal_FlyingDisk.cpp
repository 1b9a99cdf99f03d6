#include "toys/CatchToyAnimal_FlyingDisk.h"

#include <cmath>

#include "content/master/ItemParams.h"
#include "core/analytics/AnalyticsUtility.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "pet/body/AnimalJostleCollider.h"
#include "save/UserData.h"
#include "toys/CatchObjectToy_FlyingDisk.h"

namespace Morvane {

namespace {

struct JumpFlags {
    bool started = false;
    bool away = false;
};

}  // namespace

CatchObjectToy_FlyingDisk* CatchToyAnimal_FlyingDisk::Disc() const {
    return dynamic_cast<CatchObjectToy_FlyingDisk*>(_followToy.get());
}

int CatchToyAnimal_FlyingDisk::GetDiskLevel() const {
    return _animalDataAccessor ? _animalDataAccessor->Data().discLv + 1 : _gameDiskLevel;
}

int CatchToyAnimal_FlyingDisk::GetAnimalType() {
    return _animalDataAccessor ? _animalDataAccessor->Data().typeInAnimal : _gameAnimalType;
}

float CatchToyAnimal_FlyingDisk::GetBackBasePositionMps() { return _resetLocationMode || !_returnToy ? 1.5f : 3.5f; }

float CatchToyAnimal_FlyingDisk::CatchRunSpeed(float distance, float timeLeft) {
    if (timeLeft <= 0.0f) return distance > 0.0f ? MAX_FOLLOW_SPEED : 0.0f;
    return LimitFollowSpeed(distance / timeLeft);
}

bool CatchToyAnimal_FlyingDisk::ChaseReaches(const CatchObjectToy_FlyingDisk& disc) const {
    const glm::vec3 body = transform()->position(), nose = GetCatchPosition(), point = disc.CatchPoint();
    bool pounce = false;
    const ShibaDogDatas::JumpData jump = JumpFor(point.y - body.y, pounce);
    const float speedFactor = disc.GetFlySpeed() > 0.0f ? disc.GetFlySpeed() : 1.0f;
    const float running = std::max(disc.TimeToCatchPoint() - jump.time / speedFactor, 0.0f) + engine::Time::deltaTime();
    const float reach = MAX_FOLLOW_SPEED * running + (jump.range + JUMP_STRETCH) * WorldScale() + MOUTH_REACH_AHEAD +
                        std::hypot(nose.x - body.x, nose.z - body.z);
    return std::hypot(point.x - body.x, point.z - body.z) <= reach;
}

// ---- set-up and places

void CatchToyAnimal_FlyingDisk::SetCatchToyAnimal(AnimalDataAccessorPtr accessor, int infoid, glm::vec3 basePosition) {
    CatchToyAnimal::SetCatchToyAnimal(std::move(accessor), infoid, basePosition);
    StartRoutine(OnSetStandbyPosition());
}

engine::Routine CatchToyAnimal_FlyingDisk::OnSetStandbyPosition() {
    while (!_initialized) co_await engine::NextFrame();
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Transform* c = camera->transform();
        _standbyPosition = glm::inverse(c->rotation()) * (transform()->position() - c->position());
        _standbyPosition.y = 0.0f;
    }
    StartRoutine(CheckJostleOff());
}

engine::Routine CatchToyAnimal_FlyingDisk::CheckJostleOff() {
    std::vector<AnimalJostleCollider*> jostle;
    for (;;) {
        jostle = gameObject()->GetComponentsInChildren<AnimalJostleCollider>(true);
        if (!jostle.empty()) break;
        co_await engine::NextFrame();
    }
    _jostleColliders.clear();
    for (AnimalJostleCollider* j : jostle)
        for (engine::Collider* c : j->gameObject()->GetComponents<engine::Collider>())
            if (!c->isTrigger) _jostleColliders.emplace_back(c);
    SetJostleColliders(false);
}

void CatchToyAnimal_FlyingDisk::SetJostleColliders(bool enabled) {
    for (const auto& c : _jostleColliders)
        if (c) c->enabled(enabled);
}

void CatchToyAnimal_FlyingDisk::FinishCatchToy(bool game) {
    _isChasing = false;
    SetJostleColliders(true);
    _jostleColliders.clear();
    CatchToyAnimal::FinishCatchToy(game);
}

void CatchToyAnimal_FlyingDisk::SetBasePosition(glm::vec3 basePosition) {
    _basePosition = basePosition;
    if (_actionCoroutine.IsRunning()) return;
    SetAttentionTransform(nullptr);
    StartAction(MoveBasePositionCoroutine());
}

bool CatchToyAnimal_FlyingDisk::IsAtBase() const {
    const glm::vec3 p = transform()->position();
    return !_returnToy && !_isMoveWalk && std::hypot(p.x - _basePosition.x, p.z - _basePosition.z) <= BASE_REACHED_RANGE;
}

void CatchToyAnimal_FlyingDisk::SetStandbyPosition(glm::vec3 pos, glm::quat rot) {
    const float yaw = engine::EulerAngles(rot).y;
    SetBasePosition(pos + engine::Euler({0.0f, yaw, 0.0f}) * _standbyPosition);
}

// ---- following the climbing disc

void CatchToyAnimal_FlyingDisk::NeckTimer(float& timer) {
    timer -= engine::Time::deltaTime();
    if (timer > 0.0f) return;
    NeckToAttentionPoint();
    if (timer < -3.0f) timer = engine::Random::Range(0.3f, 0.7f);
}

void CatchToyAnimal_FlyingDisk::DecideCatchToy(CatchObjectToy* toy, PetNotify returnStartNotify,
                                               ReturnFinishNotify returnFinishNotify) {
    _returnFinishNotify = std::move(returnFinishNotify);
    _baseOvershot = false;
    StartFollowToy(toy, std::move(returnStartNotify));
}

engine::Routine CatchToyAnimal_FlyingDisk::FollowCurrentObjectCoroutine() {
    co_await OnStopIdleAction();
    _isChasing = true;
    engine::Ref<CatchObjectToy> toy = _followToy;
    if (!toy) {
        StartAction(MoveBasePositionCoroutine());
        co_return;
    }
    SetAttentionTransform(toy->transform());
    co_await TurnRoundToDisc(toy);
    // While the disc climbs the dog already runs for where it will meet it: the flight's catch
    // point, at the pace that brings it there, less the jump's reach, when the jump must start.
    // (Running for the peak at the pace of the peak left too much of the way for after it.)
    float neck = 0.0f;
    while (toy && !toy->IsTouchGround() && !toy->IsCanCatch() && !toy->IsFoul()) {
        NeckTimer(neck);
        const float angle = RunFor(MeetingPoint(*toy), MeetingTime(*toy));
        if (_followToyNotify && angle < 30.0f) std::exchange(_followToyNotify, nullptr)(gameObject());
        co_await engine::NextFrame();
    }
    if (!toy || toy->IsFoul() || toy->IsTouchGround()) _isChasing = false;
    if (!toy) {
        StartAction(MoveBasePositionCoroutine());
    } else if (toy->IsFoul()) {
        toy->CatchFailed();
        StartAction(OnFoulStop());
    } else if (toy->IsTouchGround()) {
        toy->CatchFailed();
        StartAction(CatchToyAnimal::CatchCurrentObjectCoroutine());
    } else {
        StartAction(CatchCurrentObjectCoroutine());
    }
}

glm::vec3 CatchToyAnimal_FlyingDisk::MeetingPoint(CatchObjectToy& toy) const {
    const auto* disc = dynamic_cast<const CatchObjectToy_FlyingDisk*>(&toy);
    return disc && disc->TimeToCatchPoint() >= 0.0f ? disc->CatchPoint() : toy.EstimatePosition();
}

float CatchToyAnimal_FlyingDisk::MeetingTime(CatchObjectToy& toy) const {
    const auto* disc = dynamic_cast<const CatchObjectToy_FlyingDisk*>(&toy);
    return disc ? disc->TimeToCatchPoint() : toy.EstimateTime();
}

float CatchToyAnimal_FlyingDisk::RunFor(glm::vec3 point, float timeLeft) {
    bool pounce = false;
    const ShibaDogDatas::JumpData jump = JumpFor(point.y - transform()->position().y, pounce);
    const float jumpTime = jump.time / FlySpeedFactor();
    float range, angle;
    glm::vec3 cross;
    ToTargetParameter(point, GetCatchPosition(), range, angle, cross);
    SetSpeedAtMps(CatchRunSpeed(range - WorldScale() * jump.range - TAKE_OFF_MARGIN, timeLeft - jumpTime));
    SetTargetDirection(angle, cross.y < 0.0f);
    return angle;
}

float CatchToyAnimal_FlyingDisk::FlySpeedFactor() const {
    const CatchObjectToy_FlyingDisk* disc = Disc();
    return disc && disc->GetFlySpeed() > 0.0f ? disc->GetFlySpeed() : 1.0f;
}

engine::Routine CatchToyAnimal_FlyingDisk::TurnRoundToDisc(engine::Ref<CatchObjectToy> toy) {
    // A dog (standing, or still settling at its place) with the disc behind it turns round on the
    // spot before it runs: a walking turn would take it wide and late.
    if (_currentMps > TURN_ROUND_MPS) co_return;
    auto disc = [this, toy](glm::vec3& point) {
        if (!toy || toy->IsTouchGround() || toy->IsFoul()) return false;
        point = MeetingPoint(*toy);
        return true;
    };
    co_await TurnRoundTo(disc);
}

engine::Routine CatchToyAnimal_FlyingDisk::TurnRoundTo(std::function<bool(glm::vec3&)> target) {
    float range, angle, neck = 0.0f;
    glm::vec3 cross, point;
    if (!_animalAnimation || !target(point)) co_return;
    ToTargetParameter(point, range, angle, cross);
    if (angle <= TURN_ROUND_ANGLE) co_return;
    // At twice the turn's pace, until it faces the point.
    _animalAnimation->RegisterAnimationSpeed("Turn", 2.0f);
    SetSpeedAtMps(0.0f);
    while (_animalAnimation && target(point)) {
        ToTargetParameter(point, range, angle, cross);
        if (angle < TURNED_ROUND_ANGLE) break;
        NeckTimer(neck);
        SetTargetDirection(angle, cross.y < 0.0f);
        co_await engine::NextFrame();
    }
    if (_animalAnimation) _animalAnimation->UnregisterAnimationSpeed("Turn");
}

// ---- the catch run

ShibaDogDatas::JumpData CatchToyAnimal_FlyingDisk::GetJumpTrigger(bool& pounce) const {
    return JumpFor(_followToy ? _followToy->EstimatePosition().y - transform()->position().y : 0.0f, pounce);
}

ShibaDogDatas::JumpData CatchToyAnimal_FlyingDisk::JumpFor(float height, bool& pounce) const {
    pounce = false;
    const float scale = WorldScale();
    ShibaDogDatas::JumpData jump = ShibaDogDatas::GetJumpDataFromHeight(height, scale);
    if (jump.height > 0.0f) return jump;
    pounce = true;
    return ShibaDogDatas::GetPounceDataFromHeight(height, scale);
}

engine::Routine CatchToyAnimal_FlyingDisk::CatchCurrentObjectCoroutine() {
    engine::Ref<CatchObjectToy> toy = _followToy;
    bool pounce = false;
    const ShibaDogDatas::JumpData jump = GetJumpTrigger(pounce);
    const float speedFactor = FlySpeedFactor();
    const float jumpTime = jump.time / speedFactor;
    const float scale = WorldScale();
    float neck = 0.0f;
    if (toy) co_await TurnRoundToDisc(toy);
    // The pace is planned again every frame from where the nose is, so that a dog that fell
    // behind (while it got up to speed or turned) makes up for it.
    while (toy && !toy->IsTouchGround() && (!toy->IsFoul() || _returnToy)) {
        NeckTimer(neck);
        const float angle = RunFor(toy->EstimatePosition(), toy->EstimateTime());
        if (toy->EstimateTime() <= jumpTime) {
            _jumpCatchHeight = jump.height * scale;
            _jumpReach = jump.range * scale;
            co_await JumpCoroutine(!pounce, jump.value, jumpTime, speedFactor);
            break;
        }
        if (_followToyNotify && angle < 30.0f) std::exchange(_followToyNotify, nullptr)(gameObject());
        co_await engine::NextFrame();
    }
    _isChasing = false;
    if (_returnToy) {
        SetAttentionTransform(nullptr);
        StartAction(MoveBasePositionCoroutine());
    } else if (!toy) {
        StartAction(MoveBasePositionCoroutine());
    } else {
        const bool foul = toy->IsFoul();
        toy->CatchFailed();
        if (foul) StartAction(OnFoulStop());
        else StartAction(CatchToyAnimal::CatchCurrentObjectCoroutine());
    }
}

engine::Routine CatchToyAnimal_FlyingDisk::JumpCoroutine(bool high, float highValue, float jumpTime, float speed) {
    AnimalAnimationCommon* driver = _animalAnimation.get();
    if (!driver) co_return;
    const float start = engine::Time::time();
    engine::Ref<CatchObjectToy> toy = _followToy;
    // The jump is timed to the disc: the mouth meets the catch point when the disc gets there,
    // which is the jump time away, or less when the jump started late (a long frame).
    const float catchMoment = toy ? std::clamp(toy->EstimateTime(), 0.0f, jumpTime) : jumpTime;
    // The jump goes for the catch point: the modelled mouth leaves along the way from the nose to it.
    const glm::vec3 nose = GetCatchPosition();
    glm::vec3 heading = toy ? toy->EstimatePosition() - nose : glm::vec3(0.0f);
    heading.y = 0.0f;
    if (glm::length(heading) < 1e-4f) heading = transform()->forward();
    // A dog that took off a little short (its last frame before the jump was long, or it was
    // still turning in) stretches the leap to the catch point, by at most JUMP_STRETCH.
    const float reach = std::clamp(glm::length(heading), _jumpReach, _jumpReach + JUMP_STRETCH * WorldScale());
    const JumpPath path{nose, heading, transform()->position().y, reach, _jumpCatchHeight};
    driver->RegisterAnimationSpeed("JumpHigh", speed);
    driver->RegisterAnimationSpeed("JumpLow", speed);
    SetMinimumSpeed(true);
    auto flags = std::make_shared<JumpFlags>();
    driver->OnJump(high, highValue, [flags] { flags->started = true; }, [flags] { flags->away = true; });
    const AnimationCommonStepSettingNeck savedNeck = driver->NeckStepSetting;
    driver->NeckStepSetting.Step = 2.0f;
    driver->NeckStepSetting.StepMax = 2.0f;
    driver->NeckStepSetting.Reverse = 1.0f;
    auto restore = [this, savedNeck] {
        if (auto* d = _animalAnimation.get()) {
            d->NeckStepSetting = savedNeck;
            d->UnregisterAnimationSpeed("JumpHigh");
            d->UnregisterAnimationSpeed("JumpLow");
        }
    };
    // The disc and the modelled mouth where the catch test last saw them: the test sweeps from
    // there to where they are now, so that a long frame cannot carry the disc past the mouth.
    glm::vec3 lastDisc = toy ? toy->ObjectPosition() : glm::vec3(0.0f);
    glm::vec3 lastMouth = path.Mouth(0.0f, catchMoment);
    glm::vec3 lastCatch = GetCatchPosition();
    const bool success = toy && toy->ResultType() != CatchObjectToy::RESULTTYPE::FAILED;
    bool strike = false;
    const float scale = WorldScale();
    // The modelled mouth leaves at the take-off, and the catch test with it: the jump's animation
    // state can take a few long frames to come, by when the disc has flown past the catch point.
    bool started = false;
    while (!flags->away && _animalAnimation) {
        if (!started && flags->started) {
            started = true;
            if (toy && !success && !toy->IsFoul() && OnFailedCatch) OnFailedCatch();
        }
        if (!toy || !toy->IsCatched()) NeckToAttentionPoint();
        if (started && jumpTime > 0.0f && engine::Time::time() - start >= jumpTime) {
            speed = std::max(speed - 5.0f * engine::Time::deltaTime(), 1.0f);
            if (speed > 1.0f) {
                _animalAnimation->RegisterAnimationSpeed("JumpHigh", speed);
                _animalAnimation->RegisterAnimationSpeed("JumpLow", speed);
            } else {
                restore();
                jumpTime = 0.0f;
            }
        }
        const glm::vec3 catchPoint = GetCatchPosition();
        if (toy && !strike) {
            if (toy->IsCatched()) {
                toy->PushHoldPosition((catchPoint - lastCatch) / (2.0f * scale));
            } else {
                const glm::vec3 disc = toy->ObjectPosition();
                const glm::vec3 mouth = path.Mouth(engine::Time::time() - start, catchMoment);
                if (SweptInReach(lastDisc, disc, lastMouth, mouth, path.heading)) {
                    if (!success || toy->IsFoul()) {
                        toy->DoStrike(transform()->position(), engine::Random::Range(4.0f, 5.0f));
                        _isPunched = true;
                        strike = true;
                    } else {
                        _animalAnimation->DoJaw(toy->GetJawValue());
                        DoCatchedObject();
                        _returnToy = toy->IsCatched();
                        if (_returnToy && _animalDataAccessor) {
                            AnalyticsUtility::EventGameplayInfoFlyingDiskCatchCount();
                            UserData::analyticsData().AddDiscCatch(1);
                        }
                    }
                }
                lastDisc = disc;
                lastMouth = mouth;
            }
        }
        lastCatch = catchPoint;
        co_await engine::NextFrame();
    }
    restore();
}

float CatchToyAnimal_FlyingDisk::JumpMouthHeight(float rest, float catchHeight, float elapsed, float jumpTime) {
    return rest + (catchHeight - rest) * JumpProgress(elapsed, jumpTime);
}

float CatchToyAnimal_FlyingDisk::JumpProgress(float elapsed, float jumpTime) {
    const float t = jumpTime > 0.0f ? std::clamp(elapsed / jumpTime, 0.0f, 1.0f) : 1.0f;
    return std::sin(t * glm::half_pi<float>());
}

glm::vec3 CatchToyAnimal_FlyingDisk::JumpPath::Mouth(float elapsed, float catchMoment) const {
    glm::vec3 flat(heading.x, 0.0f, heading.z);
    const float length = glm::length(flat);
    flat = length > 0.0f ? flat / length : glm::vec3(0.0f);
    const float p = JumpProgress(elapsed, catchMoment);
    glm::vec3 mouth = nose + flat * (reach * p);
    mouth.y = ground + JumpMouthHeight(nose.y - ground, catchHeight, elapsed, catchMoment);
    return mouth;
}

bool CatchToyAnimal_FlyingDisk::InReach(glm::vec3 disc, glm::vec3 mouth, glm::vec3 forward) {
    glm::vec3 v(disc.x - mouth.x, 0.0f, disc.z - mouth.z);
    const float range = glm::length(v);
    glm::vec3 f(forward.x, 0.0f, forward.z);
    const float lengths = range * glm::length(f);
    const float angle = lengths > 1e-6f ? glm::degrees(std::acos(std::clamp(glm::dot(v, f) / lengths, -1.0f, 1.0f))) : 0.0f;
    const float reach = angle < 45.0f ? MOUTH_REACH_AHEAD : MOUTH_REACH_ASIDE;
    return range <= reach && std::abs(disc.y - mouth.y) <= 0.08f;
}

bool CatchToyAnimal_FlyingDisk::SweptInReach(glm::vec3 discFrom, glm::vec3 discTo, glm::vec3 mouthFrom, glm::vec3 mouthTo,
                                             glm::vec3 forward) {
    // Steps of at most 2 cm of relative movement: finer than the 8 cm height window at any frame length.
    const float moved = glm::length((discTo - mouthTo) - (discFrom - mouthFrom));
    const int steps = std::clamp(static_cast<int>(std::ceil(moved / 0.02f)), 1, 256);
    for (int i = 1; i <= steps; ++i) {
        const float s = static_cast<float>(i) / static_cast<float>(steps);
        if (InReach(glm::mix(discFrom, discTo, s), glm::mix(mouthFrom, mouthTo, s), forward)) return true;
    }
    return false;
}

// ---- back to the base, and the foul stop

engine::Routine CatchToyAnimal_FlyingDisk::MoveBasePositionCoroutine() {
    if (!_returnFinishNotify) {
        StartAction(CatchToyAnimal::MoveBasePositionCoroutine());
        co_return;
    }
    co_await OnStopIdleAction();
    while (!_animalAnimation) co_await engine::NextFrame();
    _animalAnimation->UnregisterAnimationSpeed("Turn");
    float range, angle;
    glm::vec3 cross;
    if (_baseOvershot) {
        // A pet that stopped short of its base or ran past it turns to the base on the spot and
        // walks the rest at its slowest pace: at the full return speed a long frame carries it
        // past the base again, and again, and with the base beside it it would circle it.
        SetSpeedAtMps(0.0f);
        for (;;) {
            ToTargetParameter(_basePosition, range, angle, cross);
            if (angle < BASE_FACING_ANGLE) break;
            SetTargetDirection(angle, cross.y < 0.0f);
            co_await engine::NextFrame();
        }
        SetMinimumSpeed(false);
    } else {
        // Its base behind it (after a catch or the ground chase), the pet turns round there and
        // then: a walking turn at the return pace circles wide and takes as long as the way back.
        auto base = [this](glm::vec3& point) {
            point = _basePosition;
            return true;
        };
        co_await TurnRoundTo(base);
        SetSpeedAtMps(GetBackBasePositionMps() * (_returnToy ? 1.0f : 0.9f));
    }
    for (;;) {
        ToTargetParameter(_basePosition, range, angle, cross);
        SetTargetDirection(angle, cross.y < 0.0f);
        if (_returnStartNotify && angle < 30.0f) std::exchange(_returnStartNotify, nullptr)(gameObject());
        if (range <= EstimateStopRange(0.0f)) {
            SetCompensationStopPosition(_basePosition);
            co_await OnWaitStopped(true);
            break;
        }
        // A base that ends up just beside the pet (it moved with the thrower, or the pet came in
        // at an angle) inside its turning circle would be circled for ever: it is met as a
        // missed base.
        if (range <= BASE_CIRCLING_RANGE && InsideTurningCircle(range, angle, _currentMps, WalkTurnRate())) {
            _baseOvershot = true;
            StartAction(MoveBasePositionCoroutine());
            co_return;
        }
        co_await engine::NextFrame();
    }
    const float tolerance = _returnToy ? 5.0f : 25.0f;
    for (;;) {
        float lookRange, lookAngle;
        ToTargetParameter(AttentionPosition(), lookRange, lookAngle, cross);
        if (lookAngle < tolerance) break;
        NeckToAttentionPoint();
        SetTargetDirection(lookAngle, cross.y < 0.0f);
        co_await engine::NextFrame();
    }
    SetTargetDirectionDirect(0.0f, 1.0f);
    while (_isMoveWalk) {
        NeckToAttentionPoint();
        co_await engine::NextFrame();
    }
    ToTargetParameter(_basePosition, range, angle, cross);
    if (range <= GetBasePositionCheckRange() + BASE_REACHED_RANGE) {
        if (_returnFinishNotify) std::exchange(_returnFinishNotify, nullptr)(gameObject(), false);
        _returnToy = false;
        _baseOvershot = false;
        StartAction(IdlePositionCoroutine());
    } else {
        _baseOvershot = true;
        StartAction(MoveBasePositionCoroutine());
    }
}

engine::Routine CatchToyAnimal_FlyingDisk::OnFoulStop() { co_await OnWaitStopped(true); }

// ---- rewards

void CatchToyAnimal_FlyingDisk::GiveReward(const DiscParam& disc, bool /*posi_nega*/, bool stroke, bool current) {
    if (!_animalDataAccessor) return;
    const int level = std::clamp(disc.lv - 1, 0, 4);
    const int id = _animalDataAccessor->Id();
    if (current) {
        UserData::AddPoints(id, PointActionType::Disc, level, 0, 0, 1.0f, nullptr);
        if (stroke) UserData::AddPoints(id, PointActionType::Praise, 0, 0, 0, 1.0f, nullptr);
    }
    _animalDataAccessor->AddMoodByAction(PointActionType::Disc, 0, 0, 1.0f);
    if (stroke && current) _animalDataAccessor->AddMoodByAction(PointActionType::Praise, 0, 0, 1.0f);
}

void CatchToyAnimal_FlyingDisk::RegisterType() {
    engine::ComponentRegistry::Register<CatchToyAnimal_FlyingDisk>("CatchToyAnimal_FlyingDisk");
}

}  // namespace Morvane
