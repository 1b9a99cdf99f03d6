#pragma once
// WAV reading and writing through libsndfile: a file or an in-memory buffer becomes interleaved
// float samples, and samples can be written back as 16-bit PCM (for tests and captures).
// Failures are logged and return false; libsndfile's own message is in the log line.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct WavData {
    int channels = 1;
    int sampleRate = 44100;
    std::vector<float> samples;  // interleaved
    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

class WavFile {
public:
    static bool Read(const std::string& path, WavData& out);
    static bool ReadBytes(const std::vector<uint8_t>& bytes, WavData& out);
    static bool Write(const std::string& path, const WavData& data);
};

}  // namespace engine
