#include "core/sound/SetMixer.h"

#include "core/sound/Audio.h"

namespace Morvane {

void SetMixer::Start() {
    for (const auto& s : _targetSources)
        if (s) s->outputAudioMixerGroup = Audio::Mixer().se;
}

}  // namespace Morvane
