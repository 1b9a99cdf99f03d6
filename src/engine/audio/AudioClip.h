#pragma once
// An audio clip asset: interleaved float samples (frames x channels) at a sample rate. Clips are
// shared assets; sources, the microphone and the play log refer to them by shared pointer.
// The rule: `samples()` counts frames (one sample per channel), like the length of each channel.
// A clip made by Create holds no sample buffer until samples are written into it: until then
// it keeps its length and channel count and reads as silence.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // A silent clip of the given length, allocating nothing until SetData. Null with a logged
    // error for a non-positive length, channel count or rate.
    static std::shared_ptr<AudioClip> Create(const std::string& name, int lengthSamples, int channels,
                                             int frequency);
    // A clip holding the given interleaved samples.
    static std::shared_ptr<AudioClip> FromSamples(const std::string& name, std::vector<float> data,
                                                  int channels, int frequency);
    // Reads a WAV file (null and logged when it cannot be read); name = file name without ".wav".
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);

    const std::string& name() const { return _name; }
    void name(const std::string& value) { _name = value; }
    int samples() const { return _samples; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    float length() const { return _frequency > 0 ? static_cast<float>(samples()) / _frequency : 0.0f; }

    // Copies interleaved samples in / out starting at a frame offset; false when out of range.
    bool SetData(const std::vector<float>& data, int offsetSamples);
    bool GetData(std::vector<float>& data, int offsetSamples) const;
    // Whether a sample buffer exists (false for a silent clip nothing was written into).
    bool HasSampleData() const { return !_data.empty(); }

private:
    size_t Size() const;  // interleaved sample count
    AudioClip() = default;
    std::string _name;
    int _channels = 1;
    int _frequency = 44100;
    int _samples = 0;
    std::vector<float> _data;  // empty, or _samples x _channels interleaved samples
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
