/*
 * Holds audio samples as floats, with lengths and offsets counted per channel: one sample step
 * covers `_channels` floats. A clip comes from Create with only its dimensions, or from
 * FromSamples, which LoadWav also uses, with its data. Empty `_data` stands for silence, so a
 * created clip takes no sample memory until SetData first writes to it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <filesystem>

#include "engine/Log.h"
#include "engine/audio/WavFile.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int lengthSamples, int channels,
                                             int frequency) {
    FN_FAIL_COND_V(lengthSamples <= 0 || channels <= 0 || frequency <= 0, nullptr,
                   "AudioClip.Create: length, channels and frequency must be positive (" + name + ")");
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = name;
    clip->_channels = channels;
    clip->_frequency = frequency;
    clip->_samples = lengthSamples;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(const std::string& name, std::vector<float> data, int channels,
                                                  int frequency) {
    // The channel test comes first and so keeps the remainder from dividing by zero. With 2
    // channels, 6 floats make 3 samples and 5 are refused; an empty vector passes and gives a clip
    // of length 0.
    FN_FAIL_COND_V(channels <= 0 || frequency <= 0 || data.size() % channels != 0, nullptr,
                   "AudioClip: sample data does not match its channel count (" + name + ")");
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = name;
    clip->_channels = channels;
    clip->_frequency = frequency;
    // The length has to be taken before the data is moved away on the next line.
    clip->_samples = static_cast<int>(data.size() / static_cast<size_t>(channels));
    clip->_data = std::move(data);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    WavData wav;
    if (!WavFile::Read(path, wav)) return nullptr;
    // The clip is named after the file without folder or extension: "sounds/door.wav" gives
    // "door".
    return FromSamples(std::filesystem::path(path).stem().string(), std::move(wav.samples), wav.channels,
                       wav.sampleRate);
}

size_t AudioClip::Size() const { return static_cast<size_t>(_samples) * static_cast<size_t>(_channels); }

bool AudioClip::SetData(const std::vector<float>& data, int offsetSamples) {
    size_t start = static_cast<size_t>(offsetSamples) * _channels;
    // A clip of 4 samples and 2 channels holds 8 floats. Offset 3 starts at float 6, so 2 floats
    // fit and 3 are refused whole, not cut short.
    FN_FAIL_COND_V(offsetSamples < 0 || start + data.size() > Size(), false,
                   "AudioClip.SetData out of range on " + _name);
    // Returning here keeps an empty write from allocating a silent clip's storage.
    if (data.empty()) return true;
    // The first write allocates the full length as zeros, so parts not yet written stay silent.
    if (_data.empty()) _data.assign(Size(), 0.0f);
    std::copy(data.begin(), data.end(), _data.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

// The caller chooses how much to read by sizing `data` beforehand; it is not resized, and a
// refused call leaves it unchanged.
bool AudioClip::GetData(std::vector<float>& data, int offsetSamples) const {
    size_t start = static_cast<size_t>(offsetSamples) * _channels;
    FN_FAIL_COND_V(offsetSamples < 0 || start + data.size() > Size(), false,
                   "AudioClip.GetData out of range on " + _name);
    if (_data.empty()) {
        std::fill(data.begin(), data.end(), 0.0f);
        return true;
    }
    std::copy_n(_data.begin() + static_cast<std::ptrdiff_t>(start), data.size(), data.begin());
    return true;
}

}  // namespace engine
