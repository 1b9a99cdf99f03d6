/*
 * Takes the cat into a box, through a series of timed poses and out again. _isEnter tells the
 * leave routine whether there is a box to jump out of, and _isAction whether the cat must sit up
 * first. _pose drives the choice in OnStay, where it also serves as a marker and may differ from
 * the pose being shown.
 */
#include "furniture/AnimalEnterCardboard.h"

#include "engine/Random.h"
#include "engine/Time.h"

namespace Morvane {

int AnimalEnterCardboard::DrawPose() const {
    const int value = StayFix ? StayPattern : engine::Random::Range(0, 100);
    // Folds a negative StayPattern into range as well: -1 gives -1 % 4 = -1, then 3, which is LIE.
    return ((value % 4) + 4) % 4;
}

engine::Routine AnimalEnterCardboard::OnApproachCardboard() {
    co_await WalkToStop(Front(), 0.7f);
    co_await OnPopIn(false);
}

engine::Routine AnimalEnterCardboard::OnPopIn(bool fixed) {
    // After a walk round the box `fixed` is true, which makes this false, so the cat circles at
    // most once.
    const bool around = (fixed || ApproachFix) ? (!fixed && AroundFix) : CoinToss();
    if (around) {
        StartMove(OnAround());
        co_return;
    }
    co_await OnTurnTarget(_currentInterior->GetStepPosition(0, 1.0f), 2.0f, nullptr);
    // Set before the jump, so a leave that interrupts the entry still plays the way out.
    _isEnter = true;
    if (!_animalAnimation) {
        co_await OnTurnTarget(Front(), 2.0f, nullptr);
        StartMove(OnStay());
        co_return;
    }
    co_await PlayAction([this](Action done) { _animalAnimation->OnLookCardboard(false, done); });
    co_await PlayAction([this](Action done) { _animalAnimation->OnJumpCardboard(done); });
    co_await OnTurnTarget(Front(), 2.0f, nullptr);  // the cat faces out of the box
    StartMove(OnStay());
}

engine::Routine AnimalEnterCardboard::OnAround() {
    const glm::vec3 target = _currentInterior->GetStepUpPosition(1, 1.0f);
    SetCompensationStopPosition(target);
    co_await OnAroundTarget(target, _currentInterior->GetStepPosition(1, 1.0f), 0.3f, 5.0f, 0.0f, nullptr);
    co_await OnPopIn(true);
}

// Plays a pose; `sitUp` plays the standing pose as the sit-up from sleeping or lying.
engine::Routine AnimalEnterCardboard::PlayPose(int pose, bool sitUp) {
    _pose = pose;
    switch (pose) {
        case STAND:
            // A cat already on its feet needs no action; just the change from sleeping or lying
            // plays one.
            if (!sitUp) co_return;
            _isAction = false;
            co_await PlayIfDriver([this](Action done) { _animalAnimation->OnSit(done); });
            break;
        case SIT:
            _isAction = false;
            co_await PlayIfDriver([this](Action done) { _animalAnimation->OnSit(done); });
            break;
        case SLEEP:
            _isAction = true;
            co_await PlayIfDriver([this](Action done) { _animalAnimation->OnSleep(done); });
            break;
        default:
            _isAction = true;
            co_await PlayIfDriver([this](Action done) { _animalAnimation->OnLie(0, done); });
            break;
    }
}

engine::Routine AnimalEnterCardboard::OnStay() {
    float timer = engine::Random::Range(5.0f, 10.0f);
    bool licked = false;
    BeginStay();
    co_await PlayPose(DrawPose(), false);
    while (true) {
        // Counts only while this loop waits, so the time spent playing an action is not part of
        // the interval.
        timer -= engine::Time::deltaTime();
        if (timer > 0.0f) {
            co_await engine::NextFrame();
            continue;
        }
        // The deadline alone does not end the stay. If it passes while the cat has just sat down,
        // the following time-outs bring the lick, sitting again, standing up and only then the
        // leave.
        if (_pose == SLEEP || _pose == LIE) {
            co_await PlayPose(IsStayOver() ? STAND : DrawPose(), true);
        } else if (_pose == SIT && !licked) {
            _isAction = true;
            co_await PlayIfDriver([this](Action done) { _animalAnimation->OnLickbody(done); });
            licked = true;
        } else if (_pose == SIT) {
            co_await PlayIfDriver([this](Action done) { _animalAnimation->OnSit(done); });
            _isAction = false;
            licked = false;
            _pose = SLEEP;  // the next time-out makes a new pose
        } else if (IsStayOver()) {
            LeaveByItself();
            co_return;
        } else {
            // Only a marker that makes the next time-out draw a pose; _isAction stays false, so
            // leaving now plays no sit-up.
            _pose = SLEEP;
        }
        timer = engine::Random::Range(10.0f, 15.0f);
        co_await engine::NextFrame();
    }
}

engine::Routine AnimalEnterCardboard::OnLeaveCardboard() {
    if (_isEnter) {
        if (_isAction) {
            _isAction = false;
            co_await PlayIfDriver([this](Action done) { _animalAnimation->OnSit(done); });
        }
        co_await PlayIfDriver([this](Action done) { _animalAnimation->OnLookCardboard(true, done); });
        // Cleared before the jump out, so a leave restarted during it does not repeat the look and
        // the jump.
        _isEnter = false;
        co_await PlayIfDriver([this](Action done) { _animalAnimation->OnJumpCardboard(done); });
        if (PetHasMind() && (ExitFix ? StretchFix : CoinToss())) co_await PlayIfDriver([this](Action done) { _animalAnimation->OnStretch(done); });
    }
    co_await OnWaitStopped(true);
}

}  // namespace Morvane
