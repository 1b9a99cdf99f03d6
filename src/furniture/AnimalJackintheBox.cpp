/*
 * Runs the visit as a chain of coroutines on the base class's move slot: the approach starts the
 * stay in front, the stay starts the opening, and OnSetInterior replaces the current stage with
 * the leaving one. The gaze at the box is a separate routine running beside that chain under its
 * own handle, so it has to be stopped and restarted on its own, around the tilts, sniffs, touches
 * and shouts. It aims at the point kept in _attention, which is set before the gaze first starts.
 */
#include "furniture/AnimalJackintheBox.h"

#include <memory>

#include "engine/Random.h"
#include "engine/Time.h"

namespace Morvane {

using Action = AnimalAnimationCommon::Action;

// Stops only the move chain; the gaze routine is ended by OnLeaveJackintheBox through its own
// handle.
void AnimalJackintheBox::OnSetInterior() {
    StopRoutine(_moveRoutine);
    StartMove(OnLeaveJackintheBox());
}

void AnimalJackintheBox::StopAttention() {
    if (_attetionCoroutine.IsRunning()) StopRoutine(_attetionCoroutine);
}

void AnimalJackintheBox::RestartAttention() {
    // The running check keeps two gaze loops from driving the neck at once. The new loop aims at
    // the stored _attention, so OnStayFrontJackintheBox must have set it first.
    if (!_attetionCoroutine.IsRunning()) _attetionCoroutine = StartRoutine(OnAttentionJackintheBox(_attention));
}

// The action is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary could dangle once the idle has suspended.
engine::Routine AnimalJackintheBox::OnIdleThen(std::function<void(Action)> action) {
    co_await PlayAction([this](Action done) { _animalAnimation->OnIdle(done); });
    co_await PlayAction(std::move(action));
}

engine::Routine AnimalJackintheBox::OnLeaveJackintheBox() {
    co_await WaitDriver();
    StopAttention();
    _attetionCoroutine.reset();
    _aroundIndex = 0;
    co_await OnWaitStopped(true);
    co_await PlayAction([this](Action done) { _animalAnimation->OnIdle(done); });
    co_await LeaveRoutine();
}

engine::Routine AnimalJackintheBox::OnApproachJackintheBox() {
    co_await WaitDriver();
    _aroundIndex = 0;
    const float s = GetFrontRangeScale();
    const glm::vec3 p0 = _currentInterior->GetStepUpPosition(0, s);
    SetCompensationStopPosition(p0);
    co_await OnMoveTarget(p0, 1.0f, 0.0f, nullptr);
    // Each leg sets its own stop position before walking, so the second must replace the first
    // here.
    const glm::vec3 p1 = _currentInterior->GetStepUpPosition(1, s);
    SetCompensationStopPosition(p1);
    co_await OnMoveTarget(p1, _targetMps, 0.0f, nullptr);
    co_await OnWaitStopped(false);
    StartMove(OnStayFrontJackintheBox());
}

engine::Routine AnimalJackintheBox::OnStayFrontJackintheBox() {
    co_await WaitDriver();
    _currentInterior->StartOpen();
    _attention = _currentInterior->GetStepPosition(0, GetFrontRangeScale());
    co_await OnTurnTarget(_attention, 5.0f, nullptr);
    _attetionCoroutine = StartRoutine(OnAttentionJackintheBox(_attention));
    StartMove(OnOpenjackintheBox(_currentInterior->GetOpenTime()));
}

engine::Routine AnimalJackintheBox::OnAttentionJackintheBox(glm::vec3 attention) {
    co_await WaitDriver();
    // Never ends by itself and must be stopped through the handle. The neck angles are worked out
    // again each frame, so they follow the pet's current pose.
    while (true) {
        glm::vec2 n = _animalAnimation->GetNeckParameter(attention);
        _animalAnimation->DoNeck(glm::vec3(n.x, n.y, 0.0f));
        co_await engine::NextFrame();
    }
}

engine::Routine AnimalJackintheBox::OnOpenjackintheBox(float time) {
    co_await WaitDriver();
    _aroundIndex = 0;
    // Shared with the callback given to Open, so the flag stays valid even if this routine is
    // stopped before the callback runs.
    auto closed = std::make_shared<bool>(false);
    float countdown = engine::Random::Range(2.0f, 3.0f);
    const float start = engine::Time::time();

    // The time is tested only between actions: one that begins just before the end is played out
    // first, and Open is then called that much later.
    while (engine::Time::time() < start + time) {
        countdown -= engine::Time::deltaTime();
        if (countdown <= 0.0f) {
            StopAttention();
            // The remainder gives the three actions near-even odds; a draw of 50, for instance,
            // leaves 2 and picks the touch.
            switch (engine::Random::Range(0, 100) % 3) {
                case 0: co_await PlayAction([this](Action done) { _animalAnimation->OnTiltHead(done); }); break;
                case 1: co_await PlayAction([this](Action done) { _animalAnimation->OnSmellObject(1.5f, done); }); break;
                default: co_await PlayAction([this](Action done) { _animalAnimation->OnTouch(done); }); break;
            }
            RestartAttention();
            countdown = engine::Random::Range(2.0f, 3.0f);
        }
        co_await engine::NextFrame();
    }

    _currentInterior->Open([closed] { *closed = true; });
    co_await WaitCountdown(0.25f);

    // SurprisedFix pins the outcome to Surprised; otherwise the negative half of the range
    // startles the pet.
    const bool startled = SurprisedFix ? Surprised : engine::Random::Range(-1.0f, 1.0f) < 0.0f;
    if (startled) co_await OnIdleThen([this](Action done) { _animalAnimation->OnSurprised(done); });

    const int shouts = engine::Random::Range(2, 4);
    co_await OnIdleThen([this](Action done) { _animalAnimation->OnIdleExcite(done); });

    if (IsCat()) {
        co_await PlayAction([this](Action done) { _animalAnimation->OnThreat(done); });
    } else {
        for (int i = 0; i < shouts; ++i) {
            StopAttention();
            const float pause = engine::Random::Range(0.2f, 0.3f);
            co_await PlayAction([this](Action done) { _animalAnimation->OnShout(false, 0.0f, done); });
            co_await WaitCountdown(pause);
            co_await engine::NextFrame();
        }
    }

    if (startled) {
        RestartAttention();
        float watch = engine::Random::Range(5.0f, 7.0f);
        // Both conditions must be met before leaving. With a watch of 5 seconds, a lid closed
        // after 3 still holds the pet until 5, and one closed after 8 holds it until 8.
        while (watch > 0.0f || !*closed) {
            watch -= engine::Time::deltaTime();
            co_await engine::NextFrame();
        }
        StopAttention();
    } else {
        StopAttention();
        co_await OnIdleThen([this](Action done) { _animalAnimation->OnSmellObject(1.5f, done); });
        RestartAttention();
        while (!*closed) co_await engine::NextFrame();
    }
    LeaveByItself();
}

}  // namespace Morvane
