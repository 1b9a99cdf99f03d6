/*
 * Plays one visit to the slider, upwards by the ladder or against the slide, and brings the pet
 * back out. OnApproachSlider picks the direction and starts OnPositive or OnNegative, which end
 * the visit themselves. _sliderState records how far a positive visit has come, so OnLeaveSlider
 * can call OnPositive again to finish it before walking away.
 */
#include "furniture/AnimalSlideSlider.h"

#include <cstdio>

#include <glm/geometric.hpp>

#include "engine/Log.h"
#include "engine/Random.h"

namespace Morvane {

using Action = AnimalAnimationCommon::Action;

engine::Routine AnimalSlideSlider::OnApproachSlider() {
    _isNegative = DirectionFix ? DirectionNegative : CoinToss();
    const int s = Side();
    co_await OnAroundTarget(_currentInterior->GetStepUpPosition(s, 1.0f), _currentInterior->GetStepPosition(s, 1.0f), 1.0f,
                            5.0f, 0.0f, nullptr);
    _inNear = true;
    co_await WalkToStop(_currentInterior->GetStepUpPosition(_isNegative ? 3 : 2, ModelScale()), 0.7f);
    StartMove(_isNegative ? OnNegative() : OnPositive(false));
}

// Goes on from the current state, so a leave during a visit first finishes the slide.
engine::Routine AnimalSlideSlider::OnPositive(bool leaving) {
    // Each state advances only after its step has ended, so an interrupted step is issued again: a
    // leave in mid-climb asks for the climb once more, skips the pause and slides.
    if (_sliderState == SliderState::NONE) {
        co_await OnTurnTarget(_currentInterior->GetStepPosition(0, 1.0f), 5.0f, nullptr);
        _sliderState = SliderState::CLIMB;
    }
    if (_sliderState == SliderState::CLIMB) {
        char distance[32];
        std::snprintf(distance, sizeof distance, "%.3f",
                      glm::length(transform()->position() - _currentInterior->transform()->position()));
        engine::Log::Info(std::string("slider distance ") + distance);
        co_await PlayIfDriver([this](Action done) { _animalAnimation->OnSliderPositive(false, done); });
        _sliderState = SliderState::STAY;
    }
    if (_sliderState == SliderState::STAY) {
        co_await WaitCountdown(leaving ? 0.0f : engine::Random::Range(-0.2f, 2.0f));
        _sliderState = SliderState::SLIDE;
    }
    if (_animalAnimation) {
        co_await PlayAction([this](Action done) { _animalAnimation->OnSliderPositive(true, done); });
        glm::vec3 at = transform()->position();
        // The slide ends on the floor, so any height left over is dropped before the pet walks on.
        at.y = 0.0f;
        transform()->position(at);
    }
    // The pet is now at the low end; Side() must give that side for the walk away.
    _isNegative = true;
    _sliderState = SliderState::NONE;
    // When leaving, the caller is already the leave routine, so no second leave is asked for.
    if (!leaving) LeaveByItself();
}

engine::Routine AnimalSlideSlider::OnNegative() {
    co_await OnTurnTarget(_currentInterior->GetStepPosition(0, 1.0f), 5.0f, nullptr);
    // The upper bound is exclusive. Without an animation there are no tries and the pet leaves at
    // once.
    int tries = _animalAnimation ? engine::Random::Range(3, 6) : 0;
    float pause = 0.0f;
    while (tries > 0) {
        co_await WaitCountdown(pause);
        co_await PlayAction([this](Action done) { _animalAnimation->OnSliderNegative(done); });
        ++_tries;
        --tries;
        pause = engine::Random::Range(-0.2f, 1.0f);
    }
    LeaveByItself();
}

engine::Routine AnimalSlideSlider::OnLeaveSlider() {
    if (_sliderState != SliderState::NONE) {
        co_await OnPositive(true);
        co_await OnWaitStopped(false);
    }
    if (_inNear) {
        // Read only after OnPositive, which may have changed the side.
        const int s = Side();
        const glm::vec3 aim = _currentInterior->GetStepUpPosition(s, 1.0f);
        // A pet still facing the slider turns away first.
        if (AngleTo(_currentInterior->transform()->position()) < 90.0f) co_await OnTurnTarget(aim, 5.0f, nullptr);
        co_await OnAroundTarget(aim, _currentInterior->GetStepPosition(s, 1.0f), 0.5f, 5.0f, 0.0f, nullptr);
        _inNear = false;
    }
}

}  // namespace Morvane
