#pragma once
// CatchObjectToy_FlyingDisk: the thrown disc. From release until it touches something it follows
// a parabola computed once at the throw (its length from the disc row and the power, its far end
// at a height the chasing dog can reach with a jump or a pounce, its curve from the thrower's
// shift); it spins, banks and watches the foul circle on the way. A touch hands it over to
// physics, every later bounce slows it more, and a dog can strike it away. Held in a mouth, it
// never sinks below the ground.
// The rules: the flight frame is _throwDirection; for a flight parameter t the position is
// _peakPosition + _throwDirection * (-_tangentSlide t², -_tangentPitch t², t), with t = -H at
// release and t >= 0 past the peak; a flight becomes a foul once, at the first step that ends at
// or beyond the foul range from the world origin, and the warning flag follows every step.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "toys/CatchObjectToy.h"

namespace Morvane {

class CatchObjectToy_FlyingDisk : public CatchObjectToy {
public:
    static constexpr float SPIN_SPEED = 720.0f;      // degrees per second
    static constexpr float LANDING_SPEED = 3.0f;     // metres per second along the last flight step
    static constexpr int CATCH_SEARCH_TRIES = 256;

    glm::vec2 ThrowRoll{-20.0f, 20.0f};

    // ---- overrides, in the base's order
    void OnUpdate() override;
    void CalcHoldPosition() override;
    float GetHoldLerpScale() override;
    void OnFixedUpdate() override;
    glm::vec3 EstimatePosition() override;
    float EstimateTime() override;
    float GetBaseThrowRange(float power) override;
    void SetThrowPitch(float pitch) override;
    void SetThrowShift(float shift, float rate) override;
    using CatchObjectToy::ThrowObject;
    void ThrowObject(float power, RESULTTYPE type, float scale) override;
    glm::quat GetCatchedRelativeRotation() override { return _catchedRelativeRotation; }
    void OnCollisionEnterInternal(const engine::Collision& collision) override;
    void OnTriggerEnterInternal(engine::Collider& other) override;
    void OnTriggerStayInternal(engine::Collider& /*other*/) override {}
    void OnTriggerExitInternal(engine::Collider& /*other*/) override {}
    void PlayCollisionSE() override {}
    bool IsCanCatch() override { return _shortRange || _passedTime >= 0.0f; }
    bool IsTouchGround() override;
    void OnCatch(bool isPlayAudio) override;
    void OnRelease() override;
    void OnStrike(glm::vec3 position, float power) override;

    float GetFlySpeed() const { return _timeScale; }
    // The position of the flight parameter t.
    glm::vec3 ParabolaPosition(float t) const;

    // ---- what a throw decided (read by the pets and the tests)
    float TotalTime() const { return _totalTime; }
    float PassedTime() const { return _passedTime; }
    bool IsShortRange() const { return _shortRange; }
    glm::vec3 PeakPosition() const { return _peakPosition; }
    glm::vec3 CatchPoint() const { return _estimatePosition; }
    float TimeToCatchPoint() const { return _estimateTime; }
    float ThrowYaw() const { return _throwYaw; }
    bool IsFlying() const { return _isFlying; }

    static void RegisterType();

private:
    float _throwShift = 0.0f;
    float _throwPitch = 0.0f;
    float _throwShiftRate = 0.0f;
    float _rollDirection = 1.0f;
    glm::quat _throwDirection{1.0f, 0.0f, 0.0f, 0.0f};
    float _throwYaw = 0.0f;
    float _tangentPitch = 0.0f;
    float _tangentSlide = 0.0f;
    float _timeScale = 0.0f;
    float _estimateTime = 0.0f;
    float _totalTime = 0.0f;
    glm::vec3 _estimatePosition{0.0f};
    float _passedTime = 0.0f;
    glm::vec3 _peakPosition{0.0f};
    glm::vec3 _lastParabola{0.0f};
    bool _shortRange = false;
    glm::quat _catchedRelativeRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _holdFIx = false;
    // The scripted flight runs only between a throw and the first touch or catch: a disc let go
    // from a mouth must not jump back onto the old parabola.
    bool _isFlying = false;
};

}  // namespace Morvane
