/*
 * Switches a toy between two states told apart by whether _holdTransform is set: held, where
 * LateUpdate writes its pose from the holder, and free, where the rigid body carries it. DoCatch
 * enters the first and DoRelease the second. A throw of the ball or bone releases first, then sets
 * the body's velocity, stores a landing estimate and bars catching; the next collision allows it
 * again through ContactDrag. Start looks up the body, collider and audio source, so the methods
 * using them check for null.
 */
#include "toys/CatchObjectToy.h"

#include <algorithm>
#include <cmath>

#include "core/sound/Audio.h"
#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "pet/body/AnimalJostleCollider.h"

namespace Morvane {

namespace {

float HorizontalDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// The index relies on Range leaving out its upper bound; an empty list has no valid index, hence
// the early return.
void PlayRandom(engine::AudioSource& source, const ClipList& clips) {
    if (clips.empty()) return;
    source.PlayOneShot(clips[engine::Random::Range(0, int(clips.size()))]);
}

void PlayClip(engine::AudioSource& source, const engine::AudioClipPtr& clip) {
    if (clip) source.PlayOneShot(clip);
}

}  // namespace

// ---- component life

void CatchObjectToy::Start() {
    _myCollider = GetComponent<engine::Collider>();
    _myRigidbody = GetComponent<engine::Rigidbody>();
    _myAudioSource = GetComponent<engine::AudioSource>();
    if (auto* audio = _myAudioSource.get()) audio->outputAudioMixerGroup = Audio::Mixer().se;
    // A DoCatch before Start found the references still empty, so its kinematic and trigger
    // changes had no effect and are made up for here.
    if (_holdTransform) {  // put in the hand before it started
        if (auto* body = _myRigidbody.get()) body->isKinematic = true;
        SetColliderTrigger(true);
    }
    // Seeds the frame difference, so the first LateUpdate of a free toy doesn't measure its travel
    // from the origin.
    _lastPosition = transform()->position();
    OnStart();
}

void CatchObjectToy::LateUpdate() {
    glm::vec3 position = transform()->position();
    if (_holdTransform) {
        CalcHoldPosition();
        position = transform()->position();
    } else {
        // This is the distance moved in one frame, not divided by the frame time. While the toy is
        // held it keeps the value from the last free frame.
        _lastVelocity = position - _lastPosition;
    }
    _lastPosition = position;
    if (position.y > 0.1f) _isHitSE = true;
    OnLateUpdate();
}

// The test reads the body's own flag, which DoRelease sets from IsCustomGravity, so engine gravity
// and CustomGravity don't add up. Acceleration mode makes the pull independent of mass.
void CatchObjectToy::OnFixedUpdate() {
    auto* body = _myRigidbody.get();
    if (body && !body->useGravity) body->AddForce(CustomGravity, engine::ForceMode::Acceleration);
}

void CatchObjectToy::OnCollisionEnter(const engine::Collision& collision) {
    PlayCollisionSE();
    OnCollisionEnterInternal(collision);
}

// ---- holding

const CatchObjectToy::CatchStatus& CatchObjectToy::HolderStatus() const {
    // An index outside the table gives an all-zero grip instead of a bad read; being static, it
    // outlives the returned reference.
    static const CatchStatus none;
    if (_catchAnimalType < 0 || _catchAnimalType >= int(CatchStatus_Dogs.size())) return none;
    return CatchStatus_Dogs[_catchAnimalType];
}

void CatchObjectToy::CalcHoldPosition() {
    engine::Transform* holder = _holdTransform.get();
    if (!holder) return;
    glm::quat holderRotation = holder->rotation();
    glm::vec3 gripPosition = holder->position();
    glm::quat gripRotation = holderRotation;
    if (_isHoldRelative) {
        // The virtual getters let the bone mirror its grip without a hold routine of its own.
        gripPosition += holderRotation * GetCatchedRelativePosition();
        gripRotation = holderRotation * GetCatchedRelativeRotation();
    }
    // The blend runs from the pose fixed at the catch to the holder's present grip, so it still
    // arrives when the holder moves. With the default scale of 3 and 60 frames a second, _holdLerp
    // grows by 0.05 a frame and the glide takes a third of a second.
    if (_holdLerp < 1.0f) {
        _holdLerp = std::min(_holdLerp + engine::Time::deltaTime() * GetHoldLerpScale(), 1.0f);
        transform()->SetPositionAndRotation(glm::mix(_holdStartPosition, gripPosition, _holdLerp),
                                            glm::slerp(_holdStartRotation, gripRotation, _holdLerp));
    } else {
        transform()->SetPositionAndRotation(gripPosition, gripRotation);
    }
}

// A second holder can't take a held toy: the call returns false and changes nothing. A null
// holdTransform on a free toy runs the release path and also returns false. The toy isn't moved
// here; the next LateUpdate does that, at once with warp, otherwise by gliding.
bool CatchObjectToy::DoCatch(int animalType, engine::Transform* holdTransform, bool isRelative, bool warp) {
    if (_holdTransform) return false;
    if (!holdTransform) {
        DoRelease();
        return false;
    }
    // Measured before the glide starts, so the way into the grip doesn't count towards the range.
    _catchedRange = HorizontalDistance(_beginThrowPosition, transform()->position());
    _catchAnimalType = animalType;
    _holdTransform = holdTransform;
    _isHoldRelative = isRelative;
    _holdStartPosition = transform()->position();
    _holdStartRotation = transform()->rotation();
    _holdLerp = warp ? 1.0f : 0.0f;
    if (auto* body = _myRigidbody.get()) body->isKinematic = true;
    // Runs last, so an override can replace the hold settings made above, as the ball and the bone
    // do with _isHoldRelative.
    OnCatch(isRelative);
    return true;
}

void CatchObjectToy::DoRelease() {
    _holdTransform = nullptr;
    if (auto* body = _myRigidbody.get()) {
        body->isKinematic = false;
        body->useGravity = !IsCustomGravity;
    }
    OnRelease();
}

// True once the glide into the grip has ended, not while the toy is flying.
bool CatchObjectToy::IsThrow() { return _holdTransform && _holdLerp >= 1.0f; }

bool CatchObjectToy::IsCatched() { return bool(_holdTransform); }

bool CatchObjectToy::IsCatchedMine(const engine::Transform* holder) const {
    // Without the null test, asking with a null holder about a free toy would compare null with
    // null and answer true.
    return holder && _holdTransform.get() == holder;
}

float CatchObjectToy::GetJawValue() { return HolderStatus().jawValue; }

glm::vec3 CatchObjectToy::GetCatchedRelativePosition() { return HolderStatus().catchedPosition; }

glm::quat CatchObjectToy::GetCatchedRelativeRotation() { return engine::Euler(HolderStatus().catchedRotation); }

void CatchObjectToy::SetColliderTrigger(bool trigger) {
    if (auto* collider = _myCollider.get()) collider->isTrigger = trigger;
}

// ---- throwing and the estimate

glm::vec3 CatchObjectToy::ObjectPosition() { return transform()->position(); }

glm::vec3 CatchObjectToy::EstimatePosition() {
    // For the ball and the bone, the stored estimate serves from the throw to the first contact;
    // after that the live position is the better target.
    return IsCanCatch() ? transform()->position() : _estimateGroundPosition;
}

glm::vec3 CatchObjectToy::GetGravity() { return IsCustomGravity ? CustomGravity : engine::Physics::gravity(); }

glm::vec3 CatchObjectToy::GetLandingPosition(glm::vec3 basePosition, glm::vec3 velocity) {
    float gy = GetGravity().y;
    if (gy == 0.0f) return basePosition;  // nothing pulls it down: no estimate beyond where it is
    return basePosition + velocity * std::abs(2.0f * (basePosition.y + velocity.y) / gy);
}

// Range of a throw at 45 degrees from the present height, where v.y and v.z both have the size
// power * 0.707. At height 0 with power 10 and gravity -9.8 that is 7.07 * (2 * 7.07 / 9.8), about
// 10.2.
float CatchObjectToy::GetBaseThrowRange(float power) {
    float gy = GetGravity().y;
    if (gy == 0.0f) return 0.0f;
    glm::vec3 v = engine::Euler(glm::vec3(-45.0f, 0.0f, 0.0f)) * glm::vec3(0.0f, 0.0f, power);
    return v.z * std::abs(2.0f * (v.y + transform()->position().y) / gy);
}

void CatchObjectToy::CalculationGroundPosition() {
    glm::vec3 position = transform()->position();
    auto* body = _myRigidbody.get();
    _estimateGroundPosition = body ? GetLandingPosition(position, body->velocity()) : position;
}

void CatchObjectToy::SetFoulRange(float range, float warningRange) {
    _foulRange = range;
    _warningFoulRange = warningRange;
}

void CatchObjectToy::ThrowObject(float power, float scale) { ThrowObject(power, RESULTTYPE::SUCCESS, scale); }

// Power is unused at this level: the base throw lets go and resets the range and result, and
// ThrowSpinning supplies the velocity.
void CatchObjectToy::ThrowObject(float /*power*/, RESULTTYPE type, float /*scale*/) {
    DoRelease();
    _beginThrowPosition = transform()->position();
    _catchedRange = 0.0f;
    _resultType = type;
}

float CatchObjectToy::GetNowFlyingRange() const {
    // A relative hold reports the range frozen by DoCatch, any other hold 0. A free toy is
    // measured live, ignoring height.
    if (_holdTransform) return _isHoldRelative ? _catchedRange : 0.0f;
    return HorizontalDistance(_beginThrowPosition, transform()->position());
}

// ---- overlaps while held

void CatchObjectToy::HoldOverlap(engine::Collider& other) {
    if (!_holdTransform || &other == _myCollider.get()) return;
    // Pets' jostle colliders are triggers of their own and stay so.
    if (other.GetComponent<AnimalJostleCollider>()) return;
    // Enter and stay messages both come here, so a collider may be offered many times; a single
    // entry lets one exit undo it. The stay path also picks up overlaps that began before the
    // catch.
    for (const auto& listed : _stayColliders)
        if (listed.get() == &other) return;
    other.isTrigger = true;
    _stayColliders.emplace_back(&other);
}

void CatchObjectToy::OnTriggerEnterInternal(engine::Collider& other) { HoldOverlap(other); }

void CatchObjectToy::OnTriggerStayInternal(engine::Collider& other) { HoldOverlap(other); }

// There is no test for being held, so colliders still overlapped at the moment of a throw become
// solid again as the toy leaves them. Colliders not on the list keep their setting.
void CatchObjectToy::OnTriggerExitInternal(engine::Collider& other) {
    auto listed = std::find_if(_stayColliders.begin(), _stayColliders.end(),
                               [&](const engine::Ref<engine::Collider>& c) { return c.get() == &other; });
    if (listed == _stayColliders.end()) return;
    other.isTrigger = false;
    _stayColliders.erase(listed);
}

// ---- strikes and sounds

void CatchObjectToy::DoStrike(glm::vec3 position, float power) {
    if (_holdTransform) return;
    // Arms the sound first, so a strike is heard even when the toy lies below the height that
    // would arm it.
    _isHitSE = true;
    PlayCollisionSE();
    OnStrike(position, power);
}

void CatchObjectToy::PlayCollisionSE() {
    auto* source = _myAudioSource.get();
    if (!source || !_isHitSE || _holdTransform) return;
    const auto& se = Audio::GameSE();
    switch (SoundType) {
        case SOUNDTOY::LEVEL1: PlayRandom(*source, se.toyLv1); break;
        case SOUNDTOY::LEVEL2: PlayRandom(*source, se.toyLv2); break;
        case SOUNDTOY::LEVEL3: PlayRandom(*source, se.toyLv3); break;
        case SOUNDTOY::LEVEL4: PlayRandom(*source, se.toyLv4); break;
        case SOUNDTOY::LEVEL5: PlayRandom(*source, se.toyLv5); break;
        case SOUNDTOY::DUCK: PlayRandom(*source, se.duck); break;
        case SOUNDTOY::MEET: PlayRandom(*source, se.toyMeet); break;
        case SOUNDTOY::SOFT: PlayClip(*source, se.toySoft); break;
        case SOUNDTOY::HARD: PlayClip(*source, se.toyHard); break;
        case SOUNDTOY::NONE: break;
    }
    // Reached for NONE and for empty clip lists too, so the arming is used up even in silence. The
    // early return above leaves it set.
    _isHitSE = false;
}

// ---- shared by the ball and the bone

void CatchObjectToy::ThrowSpinning(float power, glm::vec3 spin) {
    // The qualified name picks the base version without virtual dispatch. The release inside it
    // ends the kinematic state before velocity is written below.
    CatchObjectToy::ThrowObject(power, RESULTTYPE::SUCCESS, 1.0f);
    // OnCatch made the collider a trigger and DoRelease doesn't undo that; left so, the toy would
    // get no collision and ContactDrag would never run.
    SetColliderTrigger(false);
    if (auto* body = _myRigidbody.get()) {
        body->drag = 0.0f;
        float yaw = 0.0f;
        if (auto* camera = engine::Camera::main()) yaw = camera->transform()->eulerAngles().y;
        // Pitch is applied to the forward vector first, then the turn to the camera's heading plus
        // the shift. With no main camera the heading is 0.
        body->velocity(engine::Euler(glm::vec3(0.0f, yaw + _throwShift, 0.0f)) *
                       engine::Euler(glm::vec3(_throwPitch, 0.0f, 0.0f)) * glm::vec3(0.0f, 0.0f, power));
        // Must follow the velocity write, because the estimate reads the velocity back from the
        // body.
        CalculationGroundPosition();
    }
    _isCanCatch = false;
    if (auto* source = _myAudioSource.get()) PlayClip(*source, Audio::GameSE().toyThrow);
    _rollSpeed = spin;
    _throwedRoll = true;
}

void CatchObjectToy::UpdateSpin() {
    if (!_throwedRoll) return;
    // Multiplying on the right turns the toy about its own axes. At 720 degrees a second and 60
    // frames a second, one step is 12 degrees.
    transform()->rotation(transform()->rotation() * engine::Euler(_rollSpeed * engine::Time::deltaTime()));
}

// A drag of 0 marks the first contact since a throw or strike. With the default DragCollection the
// drag goes 0, 0.25, 0.2625, about 0.2756, so the toy slows more with each bounce.
void CatchObjectToy::ContactDrag() {
    if (auto* body = _myRigidbody.get())
        body->drag = body->drag == 0.0f ? DragCollection.x : body->drag * DragCollection.y;
    _throwedRoll = false;
    _isCanCatch = true;
}

void CatchObjectToy::StrikeAway(glm::vec3 position, float power) {
    auto* body = _myRigidbody.get();
    if (!body) return;
    glm::vec3 away = transform()->position() - position;
    // A strike from exactly the toy's position has no direction, and normalizing a zero vector
    // would give NaN, so the toy's forward axis stands in.
    away = glm::length(away) > 0.0f ? glm::normalize(away) : transform()->forward();
    glm::vec3 direction = engine::Euler(glm::vec3(engine::Random::Range(-15.0f, -10.0f),
                                                  engine::Random::Range(-15.0f, 15.0f), 0.0f)) * away;
    transform()->position(transform()->position() + glm::vec3(0.0f, 0.05f, 0.0f));
    // Clears the drag built up by earlier contacts, so the next one starts again at
    // DragCollection.x.
    body->drag = 0.0f;
    body->velocity(direction * power);
}

// ---- the ball

void CatchObjectToy_Sphere::ThrowObject(float power, float /*scale*/) {
    // Spins about one axis only, at 1.5 to 2 turns a second.
    ThrowSpinning(power, glm::vec3(engine::Random::Range(540.0f, 720.0f), 0.0f, 0.0f));
}

void CatchObjectToy_Sphere::OnCollisionEnterInternal(const engine::Collision& /*collision*/) { ContactDrag(); }

void CatchObjectToy_Sphere::OnCatch(bool /*isPlayAudio*/) {
    // Overrides the isRelative passed to DoCatch, so the ball takes its offset from the grip table
    // for the hand as well.
    _isHoldRelative = true;
    SetColliderTrigger(true);
}

// ---- the bone

void CatchObjectToy_Capsule::ThrowObject(float power, float /*scale*/) {
    auto spin = [] { return engine::Random::Range(540.0f, 720.0f); };
    glm::vec3 rollSpeed(spin(), spin(), spin());
    ThrowSpinning(power, rollSpeed);
    auto tumble = [] { return engine::Random::Range(-90.0f, 90.0f); };
    // Set after the throw so the bone starts at a random attitude; the velocity is already fixed
    // and isn't affected.
    transform()->rotation(engine::Euler(glm::vec3(tumble(), tumble(), tumble())));
    // Drops the old grip side, so the next relative hold chooses again.
    _calcDirection = false;
    _reverseDirection = false;
}

// Picks the grip side nearer to how the bone lies, on the first request from either getter after a
// throw. The result is latched because the glide turns the bone itself, and a fresh test each
// frame could flip the grip midway.
void CatchObjectToy_Capsule::CalcDirection() {
    if (_calcDirection) return;
    _calcDirection = true;
    glm::vec3 u = engine::Euler(HolderStatus().catchedRotation) * glm::vec3(0.0f, 1.0f, 0.0f);
    glm::vec3 up = transform()->up();
    float toDown = glm::degrees(std::acos(std::clamp(glm::dot(-up, u), -1.0f, 1.0f)));
    float toUp = glm::degrees(std::acos(std::clamp(glm::dot(up, u), -1.0f, 1.0f)));
    _reverseDirection = toDown < toUp;
}

glm::vec3 CatchObjectToy_Capsule::GetCatchedRelativePosition() {
    CalcDirection();
    glm::vec3 p = HolderStatus().catchedPosition;
    // Changes the local copy only. The offset's x and the rotation's z must flip together, so both
    // getters go by the same latched flag.
    if (_reverseDirection) p.x = -p.x;
    return p;
}

glm::quat CatchObjectToy_Capsule::GetCatchedRelativeRotation() {
    CalcDirection();
    glm::vec3 r = HolderStatus().catchedRotation;  // read only: the table is shared template data
    if (_reverseDirection) r.z = -r.z;
    return engine::Euler(r);
}

void CatchObjectToy_Capsule::OnCollisionEnterInternal(const engine::Collision& /*collision*/) { ContactDrag(); }

void CatchObjectToy_Capsule::OnCatch(bool /*isPlayAudio*/) {
    _isHoldRelative = true;
    SetColliderTrigger(true);
}

}  // namespace Morvane
