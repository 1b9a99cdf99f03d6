/*
 * Runs the rub as a chain of routines: OnSetInterior picks the side and the spot and hands over to
 * LeaveRoutine, OnApproachCage walks the pet in, and OnRub loops until the stay ends. The side
 * chosen at the start signs every later step along x. The flags set on the way are cleared by
 * OnGetOff.
 */
#include "furniture/AnimalRubAgainst.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Random.h"

namespace Morvane {

using Action = AnimalAnimationCommon::Action;

void AnimalRubAgainst::OnSetInterior() {
    StopRoutine(_moveRoutine);
    _RubSideRight = LocationFix ? DirectionRight : CoinToss();
    const float m = ModelScale();
    // At model scale 1 the right side starts at x = -0.3 and the left at min(1.2, 1.0) = 1.0; the
    // cap acts above scale 1/3.
    const float x = _RubSideRight ? -0.3f * m : std::min(0.3f * m + 0.9f, 1.0f);
    _cagePosition = glm::vec3(x, 0.0f, 0.3f * GetFrontRangeScale() - 4.5f);
    _rubLocationType = RubLocationType::Type_Front;
    StartMove(LeaveRoutine());
}

engine::Routine AnimalRubAgainst::OnApproachCage() {
    const float m = ModelScale();
    const float f = GetFrontRangeScale();
    const float side = _RubSideRight ? 1.0f : -1.0f;
    // A point on a circle round the cage, on the ray through the spot: radius 1.35 at front scale
    // 1.
    const glm::vec3 aim = CAGE_CENTRE + glm::normalize(_cagePosition - CAGE_CENTRE) * (1.2f + 0.15f * f);
    co_await OnAroundTarget(aim, CAGE_CENTRE, 0.5f, 45.0f, 0.0f, nullptr);
    co_await OnMoveTarget(_cagePosition, 0.5f, 0.0f, nullptr);
    _nearCage = true;
    glm::vec3 target = _cagePosition + glm::vec3(side * 0.25f * m, 0.0f, -0.17f * f);
    _isDirectionLimit = true;
    co_await OnMoveTarget(target, 0.3f, 0.0f, nullptr);
    target += glm::vec3(side * 0.25f * m, 0.0f, 0.0f);
    co_await WalkToStop(target, 0.3f);
    // Facing further along the same line leaves the flank, not the head, towards the cage.
    const glm::vec3 along = transform()->position() + glm::vec3(side * 0.25f * m, 0.0f, 0.0f);
    _isDirectionLimit = false;
    co_await OnTurnTarget(along, 2.0f, nullptr);
    StartMove(OnRub());
}

engine::Routine AnimalRubAgainst::OnRub() {
    _isRubAction = true;
    BeginStay();
    while (true) {
        co_await PlayIfDriver([this](Action done) { _animalAnimation->OnRubAgainst(_RubSideRight, done); });
        ++_rubs;
        // Negative draws become no pause at all.
        co_await WaitCountdown(std::max(0.0f, engine::Random::Range(-1.0f, 1.0f)));
        if (IsStayOver()) {
            LeaveByItself();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine AnimalRubAgainst::OnGetOff() {
    co_await WaitDriver();
    _nearCage = false;
    _isDirectionLimit = false;
    _isRubAction = false;
}

}  // namespace Morvane
