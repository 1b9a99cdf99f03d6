/*
 * Runs a visit to a scratching post as approach, stay and leave routines. _isScratch and _isAround
 * record what the approach has begun, and the leave routine reads them to undo just those parts.
 * The head tracking runs beside the approach in a routine of its own, so it is stopped separately.
 */
#include "furniture/AnimalCatScratcher.h"

#include "engine/Random.h"

namespace Morvane {

using Action = AnimalAnimationCommon::Action;

// The restart can cut the approach off between SaveNeck and RestoreNeck, which would leave the
// neck weight at 0, so it is given back first.
void AnimalCatScratcher::OnSetInterior() {
    RestoreNeck();
    AnimalInteriorMove<Interior_CatScratcher>::OnSetInterior();
}

void AnimalCatScratcher::StopAttention() {
    if (_attetionCoroutine.IsRunning()) StopRoutine(_attetionCoroutine);
    _attetionCoroutine.reset();
}

engine::Routine AnimalCatScratcher::OnApproachScratcher() {
    co_await WaitDriver();
    SaveNeck();
    const glm::vec3 front = _currentInterior->GetStepUpPosition(0, 1.0f);
    _isAround = ActionFix ? AroundScratcher : CoinToss();
    SetCompensationStopPosition(front);
    co_await OnMoveTarget(front, 0.7f, _isAround ? 0.2f : 0.0f, nullptr);
    const glm::vec3 post = _currentInterior->GetStepPosition(0, 1.0f);
    if (_isAround) {
        _attetionCoroutine = StartRoutine(OnAttention(post));
        const glm::vec3 side = _currentInterior->GetStepUpPosition(CoinToss() ? 1 : 2, 1.0f);
        SetCompensationStopPosition(side);
        co_await OnAroundTarget(side, post, 0.3f, 5.0f, 0.0f, nullptr);
        co_await OnTurnTarget(post, 2.0f, nullptr);
        StopAttention();
    } else {
        co_await OnTurnTarget(post, 2.0f, nullptr);
        co_await HoldNeck(glm::vec3(0.0f, -1.0f, 0.0f), engine::Random::Range(2.0f, 3.5f));
    }
    // Set before the action plays, so a leave that interrupts the scratching still brings the cat
    // back to idle.
    _isScratch = true;
    co_await PlayAction([this](Action done) { _animalAnimation->OnCatScratcher(done); });
    RestoreNeck();
    StartMove(OnStayScratcher());
}

// Never ends by itself; the neck values are worked out anew each frame because the cat moves round
// the post meanwhile.
engine::Routine AnimalCatScratcher::OnAttention(glm::vec3 post) {
    const glm::vec3 above = post + glm::vec3(0.0f, ATTENTION_HEIGHT, 0.0f);
    while (true) {
        if (_animalAnimation) {
            const glm::vec2 n = _animalAnimation->GetNeckParameter(above);
            _animalAnimation->DoNeck(glm::vec3(n.x, n.y, 0.0f));
        }
        co_await engine::NextFrame();
    }
}

// If SetAutomatic never drew a time there is no deadline, and the cat stays until it is told to
// leave.
engine::Routine AnimalCatScratcher::OnStayScratcher() {
    BeginStay();
    while (!IsStayOver()) co_await engine::NextFrame();
    LeaveByItself();
}

engine::Routine AnimalCatScratcher::OnLeaveScratcher() {
    co_await WaitDriver();
    StopAttention();
    if (_isScratch) {
        _isScratch = false;
        co_await PlayAction([this](Action done) { _animalAnimation->OnIdle(done); });
        if (PetHasMind()) {
            co_await PlayAction([this](Action done) { _animalAnimation->OnSit(done); });
            float sit = engine::Random::Range(2.0f, 3.5f);
            while (sit > 0.0f && PetHasMind()) {
                sit -= engine::Time::deltaTime();
                co_await engine::NextFrame();
            }
            co_await PlayAction([this](Action done) { _animalAnimation->OnIdle(done); });
        }
    }
    if (_isAround) {
        co_await OnWaitStopped(true);
        co_await OnAroundTarget(_currentInterior->GetStepUpPosition(0, 1.0f),
                                _currentInterior->GetStepPosition(0, GetFrontRangeScale()), 0.3f, 5.0f, 0.0f, nullptr);
        // Cleared only after the walk back to the front, so a leave restarted midway walks it
        // again.
        _isAround = false;
    }
}

}  // namespace Morvane
