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

    // Registers the behaviour by name for scene data.
    static void RegisterType();

protected:
    void Start() override;
};

}  // namespace Morvane
