/*
 * Holds the feather in front of the camera rig, eases it between standby and tempting, lets it
 * dodge and sway, and rates how it is moved. Coroutines begun in Start turn _direction and the
 * dodge into _currentDirection and _currentAvoidance and feed the animator. GetBasePosition and
 * GetBaseRotation combine these with the rig; the routine in _currentState applies the result, or
 * LateUpdate when no such routine runs. While tempting, the travel of the attention point goes to
 * IsTemptation, and its rating waits for PopLastTempValue. SetFeatherData supplies the cat, the
 * offsets and the root for all this.
 */
#include "toys/CatToyFeatherObject.h"

#include <algorithm>
#include <cmath>

#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/JsonGlm.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "toys/CatToyFeather.h"
#include "toys/CatToyFeatherCamera.h"

namespace Morvane {

namespace {

// Returns target itself once it is within reach, so values eased with this reach exactly 0 and
// IsAvoidance can compare without a tolerance.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Gives x and z of the flattened unit direction, or a zero vector when the points lie above each
// other; SwayAnimation tests for that before it measures an angle.
glm::vec2 HorizontalDirection(glm::vec3 from, glm::vec3 to) {
    glm::vec2 d(to.x - from.x, to.z - from.z);
    const float n = glm::length(d);
    return n > 0.0f ? d / n : glm::vec2(0.0f);
}

}  // namespace

// ---- the tempt classification

void CatToyFeatherTemptSettings::Reset() {
    _totalRange = 0.0f;
    // Negative means not started: the next IsTemptation call only opens the measuring window and
    // its range isn't counted, so a jump from before the reset can't be rated.
    _totalTime = -1.0f;
    _stopTime = 0.0f;
    _lastTime = -1.0;
}

// Called once per frame with the distance moved since the last call. Returns true only in a call
// that completes a rating; in the others amount and type are 0.
bool CatToyFeatherTemptSettings::IsTemptation(float range, float& amount, int& type) {
    amount = 0.0f;
    type = 0;
    bool classed = false;
    const double now = engine::Time::timeAsDouble();
    if (_lastTime < 0.0) _lastTime = now;
    // The subtraction is done in double and only the small difference becomes a float, which keeps
    // frame times exact in long sessions.
    const float elapsed = static_cast<float>(now - _lastTime);
    if (range <= CatToyFeatherObject::kStillRange) {
        _stopTime += elapsed;
        if (_stopTime >= StopSetting.Time) {
            // Starting over makes a feather that stays still earn Stop again after each further
            // StopSetting.Time.
            _stopTime = 0.0f;
            amount = StopSetting.Amount;
            type = Stop;
            // Sends the code below into its restart branch, so the movement check can't overwrite
            // the Stop rating in the same call.
            _totalTime = -1.0f;
            classed = true;
        }
    } else {
        _stopTime = 0.0f;
    }
    if (_totalTime < 0.0f) {
        _totalTime = 0.0f;
    } else {
        _totalRange += range;
        _totalTime += elapsed;
        // The rating depends on how long it took to gather MoveJudge of travel. If
        // QuicklySetting.Time were 0.3 and SlowlySetting.Time 1.0, then 0.2 s would be Quickly,
        // 0.5 s Normal and exactly 1.0 s Slowly.
        if (_totalRange >= MoveJudge) {
            if (_totalTime < QuicklySetting.Time) {
                type = Quickly;
                amount = QuicklySetting.Amount;
            } else if (_totalTime >= SlowlySetting.Time) {
                type = Slowly;
                amount = SlowlySetting.Amount;
            } else {
                type = Normal;
                amount = NormalSetting.Amount;
            }
            _totalRange = 0.0f;
            _totalTime = 0.0f;
            classed = true;
        }
    }
    _lastTime = now;
    return classed;
}

// ---- set-up

void CatToyFeatherObject::Start() {
    // The animator has to be found before SwayAnimation starts, because that routine ends for good
    // without one.
    _myAnimator = GetComponent<engine::Animator>();
    _myAudioSource = GetComponent<engine::AudioSource>();
    if (_myAudioSource) _myAudioSource->outputAudioMixerGroup = Audio::Mixer().se;
    StartRoutine(DirectionSmoothing());
    StartRoutine(AvoidanceEasing());
    StartRoutine(SwayAnimation());
}

void CatToyFeatherObject::SetFeatherData(int toyID, glm::vec3 offset, glm::vec3 standby, glm::vec3 pinOffset,
                                         engine::GameObject* animal, CatToyFeather* root) {
    StopRoutine(_currentState);
    _catToyFeather = root;
    _targetAnimal = animal;
    _featherOffset = offset;
    _standbyDirection = engine::Euler(standby);
    _pinOffset = pinOffset;
    engine::Transform* parent = transform()->parent();
    // A parent that is not the play root itself acts as the pin: the pose is then written to it,
    // and the feather hangs from it at _pinOffset.
    _pinObject = parent && !parent->gameObject()->GetComponent<CatToyFeather>() ? parent->gameObject() : nullptr;
    _toyID = toyID;
    _isStandby = true;
    _isHitted = false;
    PlaceAtBase(glm::vec3(AnimalScale()));
}

float CatToyFeatherObject::AnimalScale() const { return _targetAnimal ? _targetAnimal->transform()->lossyScale().x : 1.0f; }

// Prefers the rig of the feather camera and falls back to the main camera. The result can be null,
// and the base pose then counts as world coordinates.
engine::Transform* CatToyFeatherObject::Rig() const {
    if (_catToyFeather)
        if (CatToyFeatherCamera* camera = _catToyFeather->FeatherCamera())
            if (engine::Transform* rig = camera->MainCameraParent()) return rig;
    engine::Camera* main = engine::Camera::main();
    return main ? main->transform() : nullptr;
}

// ---- the pose

glm::vec3 CatToyFeatherObject::GetAttentionPosition() const {
    return AttentionLocation ? AttentionLocation->transform()->position() : transform()->position();
}

// Dodge and offset are added in the rig's frame and scaled together. With scale 2, offset (0, 0.1,
// 0.5) and a dodge of (0.3, 0), the feather sits at (0.6, 0.2, 1.0) from the rig.
glm::vec3 CatToyFeatherObject::GetBasePosition() const {
    engine::Transform* rig = Rig();
    const glm::vec3 local = (glm::vec3(_currentAvoidance.x, _currentAvoidance.y, 0.0f) + _featherOffset) * transform()->localScale().x;
    return rig ? rig->position() + rig->rotation() * local : local;
}

glm::quat CatToyFeatherObject::GetBaseRotation() const {
    engine::Transform* rig = Rig();
    const glm::quat own = _isStandby ? _standbyDirection : _currentDirection;
    return rig ? rig->rotation() * own : own;
}

void CatToyFeatherObject::SetObjectTransformInformation(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
    SetObjectTransformPosRot(position, rotation);
    transform()->localScale(scale);
}

void CatToyFeatherObject::SetObjectTransformPosRot(glm::vec3 position, glm::quat rotation) {
    // With a pin the rotation goes to the pin alone, and the feather follows as its child.
    if (_pinObject) {
        _pinObject->transform()->position(position);
        _pinObject->transform()->rotation(rotation);
        transform()->localPosition(_pinOffset);
    } else {
        transform()->position(position);
        transform()->rotation(rotation);
    }
}

void CatToyFeatherObject::SetObjectTransformRot(glm::quat rotation) {
    (_pinObject ? _pinObject->transform() : transform())->rotation(rotation);
}

void CatToyFeatherObject::PlaceAtBase(glm::vec3 scale) {
    transform()->localScale(scale);  // the base position scales with it
    SetObjectTransformInformation(GetBasePosition(), GetBaseRotation(), scale);
}

void CatToyFeatherObject::LateUpdate() {
    // Follows the rig and the cat's scale while no state routine runs; during one, that routine
    // has the pose to itself.
    if (!_currentState.IsRunning()) PlaceAtBase(glm::vec3(AnimalScale()));
}

// ---- standby and temptation

void CatToyFeatherObject::StartState(engine::Routine routine) {
    // Stopping the old routine first keeps two of them from writing the pose in the same frame.
    StopRoutine(_currentState);
    _currentState = StartRoutine(std::move(routine));
}

void CatToyFeatherObject::StartStandBy() {
    if (!_isStandby) StartState(OnStandBy());
}

void CatToyFeatherObject::StartTemptaion() {
    if (_isStandby) StartState(OnTemptation());
}

// Turns to the base rotation in about 0.1 s, six frames at 60 per second. The goal is read anew in
// each step, so the turn ends on the right pose even if the rig moves meanwhile. Only the rotation
// is written here.
engine::Routine CatToyFeatherObject::EaseToBase() {
    const glm::quat from = (_pinObject ? _pinObject->transform() : transform())->rotation();
    for (float t = 0.0f; t < 1.0f;) {
        co_await engine::NextFrame();
        t = std::min(t + 10.0f * engine::Time::deltaTime(), 1.0f);
        SetObjectTransformRot(glm::slerp(from, GetBaseRotation(), t));
    }
}

engine::Routine CatToyFeatherObject::OnStandBy() {
    _isStandby = true;
    co_await EaseToBase();
    // An empty handle hands the pose back to LateUpdate.
    _currentState.reset();
}

engine::Routine CatToyFeatherObject::OnTemptation() {
    _isStandby = false;
    co_await EaseToBase();
    // Taken after the turn, so the easing itself isn't rated as play.
    glm::vec3 last = GetAttentionPosition();
    if (_temptSettings) _temptSettings->Reset();
    for (;;) {
        co_await engine::NextFrame();
        // Read before the feather is placed, so it shows where the last frame, sway included, left
        // the attention point.
        const glm::vec3 attention = GetAttentionPosition();
        SetObjectTransformPosRot(GetBasePosition(), GetBaseRotation());
        if (_temptSettings) {
            // A dodge moves the feather by itself; dropping the measurement and the pending amount
            // keeps the cat from being tempted by it.
            if (HasDodge()) {
                _temptSettings->Reset();
                _lastTemptType = 0;
                _lastTemptAmount = 0.0f;
            } else {
                float amount = 0.0f;
                int type = 0;
                const float travel = glm::length(attention - last) * transform()->localScale().x;
                if (_temptSettings->IsTemptation(travel, amount, type)) {
                    _lastTemptAmount = amount;
                    _lastTemptType = type;
                    if (type == CatToyFeatherTemptSettings::Quickly) CallSwingSound();
                }
            }
        }
        last = attention;
    }
}

// ---- tempt amounts

int CatToyFeatherObject::FavoriteTemptType(FeatherActionType favorite) {
    // Translates the favourite into the numbering of _lastTemptType so that PopLastTempValue can
    // compare the two.
    switch (favorite) {
        case FeatherActionType::Normal: return CatToyFeatherTemptSettings::Normal;
        case FeatherActionType::Rapid: return CatToyFeatherTemptSettings::Quickly;
        case FeatherActionType::Slow: return CatToyFeatherTemptSettings::Slowly;
        case FeatherActionType::Vertical: return 4;
    }
    return 4;
}

// Hands out a rating once: the amount is cleared, so a second call gives 0 until the next rating.
// A favourite movement adds 10, so 5 becomes 15, but an amount of 0 gets no bonus.
float CatToyFeatherObject::PopLastTempValue(FeatherActionType favorite) {
    float value = _lastTemptAmount;
    if (value > 0.0f && FavoriteTemptType(favorite) == _lastTemptType) value += 10.0f;
    _lastTemptAmount = 0.0f;
    return value;
}

// ---- direction and dodge

engine::Routine CatToyFeatherObject::DirectionSmoothing() {
    for (;;) {
        glm::vec2 target(_direction.x, _direction.y);
        // A dodge also tilts the feather, by 60 degrees at full range, with a sideways dodge
        // turning it about y. The range test prevents a division by zero.
        if (HasDodge() && AvoidanceRange != 0.0f)
            target += glm::vec2(-_currentAvoidance.y / AvoidanceRange * 60.0f, _currentAvoidance.x / AvoidanceRange * 60.0f);
        // At most 540 degrees per second, which is 9 degrees per frame at 60 frames per second.
        const float step = 540.0f * engine::Time::deltaTime();
        _currentAngles.x = MoveTowards(_currentAngles.x, target.x, step);
        _currentAngles.y = MoveTowards(_currentAngles.y, target.y, step);
        _currentDirection = engine::Euler({_currentAngles.x, _currentAngles.y, 0.0f});
        co_await engine::NextFrame();
    }
}

// Only the sign of an argument matters, so 0.1 and 1 dodge equally far. A zero leaves that axis as
// it is, and a repeated call renews the hold time.
void CatToyFeatherObject::Avoidance(float horizontal, float vertical) {
    const bool wasActive = HasDodge();
    if (horizontal != 0.0f) {
        _avoidance.x = horizontal > 0.0f ? AvoidanceRange : -AvoidanceRange;
        _avoidanceTime.x = AvoidanceContinueTime;
    }
    if (vertical != 0.0f) {
        _avoidance.y = vertical > 0.0f ? AvoidanceRange : -AvoidanceRange;
        _avoidanceTime.y = AvoidanceContinueTime;
    }
    if (!wasActive && (horizontal != 0.0f || vertical != 0.0f)) {
        // Zero makes CallSwingSound play now, whatever was left to skip. This happens only when a
        // dodge begins, not when one is extended.
        _soundInterval = 0;
        CallSwingSound();
    }
}

// Drops only the target; the feather still eases back, and HasDodge stays true until it has
// arrived.
void CatToyFeatherObject::ClearAvoidance() {
    _avoidance = glm::vec2(0.0f);
    _avoidanceTime = glm::vec2(0.0f);
}

bool CatToyFeatherObject::IsAvoidance() const { return _currentAvoidance != glm::vec2(0.0f); }

// Covers the whole dodge: the target counts before the feather has moved, the current offset while
// it returns.
bool CatToyFeatherObject::HasDodge() const { return IsAvoidance() || _avoidance != glm::vec2(0.0f); }

engine::Routine CatToyFeatherObject::AvoidanceEasing() {
    for (;;) {
        co_await engine::NextFrame();
        const float dt = engine::Time::deltaTime();
        for (int axis = 0; axis < 2; ++axis) {
            // When the hold time of an axis runs out its target becomes 0, and the same easing at
            // 3 units per second brings the feather back.
            _avoidanceTime[axis] = std::max(_avoidanceTime[axis] - dt, 0.0f);
            if (_avoidanceTime[axis] <= 0.0f) _avoidance[axis] = 0.0f;
            _currentAvoidance[axis] = MoveTowards(_currentAvoidance[axis], _avoidance[axis], 3.0f * dt);
        }
    }
}

// ---- strikes and sounds

bool CatToyFeatherObject::CallHit(glm::vec3& hitPosition) {
    // A dodging feather can't be caught; hitPosition is then left untouched.
    if (HasDodge()) return false;
    hitPosition = HitLocation ? HitLocation->transform()->position() : transform()->position();
    if (_myAudioSource) _myAudioSource->PlayOneShot(Audio::GameSE().catchFeather);
    _isHitted = true;
    // A one-time signal that SwayAnimation clears when it starts the bounce.
    _hittedTerminate = true;
    return true;
}

void CatToyFeatherObject::CallSwingSound() {
    if (!_myAudioSource) return;
    // The counter spaces the sounds out: from 2, one call is skipped and the next one plays; from
    // 1 or 0 the sound plays at once.
    const int old = _soundInterval--;
    if (old > 1) return;
    const auto& se = Audio::GameSE();
    switch (SoundType) {
        case SOUNDFEATHER::NORMAL: _myAudioSource->PlayOneShot(se.feather); break;
        case SOUNDFEATHER::LEVEL1: _myAudioSource->PlayOneShot(se.soundFeatherLv1); break;
        case SOUNDFEATHER::LEVEL2: _myAudioSource->PlayOneShot(se.soundFeatherLv2); break;
        case SOUNDFEATHER::LEVEL3: _myAudioSource->PlayOneShot(se.soundFeatherLv3); break;
        case SOUNDFEATHER::LEVEL4: _myAudioSource->PlayOneShot(se.soundFeatherLv4); break;
        case SOUNDFEATHER::LEVEL5: _myAudioSource->PlayOneShot(se.soundFeatherLv5); break;
    }
    _soundInterval = engine::Random::Range(1, 3);
}

// ---- sway

engine::Routine CatToyFeatherObject::SwayAnimation() {
    engine::Ref<engine::Animator> animator = _myAnimator;
    if (!animator) co_return;
    glm::vec3 last = GetAttentionPosition();
    float horizontal = animator->GetFloat("horizontal"), vertical = animator->GetFloat("vertical");
    float bounce[2] = {0.0f, 0.0f};
    for (;;) {
        co_await engine::NextFrame();
        if (!animator) co_return;
        const float dt = engine::Time::deltaTime();
        float* values[2] = {&horizontal, &vertical};
        // Both values sink back to 0 at 4 per second, so the sway fades once the movement stops.
        for (float* v : values) *v = MoveTowards(*v, 0.0f, 4.0f * dt);
        const glm::vec3 attention = GetAttentionPosition();
        const glm::vec3 pivot = (_pinObject ? _pinObject->transform() : transform())->position();
        const glm::vec2 before = HorizontalDirection(pivot, last), now = HorizontalDirection(pivot, attention);
        if (before != glm::vec2(0.0f) && now != glm::vec2(0.0f)) {
            // Rounding can push the dot product of two unit vectors slightly past 1, where acos
            // gives NaN.
            const float a = glm::degrees(std::acos(std::clamp(glm::dot(before, now), -1.0f, 1.0f)));
            // y of the cross product of the two flattened directions (x, 0, z)
            const float crossY = before.y * now.x - before.x * now.y;
            // A swing of 15 degrees about the pivot in one frame is worth a full deflection of 1;
            // the sign of the cross product gives the side.
            horizontal += (crossY < 0.0f ? 1.0f : -1.0f) * a / 15.0f;
        }
        if (_hittedTerminate) {
            _hittedTerminate = false;
            for (int axis = 0; axis < 2; ++axis) {
                const float v = *values[axis];
                // The bounce goes on in the direction of the current sway; from rest it picks a
                // side at random.
                bounce[axis] = v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : (engine::Random::Value() < 0.5f ? -1.0f : 1.0f);
            }
        }
        for (int axis = 0; axis < 2; ++axis) {
            float& c = bounce[axis];
            float& v = *values[axis];
            if (c == 0.0f) continue;
            v += dt * c * 20.0f;
            // c is both the push and the turning point: 1 reverses to -0.98, then to 0.9604, and
            // so on. After 26 reversals its size is about 0.59, below 0.6; the value is then still
            // on the side it just swung to, so the push ends and the sinking above brings it to
            // rest.
            if ((c > 0.0f && c < 0.6f && v < 0.0f) || (c < 0.0f && c > -0.6f && v > 0.0f)) c = 0.0f;
            else if ((c < 0.0f && v < c) || (c > 0.0f && v > c)) c *= -0.98f;
        }
        horizontal = std::clamp(horizontal, -1.0f, 1.0f);
        vertical = std::clamp(vertical, -1.0f, 1.0f);
        animator->SetFloat("horizontal", horizontal);
        animator->SetFloat("vertical", vertical);
        last = attention;
    }
}

// ---- registration

void CatToyFeatherObject::RegisterType() {
    using F = CatToyFeatherObject;
    engine::ComponentRegistry::Register<F>("CatToyFeatherObject")
        .Field("AttentionLocation", &F::AttentionLocation)
        .Field("HitLocation", &F::HitLocation)
        .Field("AvoidanceRange", &F::AvoidanceRange)
        .Field("AvoidanceContinueTime", &F::AvoidanceContinueTime)
        .Field("SoundType", [](F& f, const nlohmann::json& j) { f.SoundType = static_cast<SOUNDFEATHER>(j.get<int>()); });
}

}  // namespace Morvane
