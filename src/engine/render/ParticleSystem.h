#pragma once
// A particle system as state: it emits for `duration` seconds (again and again when looping),
// and its last particles live `startLifetime` seconds after emission ends. Play, Stop and Clear
// act on the child systems too unless told not to.
// The rule: isStopped only once emission has ended and no particle is left; a system playing on
// awake starts when its object first becomes active.
#include <vector>

#include "engine/Component.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Behaviour {
public:
    float duration = 5.0f;
    float startLifetime = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Pause(bool withChildren = true);

    bool isPlaying() const { return _state == State::Emitting || _state == State::Finishing; }
    bool isEmitting() const { return _state == State::Emitting; }
    bool isPaused() const { return _paused; }
    bool isStopped() const { return _state == State::Stopped; }
    float time() const { return _time; }
    // Particles alive: 1 while emitting or while the last ones live, else 0 (no particles are
    // simulated one by one).
    int particleCount() const { return _particlesLeft > 0.0f || isEmitting() ? 1 : 0; }

protected:
    void Awake() override;
    void Update() override;

private:
    enum class State { Stopped, Emitting, Finishing, Dying };
    std::vector<ParticleSystem*> Family(bool withChildren);
    State _state = State::Stopped;
    bool _paused = false;
    float _time = 0.0f;
    float _particlesLeft = 0.0f;  // seconds the last particles still live
};

}  // namespace engine
