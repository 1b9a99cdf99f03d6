/*
 * Drives the climb from one loop in OnMountTower that keeps comparing _currentStep with
 * _targetStep. The jumps change the first only once their animation has ended, while outside calls
 * and the end of the rest change the second, so a jump under way is completed before the cat turns
 * round. Level 0 is the floor, and the platform of level n is Step(n - 1).
 */
#include "furniture/AnimalMountCatTower.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Time.h"

namespace Morvane {

// A repeated call during a rest keeps the rest's deadline and its target.
void AnimalMountCatTower::SetAutomatic(std::function<void()> autoNotify) {
    const bool resting = HasStayDeadline();
    SetAutomaticStay(std::move(autoNotify), REST_MIN, REST_MAX);
    // The negative part is 0.6 of a range of 2.6, so about 23 percent of the draws aim for level 3
    // and the rest for level 4. The climb lowers this to the top of a smaller tower.
    if (!resting) _targetStep = engine::Random::Range(-0.6f, 2.0f) < 0.0f ? 3 : 4;
}

void AnimalMountCatTower::OnSetInterior() {
    _targetStep = 0;
    if (_currentInterior) return;  // the climb sees the target 0, comes down and leaves
    // Without a piece the loop in OnMountTower is skipped, so this new run only walks the cat back
    // and releases it.
    StopRoutine(_moveRoutine);
    StartMove(OnMountTower());
}

engine::Routine AnimalMountCatTower::OnMountTower() {
    co_await engine::NextFrame();
    while (_currentInterior) {
        // Repeated on each pass, as the target can change between passes; a target of 4 on a tower
        // of three levels becomes 3.
        _targetStep = std::min(_targetStep, _currentInterior->GetMaxStep());
        while (_currentStep < _targetStep) co_await OnJumpUp();
        if ((_currentStep == _targetStep && !IsManual()) || _currentInterior->IsTopStep(_currentStep)) co_await OnStayTower();
        while (_currentStep > _targetStep) co_await OnJumpDown();
        if (_currentStep == 0) break;
        // A manual step moves the target by one level within the tower. The request is cleared
        // below in either mode, so it acts once.
        if (IsManual()) _targetStep = std::clamp(_targetStep + _stepChange, 0, _currentInterior->GetMaxStep());
        _stepChange = 0;
        co_await engine::NextFrame();
    }
    if (IsManual()) _targetStep = 1;
    _stepChange = 0;
    co_await OnBacktoActiveArea(BACK_SPEED);
    Release();
}

engine::Routine AnimalMountCatTower::OnJumpUp() {
    StopAround();
    co_await WaitDriver();
    co_await WalkToStop(_currentInterior->GetStepUpPosition(_currentStep, 1.0f), _currentStep == 0 ? 0.5f : 0.3f);
    // Step(_currentStep) is the platform above: from level 2 the cat turns to Step(2), the one of
    // level 3.
    co_await OnTurnTarget(Step(_currentStep), 2.0f, nullptr);
    if (_currentStep == 1) {
        co_await PlayAction([this](Action done) { _animalAnimation->OnSit(done); });
        co_await HoldNeck(glm::vec3(0.0f, -1.0f, 0.0f), engine::Random::Range(2.0f, 3.0f));
    }
    co_await PlayAction([this](Action done) { _animalAnimation->OnCatTowerUp(nullptr, done); });
    ++_currentStep;
}

engine::Routine AnimalMountCatTower::OnStayTower() {
    co_await WalkToStop(Step(_currentStep - 1), 0.3f);
    // The target may have changed during the wait, so it is tested again after each one, before
    // the cat sits down.
    if (_currentStep != _targetStep) co_return;
    co_await OnWaitStopped(true);
    if (_currentStep != _targetStep) co_return;
    _isStay = true;
    co_await PlayAction([this](Action done) { _animalAnimation->OnSit(done); });
    StartAround(0.5f, 1.0f, true);
    BeginStay();
    while (_currentStep == _targetStep) {
        if (IsStayOver()) {
            // The rest ends by changing the target, not by replacing the routine, because the cat
            // still has to climb down.
            _targetStep = 0;
            _leaveNotify = _autoNotify;
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine AnimalMountCatTower::OnJumpDown() {
    StopAround();
    co_await WaitDriver();
    if (_isStay) {
        _isStay = false;
        co_await PlayAction([this](Action done) { _animalAnimation->OnIdle(done); });
    }
    const glm::vec3 landing = _currentInterior->GetStepDownPosition(_currentStep, 1.0f);
    ++_jumpsDown;
    // From the top the cat reaches the floor in one jump, so the level goes straight to 0. From
    // level 3 of 4 it takes three jumps, through 2 and 1.
    if (_currentInterior->IsTopStep(_currentStep)) {
        co_await OnMoveTarget(landing, 0.3f, 0.0f, nullptr);
        const int from = _currentStep;
        co_await PlayAction([this, from](Action done) { _animalAnimation->OnCatTowerDown(from, nullptr, done); });
        co_await OnWaitStopped(true);
        _currentStep = 0;
    } else {
        co_await WalkToStop(landing, 0.3f);
        // The platform below: from level 3 this is Step(1), the one of level 2.
        co_await OnTurnTarget(Step(_currentStep - 2), 2.0f, nullptr);
        co_await PlayAction([this](Action done) { _animalAnimation->OnCatTowerDown(1, nullptr, done); });
        --_currentStep;
    }
}

}  // namespace Morvane
