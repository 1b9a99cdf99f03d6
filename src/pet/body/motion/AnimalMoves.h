#pragma once
// The simple moves features use to park a pet or to move it without behaviour of its own. All
// are left at once when replaced (the manager destroys them in the frame the next change is taken
// over) and install the plain attachment.
// - AnimalMoveForceIdle: freezes the pet (forced idle) and does nothing else.
// - AnimalMoveIdle / AnimalMoveIdleSit: the pet stops (and sits) and stays so until the next change.
// - AnimalMoveTargetPosition: walks to a point at 1.5 m/s and stops there.
// - AnimalMoveRandom: walks to random points of an area around a centre, pausing between them.
// - AnimalAnimationNeck: the pet stands still while its head follows a target.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "pet/body/motion/AnimalMoveCommon.h"

namespace Morvane {

class AnimalMoveForceIdle : public AnimalMoveCommon {
public:
    bool IsSuddenLeave() override { return true; }

protected:
    void OnStart() override { ForceIdle(); }
};

// The shape the simple moves share: left at once, and one main routine started when the move
// starts (unless one already runs).
class AnimalMoveSimple : public AnimalMoveCommon {
public:
    bool IsSuddenLeave() override { return true; }

protected:
    void OnStart() override {
        if (!_moveRoutine) _moveRoutine = StartRoutine(Main());
    }
    virtual engine::Routine Main() = 0;
};

class AnimalMoveIdle : public AnimalMoveSimple {
protected:
    engine::Routine Main() override;
};

class AnimalMoveIdleSit : public AnimalMoveSimple {
protected:
    engine::Routine Main() override;
};

class AnimalMoveTargetPosition : public AnimalMoveSimple {
public:
    // During a walk the new target is only stored; otherwise the walk starts again towards it.
    void SetTarget(glm::vec3 target);

protected:
    engine::Routine Main() override;

private:
    glm::vec3 _targetPosition{0.0f};
    bool _isMoveToTarget = false;
};

class AnimalMoveRandom : public AnimalMoveSimple {
public:
    void SetMoveParameter(glm::vec3 center, glm::vec2 area, glm::vec2 speed);
    // The goal of one round: a point of the area around the centre, kept inside the world limit.
    glm::vec3 NextGoal() const;

protected:
    engine::Routine Main() override;

private:
    glm::vec2 _areaLimit{3.0f, 3.0f};
    glm::vec3 _centerPosition{0.0f};
    glm::vec2 _areaSize{3.0f, 3.0f};
    glm::vec2 _speed{0.5f, 1.5f};  // minimum and maximum m/s
};

class AnimalAnimationNeck : public AnimalMoveCommon {
public:
    void AnimationAttachment() override { OnAnimationAttachment<AnimalAnimationNeckAttachment>(); }
    void StartNeckToMainCamera();
    void StartNeckToLocation(engine::Transform* attention);
    void StopNeck();
    void SetNeckNoise(bool enable);

private:
    AnimalAnimationNeckAttachment* Neck() const;
};

}  // namespace Morvane
