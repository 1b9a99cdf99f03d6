#include "core/sound/SetMixer.h"

#include "core/sound/Audio.h"

namespace Morvane {

void SetMixer::Start() {
    for (engine::AudioSource* s : _targetSources)
        if (s) s->outputAudioMixerGroup = Audio::Mixer().se;
}

}  // namespace Morvane
