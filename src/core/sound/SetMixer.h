#pragma once
// Routes a scene's own audio sources to the sound-effect group when its object starts, so that
// scene sounds follow the sound-effect volume.
// The rule: missing entries in the list are skipped.
#include <vector>

#include "engine/audio/AudioSource.h"

namespace Morvane {

class SetMixer : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::AudioSource>> _targetSources;

protected:
    void Start() override;
};

}  // namespace Morvane
