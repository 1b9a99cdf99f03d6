#pragma once
// Routes a scene's own audio sources to the sound-effect group when its object starts, so that
// scene sounds follow the sound-effect volume.
// The rule: missing entries in the list are skipped.
#include <vector>

#include "engine/audio/AudioSource.h"

namespace Morvane {

class SetMixer {
public:
    std::vector<engine::AudioSource*> _targetSources;
    void Start();
};

}  // namespace Morvane
