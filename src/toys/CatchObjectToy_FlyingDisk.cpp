/*
 * A throw is solved completely in ThrowObject: power and the disc row give a landing offset, the
 * offset gives the peak and two tangents, and a search along the descent finds the catch point.
 * OnUpdate then just advances the flight parameter and places the transform on that curve, while
 * EstimatePosition and EstimateTime answer chasers from the same numbers. Pitch and shift have to
 * be set before the throw, because the tangents are computed there and not looked at again. A
 * touch or strike clears _isFlying and makes the body non-kinematic, which is also how
 * IsTouchGround knows that physics has taken over. While the disc is held, CalcHoldPosition blends
 * from the pose at the catch to the holder's pose.
 */
#include "toys/CatchObjectToy_FlyingDisk.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/master/ItemParams.h"
#include "content/master/Master.h"
#include "core/sound/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "pet/body/motion/ShibaDogDatas.h"

namespace Morvane {

namespace {

float Heading(const glm::quat& q) { return engine::EulerAngles(q).y; }

float HorizontalLength(glm::vec3 v) { return std::hypot(v.x, v.z); }

// The height the catch-point search accepts that lies strictly between heights a and b, if any.
std::optional<float> CrossedJumpHeight(float a, float b, float scale, bool superJump) {
    // The table is copied because rows are appended to it below. Pounce rows come first, so they
    // win when one step crosses several heights.
    std::vector<ShibaDogDatas::JumpData> rows = ShibaDogDatas::m_PounceData;
    if (superJump) rows.insert(rows.end(), ShibaDogDatas::m_JumpData.begin(), ShibaDogDatas::m_JumpData.end());
    else if (!ShibaDogDatas::m_JumpData.empty()) rows.push_back(ShibaDogDatas::m_JumpData.front());
    for (const auto& row : rows) {
        const float h = row.height * scale;
        // The product is negative exactly when a and b lie on opposite sides of h: a = 0.6, b =
        // 0.2, h = 0.4 gives 0.2 * -0.2 = -0.04. An end lying on h gives 0 and does not count.
        if ((a - h) * (b - h) < 0.0f) return h;
    }
    return std::nullopt;
}

}  // namespace

glm::vec3 CatchObjectToy_FlyingDisk::ParabolaPosition(float t) const {
    return _peakPosition + _throwDirection * glm::vec3(-_tangentSlide * t * t, -_tangentPitch * t * t, t);
}

float CatchObjectToy_FlyingDisk::GetBaseThrowRange(float power) {
    // Without a toy id or a row the range is the bare power, as if the disc's distance were 1.
    if (_toyID >= 0)
        if (auto row = Master::Disc::GetParam(_toyID)) return row->_.distance * power;
    return power;
}

void CatchObjectToy_FlyingDisk::SetThrowPitch(float pitch) {
    // The size feeds the parabola and the sign picks the spin direction: -12 is stored as pitch 12
    // with roll direction -1. Zero counts as positive.
    _throwPitch = std::abs(pitch);
    _rollDirection = pitch < 0.0f ? -1.0f : 1.0f;
}

void CatchObjectToy_FlyingDisk::SetThrowShift(float shift, float rate) {
    _throwShift = shift;
    _throwShiftRate = rate;
}

// ---- the throw

void CatchObjectToy_FlyingDisk::ThrowObject(float power, RESULTTYPE type, float scale) {
    CatchObjectToy::ThrowObject(power, type, scale);
    float deviation = 0.0f;
    auto row = _toyID >= 0 ? Master::Disc::GetParam(_toyID) : nullptr;
    if (row) {
        const DiscParam& disc = row->_;
        const float v = engine::Random::Range(-disc.verticalSlide / 2.0f, disc.verticalSlide / 2.0f);
        const float s = engine::Random::Range(-disc.horizontalSlide / 2.0f, disc.horizontalSlide / 2.0f);
        const glm::vec3 offset(s, 0.0f, disc.distance * power + v);
        // From here on power is the throw's length. With distance 10, power 1, v = 0 and s = 3 the
        // offset is (3, 0, 10), so the length is about 10.4 and the bearing about 16.7 degrees.
        power = glm::length(offset);
        // The landing offset lies in the thrower's frame: its bearing turns the heading.
        deviation = glm::degrees(std::atan2(offset.x, offset.z));
    } else {
        engine::Log::Warning("フライングディクスのマスターデータが存在しません : " + std::to_string(_toyID));
    }

    // The floor of 3 also keeps half well above zero for the divisions below.
    const float length = std::max(power, 3.0f);
    _shortRange = length < 4.0f;
    // The short-range speed joins the constant one without a jump: length 3 gives 1.65, and a
    // length just under 4 gives almost 2.0.
    _timeScale = _shortRange ? length * 0.25f * 1.4f + 0.6f : 2.0f;
    // An excellent throw ends 0.3 to 0.5 above its start, times the scale. Other throws end level
    // up to scale 1 and slightly lower beyond it, for example -0.05 at scale 2.
    const float catchHeight = type == RESULTTYPE::EXCELLENT ? engine::Random::Range(0.3f, 0.5f) * scale
                                                             : std::max(scale - 1.0f, 0.0f) * -0.05f;
    const float elevation = std::atan2(catchHeight, length);

    engine::Transform* t = transform();
    _throwYaw = Heading(t->rotation());
    t->rotation(engine::Euler({0.0f, _throwYaw, 0.0f}));
    _throwDirection = engine::Euler({-glm::degrees(elevation), _throwYaw + _throwShift + deviation, 0.0f});

    const float half = length / 2.0f;
    // The parameter starts at -half so that it reaches 0 at the peak; IsCanCatch and EstimateTime
    // rely on that sign.
    _passedTime = -half;
    const glm::vec3 start = t->position();
    // The rise to the peak is half² times this tangent, so -start.y cancels the release height. In
    // a level frame with zero pitch and half = 4 the peak is at 4^0.25, about 1.41, however high
    // the hand was.
    _tangentPitch = std::tan(glm::radians(_throwPitch)) + (std::pow(half, 0.25f) - start.y) / (half * half);
    _tangentSlide = std::tan(glm::radians(_throwShift / half));
    // This is the inverse of ParabolaPosition at -half, so the flight begins exactly at start. The
    // sideways bulge is widest at the peak and is back on the frame's axis at +half.
    _peakPosition = start + _throwDirection * glm::vec3(half * half * _tangentSlide, half * half * _tangentPitch, half);

    // The catch point: the first point from 0.8 H on whose height one of the dog's jumps reaches.
    const bool superJump = type == RESULTTYPE::EXCELLENT;
    // A step of the search can pass over a height's whole window; the height crossed between two
    // steps is reached between them, where the parabola meets it (else the catch point would end up far below the
    // ground and the dog could never jump for it).
    const float step = _timeScale * 0.033f;
    float at = 0.8f * half;
    // Seeding with the first point's own height keeps the first pass from reporting a crossing,
    // since (a - h)² is never negative.
    float before = ParabolaPosition(at).y;
    for (int i = 0; i < CATCH_SEARCH_TRIES; ++i) {
        _estimatePosition = ParabolaPosition(at);
        if (ShibaDogDatas::CheckHeightArea(_estimatePosition.y, scale, superJump)) break;
        if (auto h = CrossedJumpHeight(before, _estimatePosition.y, scale, superJump)) {
            // Goes back by the share of the step that lies beyond the height. Falling from 0.5 to
            // 0.3 past h = 0.4 gives -0.1 / -0.2, half a step. The divisor cannot be zero, because
            // h lies strictly between the two.
            at -= step * (_estimatePosition.y - *h) / (_estimatePosition.y - before);
            _estimatePosition = ParabolaPosition(at);
            break;
        }
        before = _estimatePosition.y;
        // The last try does not advance, so at still belongs to _estimatePosition when the search
        // runs out.
        if (i + 1 < CATCH_SEARCH_TRIES) at += step;
    }
    // The parameter runs from -half to at, and dividing by its speed gives seconds: half 5, at 5
    // and speed 2 make 5 seconds. _estimateTime counts down from here, _totalTime stays.
    _totalTime = _estimateTime = (half + at) / _timeScale;

    _lastParabola = start;
    if (auto* audio = _myAudioSource.get(); audio && Audio::GameSE().disc) audio->PlayOneShot(Audio::GameSE().disc);
    _isWarningFoul = false;
    _isFoul = false;
    _isFlying = true;
}

void CatchObjectToy_FlyingDisk::OnRelease() {
    if (auto* body = _myRigidbody.get()) {
        body->isKinematic = true;
        // Zero drag also means "not bounced yet" to OnCollisionEnterInternal.
        body->drag = 0.0f;
    }
    SetColliderTrigger(true);
}

// ---- the flight

void CatchObjectToy_FlyingDisk::OnUpdate() {
    if (!_isFlying || IsCatched() || IsTouchGround()) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();
    _lastParabola = t->position();
    _passedTime += dt * _timeScale;
    // This clock runs in real seconds, while the flight parameter above is scaled.
    _estimateTime -= dt;
    const glm::vec3 position = ParabolaPosition(_passedTime);
    // With the default ThrowRoll both factors are 20, so the bank takes the sign of the rate: 0.5
    // gives 10 degrees and -0.5 gives -10. The two components allow a different limit for each
    // side.
    const float bank = _throwShiftRate * (_throwShiftRate > 0.0f ? -ThrowRoll.x : ThrowRoll.y);
    const float spin = Heading(t->rotation()) + dt * SPIN_SPEED * _rollDirection;
    t->SetPositionAndRotation(position, engine::Euler({0.0f, _throwYaw, bank}) * engine::Euler({0.0f, spin, 0.0f}));

    const float d = HorizontalLength(position);
    if (!_isFoul && d >= _foulRange) {
        _isFoul = true;
        // The foul is marked where the crossing step began, not where it ended.
        _foulPosition = _lastParabola;
    }
    _isWarningFoul = d >= _warningFoulRange;
}

glm::vec3 CatchObjectToy_FlyingDisk::EstimatePosition() {
    if (IsTouchGround() || _estimateTime < 0.0f) return transform()->position();
    // Before the peak chasers are sent to the peak, afterwards to the catch point. Short throws
    // name the catch point from the start.
    return IsCanCatch() ? _estimatePosition : _peakPosition;
}

float CatchObjectToy_FlyingDisk::EstimateTime() {
    if (IsCanCatch()) return _estimateTime;
    // On the way up this is the time left to the peak: parameter -4 at speed 2 gives 2 seconds.
    // The speed is 0 until the first throw, hence the guard.
    return _timeScale > 0.0f ? -_passedTime / _timeScale : 0.0f;
}

bool CatchObjectToy_FlyingDisk::IsTouchGround() {
    auto* body = _myRigidbody.get();
    return body && !body->isKinematic;
}

// ---- touching down, bouncing, being struck

void CatchObjectToy_FlyingDisk::OnTriggerEnterInternal(engine::Collider& other) {
    if (IsCatched()) return;
    auto* own = _myCollider.get();
    // The collider stops being a trigger at the first touch, so a later trigger event ends here.
    if (!own || !own->isTrigger) return;
    // Other trigger volumes do not stop the disc, except those of another flying disc.
    if (other.isTrigger && !other.GetComponent<CatchObjectToy_FlyingDisk>()) return;
    engine::Transform* t = transform();
    // The step has to be taken before the disc is moved back, or it would be zero and the landing
    // would have no direction.
    const glm::vec3 step = t->position() - _lastParabola;
    t->position(_lastParabola);
    _isFlying = false;
    if (auto* body = _myRigidbody.get()) {
        // The kinematic flag is read before it is cleared below, so the ground sound belongs to
        // the change from flight to physics.
        if (body->isKinematic && _myAudioSource && Audio::GameSE().discGround)
            _myAudioSource->PlayOneShot(Audio::GameSE().discGround);
        body->isKinematic = false;
        const float length = glm::length(step);
        body->velocity(length > 0.0f ? step / length * LANDING_SPEED : glm::vec3(0.0f));
    }
    own->isTrigger = false;
}

void CatchObjectToy_FlyingDisk::OnFixedUpdate() {
    if (auto* body = _myRigidbody.get()) body->AddForce(CustomGravity, engine::ForceMode::Acceleration);
}

void CatchObjectToy_FlyingDisk::OnCollisionEnterInternal(const engine::Collision& /*collision*/) {
    auto* body = _myRigidbody.get();
    if (!body) return;
    // The first hit sets the drag and later ones multiply it. If DragCollection were (0.5, 2),
    // three hits would give 0.5, 1 and 2.
    body->drag = body->drag == 0.0f ? DragCollection.x : body->drag * DragCollection.y;
}

void CatchObjectToy_FlyingDisk::OnStrike(glm::vec3 position, float power) {
    auto* body = _myRigidbody.get();
    if (!body) return;
    _isFlying = false;
    SetColliderTrigger(false);
    glm::vec3 away = transform()->position() - position;
    // The disc leaves away from the striker, up to 30 degrees to either side: an offset of (1, 0,
    // 1) is 45 degrees, so it goes between 15 and 75. With no horizontal offset the base heading
    // is 0.
    const float heading = (HorizontalLength(away) > 0.0f ? glm::degrees(std::atan2(away.x, away.z)) : 0.0f) +
                          engine::Random::Range(-30.0f, 30.0f);
    body->isKinematic = false;
    body->drag = 0.0f;
    body->velocity(engine::Euler({0.0f, heading, 0.0f}) * glm::vec3(0.0f, 0.0f, power));
    if (_myAudioSource && Audio::GameSE().discCatch) _myAudioSource->PlayOneShot(Audio::GameSE().discCatch);
}

// ---- held

void CatchObjectToy_FlyingDisk::OnCatch(bool isPlayAudio) {
    _isFlying = false;
    _catchedRelativeRotation = engine::Euler(HolderStatus().catchedRotation);
    // Keeps the yaw the disc had when it was caught, so it does not snap round in the mouth.
    if (_isHoldRelative)
        _catchedRelativeRotation = _catchedRelativeRotation * engine::Euler({0.0f, Heading(transform()->rotation()), 0.0f});
    if (isPlayAudio && _myAudioSource && Audio::GameSE().discCatch) _myAudioSource->PlayOneShot(Audio::GameSE().discCatch);
    // Holds that are not relative skip the ground guard altogether.
    _holdFIx = !_isHoldRelative;
}

// The blend takes 1 / scale seconds: about 0.33 from the ground or in a fixed hold, 0.1 for a
// catch in the air.
float CatchObjectToy_FlyingDisk::GetHoldLerpScale() { return IsTouchGround() || !_isHoldRelative ? 3.0f : 10.0f; }

void CatchObjectToy_FlyingDisk::CalcHoldPosition() {
    engine::Transform* holder = _holdTransform.get();
    if (!holder) return;
    const CatchStatus& status = HolderStatus();
    const glm::vec3 rel = status.catchedPosition;
    const float tilt = status.catchedRotation.x;
    const glm::quat holdRotation = holder->rotation();
    const glm::vec3 holdPoint = holder->position();
    glm::vec3 target = holdPoint + (_isHoldRelative ? holdRotation * rel : glm::vec3(0.0f));
    glm::quat targetRotation = holdRotation * (_isHoldRelative ? _catchedRelativeRotation : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (_holdLerp < 1.0f) _holdLerp = std::min(_holdLerp + engine::Time::deltaTime() * GetHoldLerpScale(), 1.0f);
    // Blending from the stored start pose rather than the current one makes the disc meet the
    // moving target exactly when _holdLerp reaches 1.
    glm::vec3 position = glm::mix(_holdStartPosition, target, _holdLerp);
    glm::quat rotation = glm::slerp(_holdStartRotation, targetRotation, _holdLerp);

    // The ground guard: while the rim would dip below the ground, the disc is tipped up about the
    // hold point until it clears; once clear the guard is done for this hold.
    if (!_holdFIx) {
        const glm::vec3 rim = position + (holdRotation * engine::Euler({tilt, 0.0f, 0.0f})) * glm::vec3(0.0f, 0.0f, 0.1f);
        if (rim.y < 0.0f) {
            const float reach = rel.z + 0.1f;
            // rim.y is negative here, so passing the test means reach is positive and the ratio
            // stays below 1, as asin needs. With reach 0.2 and the rim 0.1 under ground the lift
            // is 30 degrees; a deeper rim than reach gives 90.
            const float lift = reach > -rim.y ? glm::degrees(std::asin(-rim.y / reach)) : 90.0f;
            const float angle = std::min(tilt + lift, 90.0f);
            const glm::vec3 local = glm::inverse(holdRotation) * (position - holdPoint);
            const float sign = local.z < 0.0f ? 1.0f : -1.0f;
            const glm::quat r = holdRotation * engine::Euler({sign * angle, 0.0f, 0.0f});
            position = glm::mix(_holdStartPosition, holdPoint + r * rel, _holdLerp);
            position.y = std::max(position.y, 0.0f);
            rotation = glm::slerp(_holdStartRotation, r * _catchedRelativeRotation, _holdLerp);
        } else {
            _holdFIx = true;
        }
    }
    transform()->SetPositionAndRotation(position, rotation);
}

}  // namespace Morvane
