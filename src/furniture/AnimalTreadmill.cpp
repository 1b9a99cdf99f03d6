/*
 * Drives both the treadmill and the pet on it. The machine's two routines ease the roller and the
 * hum towards _targetSpeed, independently of the pet. The pet's side goes from OnApproachTreadmill
 * to OnKeepRunning and out through OnLeaveTreadmill. While _runKeep is set, OnLateUpdate pins the
 * pet to _keepPosition, so its gait plays without carrying it off the belt. _isRun and _inNear
 * tell the leave how much of the approach has to be undone.
 */
#include "furniture/AnimalTreadmill.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/sound/Audio.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace Morvane {

using Action = AnimalAnimationCommon::Action;

// ---- the machine

void Interior_Treadmill::Start() {
    _audioSource = GetComponent<engine::AudioSource>();
    if (_audioSource) {
        _audioSource->outputAudioMixerGroup = Audio::Mixer().se;
        _audioSource->clip = Audio::GameSE().treadmill;
        _audioSource->volume = 0.0f;
        // OnPitchControl takes a pitch at PitchMin as silence and starts the clip from there.
        _audioSource->pitch = PitchMin;
    }
    _rollerAnimator = GetComponentInChildren<engine::Animator>();
    // The handles are kept so that OnEnable can start parked routines again.
    _stationedList = {StartRoutine(OnSoundControl()), StartRoutine(OnRollerControl())};
}

void Interior_Treadmill::OnEnable() {
    for (engine::RoutineHandle& routine : _stationedList)
        if (routine.IsParked()) StartRoutine(routine);
}

engine::Routine Interior_Treadmill::OnRollerControl() {
    if (!_rollerAnimator) co_return;
    while (true) {
        const float step = RollerStep * engine::Time::deltaTime();
        // Moves by at most one step and stops exactly at the target, from either side.
        _rollerSpeed = _rollerSpeed < _targetSpeed ? std::min(_rollerSpeed + step, _targetSpeed)
                                                   : std::max(_rollerSpeed - step, _targetSpeed);
        if (_rollerAnimator) _rollerAnimator->speed(std::clamp(_rollerSpeed / MaxSpeed, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

engine::Routine Interior_Treadmill::OnSoundControl() {
    if (!_audioSource) co_return;
    if (FadeType) {
        co_await OnVolumeControl();
    } else {
        co_await OnPitchControl();
    }
}

// The hum fades in while the belt runs and out when it stops.
engine::Routine Interior_Treadmill::OnVolumeControl() {
    // The raw pointer is used only while _audioSource still tests true, which the loop checks
    // again after each frame.
    engine::AudioSource* source = _audioSource.get();
    source->pitch = 1.0f;
    source->loop = true;
    float remembered = 0.0f;
    float target = 0.0f;
    bool up = false;
    while (_audioSource) {
        // Direction and target are worked out only when the belt speed changes; a machine that has
        // never run stays silent.
        if (_targetSpeed != remembered) {
            target = _targetSpeed == 0.0f ? 0.0f : 1.0f;
            up = target > source->volume;
            remembered = _targetSpeed;
        }
        const float step = PitchStep * engine::Time::deltaTime();
        if (source->volume != target) {
            if (up) {
                // Play is called only from full silence. A restart during the fade-out, say at
                // volume 0.4, just rises again without starting the clip over.
                if (source->volume == 0.0f) source->Play();
                source->volume = std::min(source->volume + step, target);
            } else {
                source->volume = std::max(source->volume - step, target);
                if (source->volume <= 0.0f) source->Stop();
            }
        }
        co_await engine::NextFrame();
    }
}

// The hum's pitch follows the belt speed; it keeps following for the machine's whole life, also
// once a pitch has been reached, so every later run is heard.
engine::Routine Interior_Treadmill::OnPitchControl() {
    engine::AudioSource* source = _audioSource.get();
    source->volume = 1.0f;
    float remembered = 0.0f;
    float target = 0.0f;
    bool up = false;
    while (_audioSource) {
        if (_targetSpeed != remembered) {
            // A stopped belt gives 0, which is raised to PitchMin, so stopping means gliding down
            // to that pitch.
            target = std::clamp(_targetSpeed / MaxSpeed, PitchMin, 1.0f);
            up = target > source->pitch;
            remembered = _targetSpeed;
        }
        const float step = PitchStep * engine::Time::deltaTime();
        if (source->pitch != target) {
            if (up) {
                if (source->pitch <= PitchMin) {
                    source->Play();
                    source->loop = true;
                    source->pitch = PitchMin;
                }
                source->pitch = std::min(source->pitch + step, target);
            } else {
                source->pitch = std::max(source->pitch - step, target);
                if (source->pitch <= PitchMin) source->loop = false;  // the clip ends after its pass
            }
        }
        co_await engine::NextFrame();
    }
}

// ---- the pet

void AnimalTreadmill::ForceIdle() {
    // Released first, or OnLateUpdate would go on pulling the pet back to the belt.
    _runKeep = false;
    AnimalInteriorMove<Interior_Treadmill>::ForceIdle();
}

void AnimalTreadmill::OnLateUpdate() {
    if (_runKeep) transform()->position(_keepPosition);
}

engine::Routine AnimalTreadmill::OnApproachTreadmill() {
    const glm::vec3 centre = Step(0);
    co_await OnAroundTarget(StepUp(0), centre, 1.0f, 5.0f, 0.0f, nullptr);
    _inNear = true;
    const glm::vec3 mount = StepUp(1);
    // Given before the walk that ends at this same point.
    SetCompensationStopPosition(mount);
    co_await OnAroundTarget(mount, centre, 0.7f, 5.0f, 0.0f, nullptr);
    co_await OnTurnTarget(centre, 5.0f, nullptr);
    // Set before the jump, so a leave in mid-jump still takes the way down from the belt.
    _isRun = true;
    co_await PlayIfDriver([this](Action done) { _animalAnimation->OnJumpUp(done); });
    co_await OnMoveTarget(centre, 0.5f, 0.0f, nullptr);
    SetTargetDirectionDirect(0.0f, 1.0f);
    // Must be taken before OnKeepRunning sets _runKeep, or the pet would be pinned to an old
    // position.
    _keepPosition = transform()->position();
    StartMove(OnKeepRunning());
}

engine::Routine AnimalTreadmill::OnKeepRunning() {
    _runKeep = true;
    const bool running = RunTypeFix ? Running : CoinToss();
    // The pet's speed grows with its model, while the belt is given the unscaled gait speed.
    const float v = GaitSpeed(running) * ModelScale();
    const float scale = GetFrontRangeScale();
    bool accelerating = true;
    bool overCentre = false;
    float goal = v * 1.1f;
    float rate = 1.0f;
    float hold = 0.0f;
    glm::vec3 centre = Step(0);
    // Taking the pet's own height keeps the creep level.
    centre.y = transform()->position().y;
    // Along the machine: the way the pet runs, from the mounting point over the centre.
    glm::vec3 along = centre - StepUp(1);
    along.y = 0.0f;
    // A zero vector can't be normalised, so a fixed direction takes its place.
    along = glm::length(along) > 0.0f ? glm::normalize(along) : glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 aim = centre;
    BeginStay();
    _currentInterior->StartControl(GaitSpeed(running));
    while (true) {
        const float dt = engine::Time::deltaTime();
        // Clamping to the goal lets the speed meet it exactly, which the comparisons below rely
        // on.
        const float mps = _targetMps < goal ? std::min(_targetMps + rate * dt, goal) : std::max(_targetMps - rate * dt, goal);
        SetSpeedAtMps(mps);
        hold -= dt;
        // A change needs both the goal reached and the hold run out. Running at scale 1 swings
        // between 1.65 and 1.35; at rate 1 that takes 0.3 seconds, so the hold of 1 to 2 seconds
        // usually decides. The first hold is zero, so the first change comes as soon as 1.65 is
        // reached.
        if (accelerating && mps >= goal && hold <= 0.0f) {
            goal = v * 0.9f;
            rate = engine::Random::Range(0.7f, 1.3f);
            // Slowing drifts the pet back and speeding up drifts it forwards, by 0.15 at front
            // scale 1 and 0.075 at scale 2. Until the gait speed has been reached once, the aim
            // stays at the centre.
            aim = overCentre ? centre - along * (CREEP / scale) : centre;
            hold = engine::Random::Range(1.0f, 2.0f);
            accelerating = false;
        } else if (!accelerating && mps <= goal && hold <= 0.0f) {
            goal = v * 1.1f;
            rate = engine::Random::Range(0.7f, 1.3f);
            aim = overCentre ? centre + along * (CREEP / scale) : centre;
            hold = engine::Random::Range(1.0f, 2.0f);
            accelerating = true;
        }
        if (mps >= v) overCentre = true;
        const glm::vec3 here = transform()->position();
        const glm::vec3 toAim = aim - here;
        const float distance = glm::length(toAim);
        // The step is per frame, not per second. Close to the aim it lands on it, which also
        // avoids dividing by a zero distance.
        _keepPosition = distance > CREEP_STEP ? here + toAim * (CREEP_STEP / distance) : aim;
        if (IsStayOver()) {
            LeaveByItself();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine AnimalTreadmill::OnLeaveTreadmill() {
    const float scale = GetFrontRangeScale();
    if (_isRun) {
        const glm::vec3 exit = _currentInterior->GetStepDownPosition(2, 1.0f / scale);
        _currentInterior->StopControl();
        // Slows by 1 per second while still pinned: from 1.65 down to 0.3 takes 1.35 seconds. A
        // pet that left before running skips this.
        if (_runKeep) {
            while (_targetMps > 0.3f) {
                SetSpeedAtMps(std::max(_targetMps - engine::Time::deltaTime(), 0.3f));
                co_await engine::NextFrame();
            }
            co_await OnWaitStopped(true);
            // The pin must go before the walk to the exit, or each late update would undo it.
            _runKeep = false;
        }
        co_await WalkToStop(exit, 0.3f);
        co_await OnTurnTarget(StepUp(1), 5.0f, nullptr);
        _isRun = false;
        co_await PlayIfDriver([this](Action done) { _animalAnimation->OnJumpDown(done); });
    }
    // Also covers a leave before the jump, when only the walk back is needed.
    if (_inNear) {
        const glm::vec3 aim = StepUp(0);
        if (AngleTo(_currentInterior->transform()->position()) < 90.0f) co_await OnTurnTarget(aim, 5.0f, nullptr);
        co_await OnAroundTarget(aim, Step(0), 0.5f, 5.0f, 0.0f, nullptr);
        _inNear = false;
    }
}

}  // namespace Morvane
