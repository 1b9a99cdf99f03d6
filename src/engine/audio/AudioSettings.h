#pragma once
// The audio output's configuration, as the device reports it.
namespace engine {

enum class AudioSpeakerMode { Mono = 1, Stereo = 2, Quad = 3, Surround = 4, Mode5point1 = 5, Mode7point1 = 6 };

class AudioSettings {
public:
    static int outputSampleRate() { return 48000; }
    static AudioSpeakerMode speakerMode() { return AudioSpeakerMode::Stereo; }
};

}  // namespace engine
