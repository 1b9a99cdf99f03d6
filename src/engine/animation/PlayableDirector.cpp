/*
 * Keeps a playback clock and a table of object bindings indexed like the output list. Play rewinds
 * and starts the clock, each Update adds scaled frame time, and reaching the duration clears the
 * playing flag while leaving the time where it ended; Stop also rewinds to 0.
 */
#include "engine/animation/PlayableDirector.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

void PlayableDirector::Play() {
    _time = 0.0f;
    _playing = true;
}

void PlayableDirector::Stop() {
    _playing = false;
    _time = 0.0f;
}

int PlayableDirector::FindOutput(const std::string& streamName) const {
    for (size_t i = 0; i < outputs.size(); ++i)
        if (outputs[i] == streamName) return static_cast<int>(i);
    return -1;
}

int PlayableDirector::FindOutputOfType(const std::string& trackType) const {
    for (size_t i = 0; i < outputs.size() && i < outputTypes.size(); ++i)
        if (outputTypes[i] == trackType) return static_cast<int>(i);
    return -1;
}

void PlayableDirector::SetGenericBinding(int output, GameObject* object) {
    if (output < 0 || output >= static_cast<int>(outputs.size())) return;
    // The table grows on the first bind, so slots bound earlier keep their objects and the others
    // stay empty.
    if (_bindings.size() < outputs.size()) _bindings.resize(outputs.size());
    _bindings[static_cast<size_t>(output)] = Ref<GameObject>(object);
}

GameObject* PlayableDirector::GetGenericBinding(int output) const {
    if (output < 0 || output >= static_cast<int>(_bindings.size())) return nullptr;
    return _bindings[static_cast<size_t>(output)].get();
}

void PlayableDirector::Update() {
    if (!_playing) return;
    _time += Time::deltaTime();
    // With duration 0, the first update already satisfies this, even with a zero delta.
    if (_time >= duration) _playing = false;
}

}  // namespace engine
