/*
 * Converts the device settings to and from their fixed 36-byte block and applies them to the audio
 * mixer, the screen resolution and the quality level. Applying reads the record and never changes
 * it.
 */
#include "save/SystemSaveData.h"

#include "core/sound/Audio.h"
#include "core/sound/Decibel.h"
#include "engine/render/QualitySettings.h"


namespace Morvane {

Bytes SystemSaveData::GetBytes(int) const {
    DataStream s;
    // This order is the file layout: eight 4-byte integers, then the float at offset 32. SetBytes
    // must read in the same order.
    for (int32_t v : {_seVolume, _bgmVolume, _voiceVolume, _resolutionValue, _qualityValue, _termsOfServiceVersion,
                      _privacyPolicyVersion, _tutorialSetting})
        s.Write(v);
    s.Write(_voiceNoiseAdjust);
    return s.ToArray();
}

bool SystemSaveData::SetBytes(int, std::span<const uint8_t> buf, int size, int offset) {
    // A longer block is accepted, and its bytes after the first 36 are ignored.
    if (size < SIZE || !BlockInside(buf, size, offset)) return false;
    DataStream s;
    s.Assign(buf.subspan(static_cast<size_t>(offset), SIZE));
    for (int32_t* v : {&_seVolume, &_bgmVolume, &_voiceVolume, &_resolutionValue, &_qualityValue,
                       &_termsOfServiceVersion, &_privacyPolicyVersion, &_tutorialSetting})
        *v = s.ReadInt32();
    _voiceNoiseAdjust = s.ReadSingle();
    return true;
}

// One rule for every volume: a level of 0 or below (a damaged file) is silence, never NaN.
float SystemSaveDataAccessor::Linear2Decibel(int linear, float defaultVolume) {
    // The namespace qualifier is needed: the plain name would find this member again and recurse
    // without end.
    return Morvane::Linear2Decibel(linear, defaultVolume);
}

}  // namespace Morvane

namespace Morvane {
namespace {

void SetGroupVolume(const engine::AudioMixerGroupPtr& group, const char* parameter, int level, float factor) {
    if (!group) return;
    if (auto mixer = group->audioMixer())
        mixer->SetFloat(parameter, SystemSaveDataAccessor::Linear2Decibel(level, factor));
}

}  // namespace

void SystemSaveDataAccessor::SetVolume() const {
    const auto& mixer = Audio::Mixer();
    // With factor 0.6 a full level of 10 comes out at about -4.4 dB, against 0 dB for the other
    // two groups.
    SetGroupVolume(mixer.bgm, "BGMVolume", _data._bgmVolume, 0.6f);
    SetGroupVolume(mixer.se, "SEVolume", _data._seVolume, 1.0f);
    SetGroupVolume(mixer.animal, "AnimalVolume", _data._voiceVolume, 1.0f);
}

namespace {
// Being a function-local static, the applier is constructed on first use, whoever asks for it
// first.
SystemSaveDataAccessor::ResolutionApplier& Applier() {
    static SystemSaveDataAccessor::ResolutionApplier applier;
    return applier;
}
}  // namespace

void SystemSaveDataAccessor::SetResolutionApplier(ResolutionApplier applier) { Applier() = std::move(applier); }

void SystemSaveDataAccessor::SetScreenSettings() const {
    // Until an applier is set the resolution step is skipped, but the quality level is still
    // applied.
    if (Applier()) Applier()(_data._resolutionValue);
    engine::QualitySettings::SetQualityLevel(_data._qualityValue);
}

}  // namespace Morvane
