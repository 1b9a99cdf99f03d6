#pragma once
// AnimalMoveCommon: the base of every pet move (a component added to the pet while the move runs
// and destroyed when the move manager replaces it). It owns the pet's locomotion: a move sets a
// target speed in metres per second and a target direction, and the base's per-frame routine
// turns them into the animator's "Speed" and "Direction" through the walk table, with smoothing,
// turning on the spot, a slowdown in sharp turns and the play speed that makes the legs match the
// ground. It also offers the building blocks moves combine: walk to a point, walk around a
// centre, turn to face a point, wait until stopped, stop and leave, forced idle.
// The rule: a move never sets the walking animator values itself; every LeaveMove override must
// eventually call the leave callback, or the pet (and every later change) keeps waiting.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "pet/body/animation/AnimalAnimationAttachment.h"
#include "pet/body/animation/AnimalAnimationCommon.h"

namespace Morvane {

class AnimalMoveCommon : public engine::Behaviour {
public:
    AnimalMoveCommon() = default;

    engine::Animator* MyAnimator() const { return _myAnimator.get(); }
    AnimalAnimationCommon* AnimalAnimation() const { return _animalAnimation.get(); }
    Morvane::AnimalAnimationAttachment* AnimalAnimationAttachment() const;
    bool Initialized() const { return _initialized; }

    float TargetMps() const { return _targetMps; }
    float TargetSpeed() const { return _targetSpeed; }
    float TargetDirection() const { return _targetDirection; }
    float CurrentMps() const { return _currentMps; }
    bool IsWalkMove() const { return _isMoveWalk; }
    bool IsWalkStart() const { return _isWalkStart; }

    // The move on the pet that is not being replaced, or null.
    static AnimalMoveCommon* CurrentMove(const engine::GameObject* pet);

    // ---- targets
    void SetSpeedAtMps(float mps);
    void SetMinimumSpeed(bool stay);
    void SuddenBreak() { _isSuddenBreak = true; }
    void SetTargetDirection(float angle, bool rvs);
    void SetTargetDirection(float angle, bool rvs, float max);
    void SetTargetDirectionDirect(float direction, float max);
    void ToTargetParameter(glm::vec3 targetPosition, float& range, float& angle, glm::vec3& cross) const;
    void ToTargetParameter(glm::vec3 targetPosition, glm::vec3 currentPosition, float& range, float& angle,
                           glm::vec3& cross) const;
    float EstimateStopRange(float targetMps);
    void SetCompensationStopPosition(glm::vec3 pos);
    float GetFrontRangeScale() const;

    // The change to add to `origin` this frame (step 15, the frame time as rate by default).
    static float SmoothValue(float origin, float target, float max);
    static float SmoothValue(float origin, float target, float max, float step);
    static float SmoothValue(float origin, float target, float max, float step, float rate);

    // ---- called by the move manager (ForceIdle also by features)
    virtual void AnimationAttachment();
    virtual bool IsSuddenLeave() { return false; }
    virtual void LeaveMove(std::function<void()> leaveNotify);
    virtual void ForceIdle();
    void DestroyMove();

    // ---- tuning of subclasses
    virtual float GetWalkTurnAngle() { return 0.4f; }
    virtual float GetMoveDirectionLimit() { return 1.0f; }

    // ---- step routines for subclasses to wait on
    virtual engine::Routine OnMoveTarget(glm::vec3 targetPos, float moveSpeed, float tolerance,
                                         std::function<bool()> arrivalNotify);
    virtual engine::Routine OnAroundTarget(glm::vec3 targetPos, glm::vec3 stepPos, float moveSpeed, float toleranceAngle,
                                           float toleranceRange, std::function<glm::vec3(glm::vec3)> arrivalNotify);
    virtual engine::Routine OnTurnTarget(glm::vec3 targetPos, float tolerance, std::function<bool()> arrivalNotify);
    engine::Routine OnWaitStopped(bool directionReset);
    virtual engine::Routine OnStopAndLeave();

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    virtual void OnStart() {}
    virtual void OnLateUpdate() {}

    // Installs a T once the move has started (subclasses call it from AnimationAttachment).
    template <class T>
    void OnAnimationAttachment() {
        StartRoutine(AttachWhenStarted([this] { if (_animalAnimation) _animalAnimation->AnimationAttachment<T>(); }));
    }

    float ModelScale() const;
    // The walk's yaw rate at full steering in radians per second (0 without a walk state).
    float WalkTurnRate();
    static bool InsideTurningCircle(float range, float angle, float mps, float turnRate);

    // What the circling walk does when its arrival callback answers with another point.
    enum class AroundRebase {
        ToReturnedPoint,  // that point becomes the new goal
        ToAimPoint,       // the walk goes on about the point it was aiming at (the answer unused)
    };
    engine::Routine CircleAround(glm::vec3 targetPos, glm::vec3 stepPos, float moveSpeed, float toleranceAngle,
                                 float toleranceRange, std::function<glm::vec3(glm::vec3)> arrivalNotify,
                                 AroundRebase rebase);

    engine::Ref<engine::Animator> _myAnimator;
    engine::Ref<AnimalAnimationCommon> _animalAnimation;
    std::function<void()> _leaveNotify;
    engine::RoutineHandle _moveRoutine;

    float _targetMps = 0.0f;
    float _targetSpeed = 0.0f;
    bool _targetStay = true;
    float _targetDirection = 0.0f;
    float _currentMps = 0.0f;
    bool _isMoveWalk = false;
    bool _isWalkStart = false;
    bool _isSuddenBreak = false;
    float _estimateMps = 0.0f;
    float _estimateRange = 0.0f;
    bool _isCompansation = false;
    glm::vec3 _compansationPosition{0.0f};
    bool _initialized = false;

private:
    struct Motion {  // what the turn routine hands back to the locomotion
        float spd = 0.0f;
        float dir = 0.0f;
        bool done = false;
    };
    engine::Routine Locomotion();
    engine::Routine TurnRoutine(Motion* out);
    engine::Routine AttachWhenStarted(std::function<void()> attach);
    void ReadStates(int layer, int& current, int& next, bool& inTransition) const;
    void StopPositionCompensation();

    engine::RoutineHandle _locomotion;
};

}  // namespace Morvane
