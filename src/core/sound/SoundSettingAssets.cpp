/*
 * Builds the sound and voice settings from their tables on waking and enables them. The two are
 * handled apart, so a missing or multi-record table logs an error and leaves the other to load.
 */
#include "core/sound/SoundSettingAssets.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"

namespace Morvane {

void SoundSettingAssets::RegisterType() {
    engine::ComponentRegistry::Register<SoundSettingAssets>("SoundSettingAssets")
        .Field("audioSetting", &SoundSettingAssets::audioSetting)
        .Field("voiceSetting", &SoundSettingAssets::voiceSetting)
        .Field("clips", &SoundSettingAssets::clips);
}

void SoundSettingAssets::Awake() {
    // Both tables resolve names against the same clip list.
    const ClipResolver resolve = ClipsByName(clips);
    // A table that yields no asset is not enabled, so the current settings stay.
    if (!audioSetting || !audioSetting->IsSingleRecord()) engine::Log::Error("SoundSettingAssets: no sound table");
    else if (auto so = AudioSettingSO::FromJson(audioSetting->data(), resolve, engine::AudioMixer::CreateDefault())) so->OnEnable();
    if (!voiceSetting || !voiceSetting->IsSingleRecord()) engine::Log::Error("SoundSettingAssets: no voice table");
    else if (auto so = VoiceSettingSO::FromJson(voiceSetting->data(), resolve)) so->OnEnable();
}

}  // namespace Morvane
