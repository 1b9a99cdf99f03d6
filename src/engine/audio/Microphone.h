#pragma once
// The device microphone. Nothing is captured from hardware: the "captured sound" is a queue of
// recordings (WAV files named in the settings key "microphone.wav_files", or queued by a script
// or test), played into the recording clip as frames pass. Each recording is consumed once.
// The rule: a started recording fills its clip at the clip's rate, frame by frame, through
// Advance(seconds), which the frame loop's early-update slot calls once per frame with the
// frame's real time (the step is added by the first Start).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Microphone {
public:
    // Device names from "microphone.devices" (default: one device, "Microphone").
    static std::vector<std::string> devices();
    // Starts recording on a device ("" = the first one) into a new mono clip of
    // lengthSec x frequency samples; null (logged) for an unknown device or bad size.
    static AudioClipPtr Start(const std::string& device, bool loop, int lengthSec, int frequency);
    static void End(const std::string& device);
    static bool IsRecording(const std::string& device);
    // Write position in the clip, in samples (0 when not recording).
    static int GetPosition(const std::string& device);

    // Captured sound for the next recordings, in queue order; multi-channel sound is mixed down.
    static bool QueueWav(const std::string& path);
    static void QueueSamples(std::vector<float> mono, int sampleRate);
    static int QueuedCount();

    static void Advance(float seconds);
    static void Reset();
};

}  // namespace engine
