#pragma once
// VoiceSaveData: one recorded voice sample of a voice file (882016 bytes): the recording time,
// 220500 float samples (5 s at 44100 Hz), the number of valid samples and the pet that answers
// to it. The rule that matters: a file whose sample count lies outside 0..220500 is damaged.
// Clone copies the samples, so a copy never changes the original.
#include <memory>
#include <string>
#include <vector>

#include "core/SaveDataInterfaces.h"

namespace Morvane {

constexpr int SAMPLE_RATE = 44100;

struct VoiceDataHeader {
    int32_t voiceAmount = 0;
    Bytes GetBytes(int = 0) const;
    int GetSize() const { return 4; }
    bool SetBytes(int load_version, std::span<const uint8_t> buf, int size, int offset);
};

struct VoiceSaveData {
    static constexpr int SAMPLE_MAX = 5 * SAMPLE_RATE;  // 220500
    static constexpr int SIZE = 8 + 4 * SAMPLE_MAX + 4 + 4;

    int64_t timeStampTick = 0;
    std::vector<float> voiceSample;  // SAMPLE_MAX entries once set
    int32_t sampleSize = 0;
    int32_t animalID = -1;

    void SetDefault();
    void SetData(int64_t timeStamp, const std::vector<float>& samples, int petId);
    std::vector<float> GetSample() const;
    std::string ToString() const;
    VoiceSaveData Clone() const { return *this; }

    Bytes GetBytes(int = 0) const;
    int GetSize() const { return SIZE; }
    bool SetBytes(int load_version, std::span<const uint8_t> buf, int size, int offset);
};

static_assert(VoiceSaveData::SIZE == 882016);

}  // namespace Morvane
