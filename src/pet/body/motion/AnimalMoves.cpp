/*
 * These moves run as coroutines that await the base class's walking and stopping steps. The finite
 * ones reset _moveRoutine as their last act, which lets a later start or SetTarget begin a new
 * routine, while the random walk loops until it is stopped from outside. The neck move has no
 * routine and passes its calls on to the attachment.
 */
#include "pet/body/motion/AnimalMoves.h"

#include <algorithm>

#include "engine/Random.h"

namespace Morvane {

engine::Routine AnimalMoveIdle::Main() {
    co_await OnWaitStopped(false);
    _moveRoutine.reset();
}

engine::Routine AnimalMoveIdleSit::Main() {
    co_await OnWaitStopped(false);
    if (AnimalAnimationCommon* driver = AnimalAnimation()) {
        // The callback holds its own share of the flag, so the flag stays valid even if this
        // routine is destroyed before the sit is reported.
        auto sat = std::make_shared<bool>(false);
        driver->OnSit([sat] { *sat = true; });
        while (!*sat) co_await engine::NextFrame();
    }
    _moveRoutine.reset();
}

void AnimalMoveTargetPosition::SetTarget(glm::vec3 target) {
    _targetPosition = target;
    if (_isMoveToTarget || !isActiveAndEnabled()) return;
    // A routine can still be waiting for the pet to stop after its walk has ended; it is stopped
    // first so that two routines do not drive the pet together.
    if (_moveRoutine) StopRoutine(_moveRoutine);
    _moveRoutine = StartRoutine(Main());
}

engine::Routine AnimalMoveTargetPosition::Main() {
    _isMoveToTarget = true;
    co_await OnMoveTarget(_targetPosition, 1.5f, 0.0f, nullptr);
    // Cleared before the wait for the stop, so a target set during that wait restarts the walk at
    // once.
    _isMoveToTarget = false;
    co_await OnWaitStopped(false);
    _moveRoutine.reset();
}

void AnimalMoveRandom::SetMoveParameter(glm::vec3 center, glm::vec2 area, glm::vec2 speed) {
    _centerPosition = center;
    _areaSize = area;
    _speed = speed;
}

glm::vec3 AnimalMoveRandom::NextGoal() const {
    glm::vec3 goal = _centerPosition + glm::vec3(engine::Random::Range(-_areaSize.x, _areaSize.x), 0.0f,
                                                 engine::Random::Range(-_areaSize.y, _areaSize.y));
    // The limit is measured from the world origin, not from the centre: with centre x 2.5 and a
    // draw of 1.5, the goal 4.0 becomes 3.0. The limit's y bounds z.
    goal.x = std::clamp(goal.x, -_areaLimit.x, _areaLimit.x);
    goal.z = std::clamp(goal.z, -_areaLimit.y, _areaLimit.y);
    return goal;
}

engine::Routine AnimalMoveRandom::Main() {
    while (true) {
        glm::vec3 goal = NextGoal();
        co_await OnMoveTarget(goal, engine::Random::Range(_speed.x, _speed.y), 0.0f, nullptr);
        co_await OnWaitStopped(true);
        co_await engine::WaitSeconds(engine::Random::Range(0.2f, 5.0f));
    }
}

AnimalAnimationNeckAttachment* AnimalAnimationNeck::Neck() const {
    // The cast gives null for a missing attachment or one of another kind, and the calls below
    // then do nothing.
    return dynamic_cast<AnimalAnimationNeckAttachment*>(AnimalAnimationAttachment());
}

void AnimalAnimationNeck::StartNeckToMainCamera() {
    if (auto* neck = Neck()) neck->StartNeckToMainCamera();
}

void AnimalAnimationNeck::StartNeckToLocation(engine::Transform* attention) {
    if (auto* neck = Neck()) neck->StartNeckToLocation(attention);
}

void AnimalAnimationNeck::StopNeck() {
    if (auto* neck = Neck()) neck->StopNeck();
}

void AnimalAnimationNeck::SetNeckNoise(bool enable) {
    if (auto* neck = Neck()) neck->SetNeckNoise(enable);
}

}  // namespace Morvane
