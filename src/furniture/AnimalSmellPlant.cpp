/*
 * Walks the pet to the plant and keeps it busy there until its stay is over. OnApproachPlant hands
 * over to OnStayPlant, which picks an action whenever its timer has run out. OnLeavePlant uses
 * _isStay to tell whether there is a pose to undo.
 */
#include "furniture/AnimalSmellPlant.h"

#include "engine/Random.h"
#include "engine/Time.h"

namespace Morvane {

using Action = AnimalAnimationCommon::Action;

engine::Routine AnimalSmellPlant::OnApproachPlant() {
    const float s = GetFrontRangeScale();
    co_await WalkToStop(_currentInterior->GetStepUpPosition(0, s), 1.0f);
    co_await OnTurnTarget(_currentInterior->GetStepPosition(0, s), 5.0f, nullptr);
    StartMove(OnStayPlant());
}

engine::Routine AnimalSmellPlant::OnStayPlant() {
    _isStay = true;
    BeginStay();
    float timer = 0.0f;
    while (true) {
        timer -= engine::Time::deltaTime();
        // The timer starts at zero, so the first action comes at once. Sniffing leaves it expired
        // and the next frame picks again; sitting sets 3 to 4 seconds, during which the stay is
        // still checked each frame.
        if (timer <= 0.0f) {
            co_await PlayIfDriver([this](Action done) { _animalAnimation->OnIdle(done); });
            if (ActionFix ? ActionSmell : CoinToss()) {
                co_await PlayIfDriver([this](Action done) { _animalAnimation->OnSmellObject(done); });
            } else {
                co_await PlayIfDriver([this](Action done) { _animalAnimation->OnSit(done); });
                timer = engine::Random::Range(3.0f, 4.0f);
            }
        }
        if (IsStayOver()) {
            LeaveByItself();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine AnimalSmellPlant::OnLeavePlant() {
    if (!_isStay) co_return;
    _isStay = false;
    co_await PlayIfDriver([this](Action done) { _animalAnimation->OnIdle(done); });
}

}  // namespace Morvane
