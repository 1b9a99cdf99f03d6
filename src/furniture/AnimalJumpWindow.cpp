/*
 * Takes the cat through side point, take-off point and jump, then back by the same kind of side
 * point. _isJumpWindow links the two routines: it is raised before the jump up, so a leave during
 * that jump still plays the way down.
 */
#include "furniture/AnimalJumpWindow.h"

namespace Morvane {

void AnimalJumpWindow::OnSetInterior() {
    StopAround();
    StopRoutine(_moveRoutine);
    // This is where the jump side is chosen; the jump up and LookSide both read it later.
    _jumpSideRight = JumpFix ? JumpRight : CoinToss();
    StartMove(OnLeaveWindow());
}

glm::vec3 AnimalJumpWindow::SidePoint() const {
    // Drawn anew at each call, so the way back usually passes a different spot. A draw of 1.6 at
    // the right window gives x -1.6.
    return glm::vec3(Side() * engine::Random::Range(1.4f, 2.0f), 0.0f, SIDE_Z);
}

engine::Routine AnimalJumpWindow::OnMountWindow() {
    co_await WaitDriver();
    StopAround();
    co_await WalkToStop(SidePoint(), 0.5f);
    // Must be set before GetStepUpPosition, which adds the take-off distance to it: z -6 gives a
    // take-off at z -5.55.
    _windowPosition = glm::vec3(Side() * engine::Random::Range(1.7f, 3.3f), 0.0f, WINDOW_Z);
    co_await WalkToStop(GetStepUpPosition(), 0.5f);
    co_await OnTurnTarget(_windowPosition, 5.0f, nullptr);
    _isJumpWindow = true;
    co_await PlayAction([this](Action done) { _animalAnimation->OnCatWindowUp(_jumpSideRight, nullptr, done); });
    StartMove(OnStay());
}

engine::Routine AnimalJumpWindow::OnLeaveWindow() {
    co_await WaitDriver();
    StopAround();
    if (_isJumpWindow) {
        co_await PlayAction([this](Action done) { _animalAnimation->OnIdle(done); });
        _isJumpWindow = false;
        co_await PlayAction([this](Action done) { _animalAnimation->OnCatWindowDown(nullptr, done); });
        co_await WalkToStop(SidePoint(), 0.5f);
    }
    co_await OnBacktoActiveArea(BACK_SPEED);
    Release();
}

}  // namespace Morvane
