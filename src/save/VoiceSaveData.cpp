/*
 * Keeps a recording in a sample buffer of constant length and converts it to and from a block of
 * constant size. SetData cuts or zero-pads its input to fit, and sampleSize tells GetSample how
 * much of the buffer is real. SetBytes tests the stored count before it changes a member, so a
 * refused block leaves the record as it was.
 */
#include "save/VoiceSaveData.h"

#include <algorithm>
#include <cstring>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "save/AndroidTime.h"

namespace Morvane {

Bytes VoiceDataHeader::GetBytes(int) const {
    Bytes b(4);
    WriteLE32(b.data(), voiceAmount);
    return b;
}

bool VoiceDataHeader::SetBytes(int, std::span<const uint8_t> buf, int size, int offset) {
    if (size < 4 || !BlockInside(buf, size, offset)) return false;
    voiceAmount = ReadLE32(buf.data() + offset);
    return true;
}

void VoiceSaveData::SetDefault() {
    timeStampTick = Brellin::Android::Time::ToTicks(engine::Clock::UtcNow());
    sampleSize = 0;
    voiceSample.assign(SAMPLE_MAX, 0.0f);
    animalID = -1;
}

void VoiceSaveData::SetData(int64_t timeStamp, const std::vector<float>& samples, int petId) {
    // A fresh record has an empty vector; sizing it first makes its length the limit used below.
    if (voiceSample.size() != static_cast<size_t>(SAMPLE_MAX)) voiceSample.assign(SAMPLE_MAX, 0.0f);
    timeStampTick = timeStamp;
    size_t kept = samples.size();
    if (kept > voiceSample.size()) {
        engine::Log::Warning("設定するサンプル数が最大サイズを超過している : " + std::to_string(samples.size()) +
                             " > " + std::to_string(voiceSample.size()) + " : 超えた部分はカットされます");
        kept = voiceSample.size();
    }
    std::copy(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(kept), voiceSample.begin());
    // Clears what a longer recording left behind: 1000 samples set after 5000 leave zeros from
    // index 1000 on.
    std::fill(voiceSample.begin() + static_cast<std::ptrdiff_t>(kept), voiceSample.end(), 0.0f);
    sampleSize = static_cast<int32_t>(kept);
    animalID = petId;
}

std::vector<float> VoiceSaveData::GetSample() const {
    // sampleSize is clamped to between 0 and the buffer length, so a record that was never set
    // gives an empty result.
    size_t n = std::min<size_t>(static_cast<size_t>(std::max(sampleSize, 0)), voiceSample.size());
    return std::vector<float>(voiceSample.begin(), voiceSample.begin() + static_cast<std::ptrdiff_t>(n));
}

std::string VoiceSaveData::ToString() const {
    // A tick is 100 ns, so ten million make a second. The text shows the recording's age, not its
    // date: 93784 seconds print as 1.02:03:04.
    int64_t secs = (Brellin::Android::Time::ToTicks(engine::Clock::UtcNow()) - timeStampTick) / 10'000'000;
    char text[64];
    std::snprintf(text, sizeof text, "%lld.%02lld:%02lld:%02lld", static_cast<long long>(secs / 86400),
                  static_cast<long long>(secs / 3600 % 24), static_cast<long long>(secs / 60 % 60),
                  static_cast<long long>(secs % 60));
    return std::string("[Time : ") + text + "]";
}

Bytes VoiceSaveData::GetBytes(int) const {
    Bytes b(SIZE, 0);
    std::memcpy(b.data(), &timeStampTick, 8);
    size_t n = std::min<size_t>(voiceSample.size(), SAMPLE_MAX);
    if (n > 0) std::memcpy(b.data() + 8, voiceSample.data(), n * 4);
    // The count sits at byte 882008 and the pet id at 882012, which ends the block at 882016.
    WriteLE32(b.data() + 8 + 4 * SAMPLE_MAX, sampleSize);
    WriteLE32(b.data() + 12 + 4 * SAMPLE_MAX, animalID);
    return b;
}

bool VoiceSaveData::SetBytes(int, std::span<const uint8_t> buf, int size, int offset) {
    if (size < SIZE || !BlockInside(buf, size, offset)) return false;
    const uint8_t* p = buf.data() + offset;
    int32_t count = ReadLE32(p + 8 + 4 * SAMPLE_MAX);
    if (count < 0 || count > SAMPLE_MAX) return false;
    std::memcpy(&timeStampTick, p, 8);
    voiceSample.resize(SAMPLE_MAX);
    std::memcpy(voiceSample.data(), p + 8, 4 * SAMPLE_MAX);
    sampleSize = count;
    animalID = ReadLE32(p + 12 + 4 * SAMPLE_MAX);
    return true;
}

}  // namespace Morvane
