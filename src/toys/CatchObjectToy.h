#pragma once
// CatchObjectToy: the physical life of a throwable toy (a behaviour on the toy's root, next to its
// collider, rigid body and audio source). A toy is held by a holder (the player's hand or a pet's
// mouth) and glides into the holder's grip, is thrown, flies and rolls, gives the landing estimate
// the pets chase, can be struck away by a cat, and makes collision sounds. The ball and the bone
// derive from it; the disc derives from it too, so the order of the virtual operations is fixed.
// The rules: a collision sound plays only once the toy has been above 0.1 m (or was struck) since
// the last one; while held, the toy turns the colliders it overlaps into triggers (pets' jostle
// colliders excepted) and back when it leaves them; the grip table is template data and never
// changes at run time.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"

namespace engine {
class AudioSource;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Morvane {

class CatchObjectToy : public engine::Behaviour, public engine::PhysicsMessages {
public:
    struct CatchStatus {
        float jawValue = 0.0f;               // how far the holder's jaw stays open
        glm::vec3 catchedPosition{0.0f};     // offset in the holder's frame
        glm::vec3 catchedRotation{0.0f};     // Euler angles in the holder's frame
    };
    enum class SOUNDTOY { NONE = 0, LEVEL1 = 1, LEVEL2 = 2, LEVEL3 = 3, LEVEL4 = 4, LEVEL5 = 5, DUCK = 6, SOFT = 7, HARD = 8, MEET = 9 };
    enum class RESULTTYPE { EXCELLENT = 0, SUCCESS = 1, FAILED = 2 };

    static constexpr int kHandHolder = 6;  // the player's hand in CatchStatus_Dogs; 0..5 are dog breeds

    // ---- tuning (the template sets the real values)
    std::vector<CatchStatus> CatchStatus_Dogs = std::vector<CatchStatus>(7);
    glm::vec2 DragCollection{0.25f, 1.05f};  // drag at the first contact, factor at every later one
    bool IsCustomGravity = false;
    glm::vec3 CustomGravity{0.0f};
    SOUNDTOY SoundType = SOUNDTOY::NONE;

    // ---- virtual operations (this order is shared with the disc)
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void CalcHoldPosition();
    virtual float GetHoldLerpScale() { return 3.0f; }
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate();
    virtual void OnDestroyInternal() {}
    virtual glm::vec3 ObjectPosition();
    virtual glm::vec3 EstimatePosition();
    virtual float EstimateTime() { return 0.0f; }
    virtual glm::vec3 GetGravity();
    virtual float GetBaseThrowRange(float power);
    virtual void SetFoulRange(float range, float warningRange);
    virtual void SetThrowPitch(float /*pitch*/) {}
    virtual void SetThrowShift(float /*shift*/, float /*rate*/) {}
    virtual void ThrowObject(float power, float scale);
    virtual void ThrowObject(float power, RESULTTYPE type, float scale);
    virtual void CatchFailed() { _resultType = RESULTTYPE::FAILED; }
    virtual glm::vec3 GetLandingPosition(glm::vec3 basePosition, glm::vec3 velocity);
    virtual void CalculationGroundPosition();
    virtual float GetJawValue();
    virtual glm::vec3 GetCatchedRelativePosition();
    virtual glm::quat GetCatchedRelativeRotation();
    virtual void OnCollisionEnterInternal(const engine::Collision& /*collision*/) {}
    virtual void OnTriggerEnterInternal(engine::Collider& other);
    virtual void OnTriggerStayInternal(engine::Collider& other);
    virtual void OnTriggerExitInternal(engine::Collider& other);
    virtual void PlayCollisionSE();
    virtual bool IsThrow();
    virtual bool IsCatched();
    virtual bool IsCanCatch() { return true; }
    virtual bool IsTouchGround() { return false; }
    virtual void PushHoldPosition(glm::vec3 push) { _holdStartPosition += push; }
    virtual void OnCatch(bool /*isPlayAudio*/) {}
    virtual void OnRelease() {}
    virtual void OnStrike(glm::vec3 /*position*/, float /*power*/) {}

    // ---- non-virtual
    int ToyID() const { return _toyID; }
    void SetToyID(int id) { _toyID = id; }
    RESULTTYPE ResultType() const { return _resultType; }
    bool IsWarningFoul() const { return _isWarningFoul; }
    bool IsFoul() const { return _isFoul; }
    glm::vec3 FoulPosition() const { return _foulPosition; }
    glm::vec3 GetLastVelocity() const { return _lastVelocity; }
    bool IsCatchedMine(const engine::Transform* holder) const;
    float GetCatchedRange() const { return _catchedRange; }
    float GetNowFlyingRange() const;

    bool DoCatch(int animalType, engine::Transform* holdTransform, bool isRelative, bool warp);
    void DoRelease();
    void DoStrike(glm::vec3 position, float power);

protected:
    void Start() override;
    void Update() override { OnUpdate(); }
    void LateUpdate() override;
    void FixedUpdate() override { OnFixedUpdate(); }
    void OnDestroy() override { OnDestroyInternal(); }
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override { OnTriggerEnterInternal(other); }
    void OnTriggerStay(engine::Collider& other) override { OnTriggerStayInternal(other); }
    void OnTriggerExit(engine::Collider& other) override { OnTriggerExitInternal(other); }

    const CatchStatus& HolderStatus() const;
    void SetColliderTrigger(bool trigger);

    // What the ball and the bone share: the throw, the spin in flight, the contact drag, the
    // strike. The base class leaves these fields alone.
    void ThrowSpinning(float power, glm::vec3 spin);
    void UpdateSpin();
    void ContactDrag();
    void StrikeAway(glm::vec3 position, float power);

    int _toyID = 0;
    engine::Ref<engine::Collider> _myCollider;
    engine::Ref<engine::Rigidbody> _myRigidbody;
    engine::Ref<engine::AudioSource> _myAudioSource;

    engine::Ref<engine::Transform> _holdTransform;
    int _catchAnimalType = kHandHolder;
    bool _isHoldRelative = true;
    glm::vec3 _holdStartPosition{0.0f};
    glm::quat _holdStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _holdLerp = 0.0f;

    glm::vec3 _beginThrowPosition{0.0f};
    float _catchedRange = 0.0f;
    glm::vec3 _estimateGroundPosition{0.0f};
    RESULTTYPE _resultType = RESULTTYPE::SUCCESS;

    float _foulRange = 0.0f, _warningFoulRange = 0.0f;
    bool _isWarningFoul = false, _isFoul = false;
    glm::vec3 _foulPosition{0.0f};

    glm::vec3 _lastPosition{0.0f};
    glm::vec3 _lastVelocity{0.0f};
    bool _isHitSE = false;
    std::vector<engine::Ref<engine::Collider>> _stayColliders;

    // ball and bone
    bool _throwedRoll = false;
    bool _isCanCatch = true;
    float _throwPitch = 0.0f;
    float _throwShift = 0.0f;
    glm::vec3 _rollSpeed{0.0f};  // degrees per second while spinning

private:
    void HoldOverlap(engine::Collider& other);
};

// The ball.
class CatchObjectToy_Sphere : public CatchObjectToy {
public:
    void OnUpdate() override { UpdateSpin(); }
    void SetThrowPitch(float pitch) override { _throwPitch = pitch; }
    void SetThrowShift(float shift, float /*rate*/) override { _throwShift = shift; }
    using CatchObjectToy::ThrowObject;
    void ThrowObject(float power, float scale) override;
    void OnCollisionEnterInternal(const engine::Collision& collision) override;
    bool IsCanCatch() override { return _isCanCatch; }
    void OnCatch(bool isPlayAudio) override;
    void OnStrike(glm::vec3 position, float power) override { StrikeAway(position, power); }
};

// The bone: thrown tumbling, and held either way round (decided once per throw).
class CatchObjectToy_Capsule : public CatchObjectToy {
public:
    void OnUpdate() override { UpdateSpin(); }
    void SetThrowPitch(float pitch) override { _throwPitch = pitch; }
    void SetThrowShift(float shift, float /*rate*/) override { _throwShift = shift; }
    using CatchObjectToy::ThrowObject;
    void ThrowObject(float power, float scale) override;
    glm::vec3 GetCatchedRelativePosition() override;
    glm::quat GetCatchedRelativeRotation() override;
    void OnCollisionEnterInternal(const engine::Collision& collision) override;
    bool IsCanCatch() override { return _isCanCatch; }
    void OnCatch(bool isPlayAudio) override;
    void OnStrike(glm::vec3 position, float power) override { StrikeAway(position, power); }

    bool IsReverseDirection() const { return _reverseDirection; }

private:
    void CalcDirection();
    bool _calcDirection = false;
    bool _reverseDirection = false;
};

}  // namespace Morvane
