/*
 * Plays the jumps as a routine that restarts itself with the opposite side each time, so sides 4
 * and 2 alternate. _currentIndex names the side the pet is on or is about to land on, and the
 * leaving routine picks its exit from it. _isJump and _inNear tell that routine how far the visit
 * had come when it was broken off: whether a run-up must be finished and whether the pet had
 * reached the hurdle.
 */
#include "furniture/AnimalJumpHurdle.h"

#include "engine/Random.h"

namespace Morvane {

void AnimalJumpHurdle::OnSetInterior() {
    StopRoutine(_moveRoutine);
    StartMove(OnLeaveHurdle());
}

engine::Routine AnimalJumpHurdle::OnApproachHurdle() {
    _currentIndex = 2;
    co_await OnAroundTarget(StepUp(0), Step(0), 1.0f, 5.0f, 0.0f, nullptr);
    _inNear = true;
    const glm::vec3 wait = StepUp(2);
    SetCompensationStopPosition(wait);
    co_await OnMoveTarget(wait, 0.7f, 0.0f, nullptr);
    // Called after the walk round, so that the approach is not counted as play.
    BeginStay();
    StartMove(OnJumpHurdle(4));
}

engine::Routine AnimalJumpHurdle::OnJumpHurdle(int next) {
    co_await OnTurnTarget(Step(2), 5.0f, nullptr);
    co_await WaitCountdown(engine::Random::Range(2.0f, 3.0f));
    // Changed before the run-up, because a leave during it still completes the jump and must then
    // exit from the landing side.
    _currentIndex = next;
    co_await OnJumpHurdleInternal();
    ++_jumps;
    // Checked only after a whole jump, so the play can run somewhat past its time but is not cut
    // off in mid-run.
    if (IsStayOver()) {
        LeaveByItself();
        co_return;
    }
    const glm::vec3 landing = StepUp(next);
    // Walks on only if the waiting point lies ahead; a pet that has already passed it stays where
    // it landed rather than turning back.
    if (AngleTo(landing) < 90.0f) {
        SetCompensationStopPosition(landing);
        co_await OnMoveTarget(landing, 0.3f, 0.0f, nullptr);
    }
    const int side = next == 2 ? 4 : 2;
    co_await OnTurnTarget(Step(side), 5.0f, nullptr);
    StartMove(OnJumpHurdle(side));
}

engine::Routine AnimalJumpHurdle::OnJumpHurdleInternal() {
    _isJump = true;
    const glm::vec3 jumpPoint = Step(2);
    // The take-off distance grows with the model: scale 1 jumps from 0.5, scale 2 from 1.0.
    const float reach = ModelScale() * 0.5f;
    SetSpeedAtMps(0.3f);
    while (true) {
        float range, angle;
        glm::vec3 cross;
        ToTargetParameter(jumpPoint, range, angle, cross);
        if (range <= reach) break;
        SetTargetDirection(angle, cross.y < 0.0f);
        co_await engine::NextFrame();
    }
    SetTargetDirectionDirect(0.0f, 1.0f);
    SetSpeedAtMps(0.0f);
    // Cleared before the animation, so a leave during the jump itself does not run up and jump a
    // second time.
    _isJump = false;
    if (!_animalAnimation) co_return;
    co_await PlayAction([this](AnimalAnimationCommon::Action done) { _animalAnimation->OnJumpHurdle(nullptr, done); });
}

engine::Routine AnimalJumpHurdle::OnLeaveHurdle() {
    if (_isJump) co_await OnJumpHurdleInternal();
    if (!_inNear) {
        co_await OnWaitStopped(true);
        Release();
        co_return;
    }
    const glm::vec3 exit = StepUp(_currentIndex == 2 ? 0 : 1);
    // With the hurdle still in front, the pet first turns to the exit, so that it doesn't set off
    // towards the hurdle.
    if (AngleTo(_currentInterior->transform()->position()) < 90.0f) co_await OnTurnTarget(exit, 5.0f, nullptr);
    co_await OnMoveTarget(exit, 0.5f, 0.0f, nullptr);
    _inNear = false;
    co_await OnWaitStopped(true);
    Release();
}

}  // namespace Morvane
