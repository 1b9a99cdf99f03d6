/*
 * Runs each system as a small state machine. Play enters Emitting, Update moves a non-looping
 * system to Finishing once its duration is reached, and Stop leads to Dying or straight to
 * Stopped. Finishing and Dying both count _particlesLeft down to Stopped, but isPlaying is true
 * for Finishing and false for Dying. Pausing is a separate flag that freezes Update without losing
 * the state.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        // A paused system resumes with its state and time kept instead of restarting.
        if (p->_paused) {
            p->_paused = false;
            continue;
        }
        if (p->isEmitting()) continue;
        p->_state = State::Emitting;
        p->_time = 0.0f;
        p->_particlesLeft = p->startLifetime;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->_paused = false;
        // An already stopped system takes this branch too; otherwise it would become Dying and
        // count down particles it never emitted.
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear || p->_state == State::Stopped) {
            p->_state = State::Stopped;
            p->_particlesLeft = 0.0f;
            p->_time = 0.0f;
        } else {
            p->_state = State::Dying;
            p->_particlesLeft = p->startLifetime;
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren)) {
        p->_particlesLeft = 0.0f;
        // An emitting system stays in Emitting, so it goes on producing particles after a clear.
        if (p->_state == State::Dying || p->_state == State::Finishing) p->_state = State::Stopped;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Family(withChildren))
        if (p->_state != State::Stopped) p->_paused = true;
}

void ParticleSystem::Awake() {
    // Children are left out because each has its own playOnAwake.
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    if (_paused || _state == State::Stopped) return;
    float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (_state == State::Emitting) {
        _time += dt;
        if (_time >= duration) {
            if (loop) {
                // The overshoot carries into the next cycle: duration 5 and time 5.2 continue at
                // 0.2. A zero duration is kept away from fmod, which would return NaN.
                _time = duration > 0.0f ? std::fmod(_time, duration) : 0.0f;
            } else {
                _time = duration;
                _state = State::Finishing;
                _particlesLeft = startLifetime;
            }
        }
        return;
    }
    _particlesLeft -= dt;
    if (_particlesLeft <= 0.0f) {
        _particlesLeft = 0.0f;
        _state = State::Stopped;
    }
}

}  // namespace engine
