#include "save/SystemSaveData.h"

#include <cmath>

namespace Morvane {

Bytes SystemSaveData::GetBytes(int) const {
    DataStream s;
    for (int32_t v : {_seVolume, _bgmVolume, _voiceVolume, _resolutionValue, _qualityValue, _termsOfServiceVersion,
                      _privacyPolicyVersion, _tutorialSetting})
        s.Write(v);
    s.Write(_voiceNoiseAdjust);
    return s.ToArray();
}

bool SystemSaveData::SetBytes(int, std::span<const uint8_t> buf, int size, int offset) {
    if (size < SIZE || !BlockInside(buf, size, offset)) return false;
    DataStream s;
    s.Assign(buf.subspan(static_cast<size_t>(offset), SIZE));
    for (int32_t* v : {&_seVolume, &_bgmVolume, &_voiceVolume, &_resolutionValue, &_qualityValue,
                       &_termsOfServiceVersion, &_privacyPolicyVersion, &_tutorialSetting})
        *v = s.ReadInt32();
    _voiceNoiseAdjust = s.ReadSingle();
    return true;
}

float SystemSaveDataAccessor::Linear2Decibel(int linear, float defaultVolume) {
    if (linear == 0) return -144.0f;
    return 20.0f * std::log10(static_cast<float>(linear) * defaultVolume / 10.0f);
}

}  // namespace Morvane
