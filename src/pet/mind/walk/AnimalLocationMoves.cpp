/*
 * Keeps the pet busy at a place: either it faces a target from where it stands, or it walks to a
 * point and plays random actions there. Each public setter stores its goal and then swaps the
 * routine in _moveRoutine, so one routine at a time steers the body. Both routines wait for
 * _initialized before they touch the animation. Animation calls report their end through a
 * callback, which clears a shared flag that the routine polls frame by frame.
 */
#include "pet/mind/walk/AnimalLocationMoves.h"

#include <memory>

#include <glm/glm.hpp>

#include "engine/Random.h"

namespace Morvane {

namespace {

// The engine's vector equality: points closer than about 0.00001 m are the same.
bool SamePoint(glm::vec3 a, glm::vec3 b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace

// ---- attention ----------------------------------------------------------------------------

void AnimalAttentionLocation::SetAttentionLocation(engine::Transform* attention) {
    if (attention == _attentionLocation.get()) return;
    if (_moveRoutine) StopRoutine(_moveRoutine);
    _moveRoutine.reset();
    // Stored before the start because the routine reads its target from here. A null ends the new
    // routine at its first look in the loop.
    _attentionLocation = attention;
    _moveRoutine = StartRoutine(OnAttentionLocation());
}

engine::Routine AnimalAttentionLocation::OnAttentionLocation() {
    while (!_initialized) co_await engine::NextFrame();
    if (auto* neck = dynamic_cast<AnimalAnimationNeckAttachment*>(AnimalAnimationAttachment()))
        neck->StartNeckToLocation(_attentionLocation.get());
    if (AnimalAnimationCommon* driver = _animalAnimation.get()) {
        // Held by a shared pointer so the callback can still write to it if the routine has been
        // stopped meanwhile.
        auto waiting = std::make_shared<bool>(true);
        driver->OnIdle([waiting] { *waiting = false; });
        while (*waiting) co_await engine::NextFrame();
    }
    glm::vec3 cross(0.0f);
    float range = 0.0f, angle = 0.0f;
    while (true) {
        engine::Transform* target = _attentionLocation.get();
        if (!target) break;
        ToTargetParameter(target->position(), range, angle, cross);
        // The sign of cross.y picks the side; at exactly 45 degrees no turn is asked for.
        if (angle > 45.0f) SetTargetDirection(angle, cross.y < 0.0f);
        else SetTargetDirectionDirect(0.0f, 1.0f);
        co_await engine::NextFrame();
    }
    _moveRoutine.reset();
}

// ---- approach -----------------------------------------------------------------------------

void AnimalApproachLocation::SetApproachLocation(glm::vec3 approach) {
    if (SamePoint(approach, _approachLocation)) return;
    if (_moveRoutine) StopRoutine(_moveRoutine);
    _moveRoutine.reset();
    _approachLocation = approach;
    _moveRoutine = StartRoutine(OnApproachLocation());
}

AnimalApproachLocation::TouchActionType AnimalApproachLocation::LotteryTouchActionType() {
    // Four outcomes share 0 to 100, 25 each: a draw of 60 falls to 35, 10 and -15, which stops at
    // TOUCH.
    float r = engine::Random::Range(0.0f, 100.0f);
    for (int i = 0; i < static_cast<int>(TouchActionType::NUM); ++i) {
        r -= 25.0f;
        if (r <= 0.0f) return static_cast<TouchActionType>(i);
    }
    return TouchActionType::IDLE;
}

engine::Routine AnimalApproachLocation::Play(
    std::function<void(AnimalAnimationCommon&, AnimalAnimationCommon::Action)> call) {
    while (!_animalAnimation) co_await engine::NextFrame();
    // Set before the call, so a callback that fires at once is not lost.
    auto waiting = std::make_shared<bool>(true);
    call(*_animalAnimation, [waiting] { *waiting = false; });
    while (*waiting) co_await engine::NextFrame();
}

engine::Routine AnimalApproachLocation::OnApproachLocation() {
    while (!_initialized) co_await engine::NextFrame();
    SetCompensationStopPosition(_approachLocation);
    co_await OnMoveTarget(_approachLocation, engine::Random::Range(0.4f, 0.7f), 0.0f, nullptr);
    co_await OnWaitStopped(true);
    while (true) {
        switch (LotteryTouchActionType()) {
            case TouchActionType::SMELL:
                co_await Play(&AnimalAnimationCommon::OnSmell);
                // The sniff is held for this long, then ended by the idle; the pause after the
                // switch comes on top.
                co_await engine::WaitSeconds(engine::Random::Range(7.0f, 15.0f));
                co_await Play(&AnimalAnimationCommon::OnIdle);
                break;
            case TouchActionType::TOUCH: co_await Play(&AnimalAnimationCommon::OnTouch); break;
            case TouchActionType::SHOUT:
                co_await Play([](AnimalAnimationCommon& d, AnimalAnimationCommon::Action done) {
                    d.OnShout(false, 0.0f, std::move(done));
                });
                break;
            default: break;
        }
        co_await engine::WaitSeconds(engine::Random::Range(7.0f, 15.0f));
        co_await engine::NextFrame();
    }
}

engine::Routine AnimalApproachLocation::OnStopAndLeave() {
    while (!_animalAnimation) co_await engine::NextFrame();
    co_await OnWaitStopped(true);
    co_await Play(&AnimalAnimationCommon::OnIdle);
    // Reported last, once the pet has halted and the idle has called back.
    if (_leaveNotify) _leaveNotify();
}

}  // namespace Morvane
