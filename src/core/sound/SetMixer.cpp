/*
 * Points each listed source at the mixer's `se` group on start, and registers the list so scene
 * data can fill it.
 */
#include "core/sound/SetMixer.h"

#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"

namespace Morvane {

void SetMixer::RegisterType() {
    engine::ComponentRegistry::Register<SetMixer>("SetMixer").Field("_targetSources", &SetMixer::_targetSources);
}

void SetMixer::Start() {
    for (const auto& s : _targetSources)
        if (s) s->outputAudioMixerGroup = Audio::Mixer().se;
}

}  // namespace Morvane
