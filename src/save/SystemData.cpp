#include "save/SystemData.h"

#include "core/sound/Audio.h"
#include "engine/render/QualitySettings.h"
#include "save/SaveData.h"

namespace Morvane {
namespace {

SystemSaveDataAccessor& Live() {
    static SystemSaveDataAccessor live;
    return live;
}

void SetGroupVolume(const engine::AudioMixerGroupPtr& group, const char* parameter, int level, float factor) {
    if (!group) return;
    if (auto mixer = group->audioMixer())
        mixer->SetFloat(parameter, SystemSaveDataAccessor::Linear2Decibel(level, factor));
}

}  // namespace

SystemSaveDataAccessor& SystemData::GetSystemSaveData() { return Live(); }

void SystemData::LoadAsync(BoolCallback on_loaded) {
    SaveData::LoadSystemDataAsync([on_loaded](bool ok) {
        if (ok) Live().Data() = SaveData::StagingSystemSaveData().Data().Clone();
        SetVolume(Live().Data());
        SetScreenSettings(Live().Data());
        if (on_loaded) on_loaded(ok);
    });
}

void SystemData::SaveAsync(BoolCallback on_saved) {
    SaveData::StagingSystemSaveData().Data() = Live().Data().Clone();
    SaveData::SaveSystemDataAsync(std::move(on_saved));
}

void SystemData::SetVolume(const SystemSaveData& data) {
    const auto& mixer = Audio::Mixer();
    SetGroupVolume(mixer.bgm, "BGMVolume", data._bgmVolume, 0.6f);
    SetGroupVolume(mixer.se, "SEVolume", data._seVolume, 1.0f);
    SetGroupVolume(mixer.animal, "AnimalVolume", data._voiceVolume, 1.0f);
}

void SystemData::SetScreenSettings(const SystemSaveData& data) { engine::QualitySettings::SetQualityLevel(data._qualityValue); }

void SystemData::Reset() { Live() = SystemSaveDataAccessor(); }

}  // namespace Morvane
