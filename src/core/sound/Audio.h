#pragma once
// The sound facade: music and system sounds on the hidden player (created on first use), pet
// voices and motion sounds on the pet's own source, and the mixer volumes. Clips are picked from
// the current settings assets by field name (`Audio::SystemSE().decide`).
// The rule: an empty clip, an unknown name, a voice index outside the list or an animal other
// than a cat plays nothing and reports nothing.
#include <memory>
#include <string>

#include "core/AnimalTypes.h"
#include "core/sound/AudioSettingSO.h"
#include "core/sound/BGMSettingSO.h"
#include "core/sound/SystemAudioPlayer.h"
#include "core/sound/VoiceSettingSO.h"

namespace Morvane {

class Audio {
public:
    static constexpr int FIRST_SETUP_BGM_VOLUME = 10;
    static constexpr int FIRST_SETUP_SE_VOLUME = 10;
    static constexpr int FIRST_SETUP_VOICE_VOLUME = 10;

    // The current assets' clip sets (empty sets while no asset is enabled).
    static const BGMSettingSO::Bgm& BGM();
    static const AudioSettingSO::SystemSe& SystemSE();
    static const AudioSettingSO::GameSe& GameSE();
    static const AudioSettingSO::Environment& Environment();
    static const AudioSettingSO::AnimalSe& AnimalSE();
    static const AudioSettingSO::Jingle& Jingle();
    static const AudioSettingSO::Mixer& Mixer();

    // Creates the hidden, kept-across-loads object "SystemAudioPlayer" with its player.
    static void Init();
    static SystemAudioPlayer* Player() { return _systemAudioPlayer.get(); }

    static void PlayBGM(const engine::AudioClipPtr& clip, bool loop);
    static void StopBGM();
    static void PlaySE(const engine::AudioClipPtr& clip);

    static void PlayAnimalVoice(Animal animal, int voiceIndex, const std::string& actionName,
                                engine::AudioSource* source);
    static void PlayAnimalShout(Animal animal, int voiceIndex, AnimalMood mood, engine::AudioSource* source);
    static engine::AudioClipPtr GetAnimalShoutClip(Animal animal, int voiceIndex, AnimalMood mood);
    static void PlayTestAnimalVoice();
    static int CalcVoiceIndex(Animal animal, AnimalCharacter character);

    static void PlayAnimalMotionSE(const std::string& motionName, engine::AudioSource* source);
    static void PlayAnimalEatMotionSE(FoodDryWet dryWet, engine::AudioSource* source);
    static void PlayAnimalInteriorMotionSE(const std::string& motionName, engine::AudioSource* source);

    static void MuteMixer(float level);
    static void UnmuteMixer();
    static void FirstSetup();

    static void Reset();  // no player (tests)

private:
    static inline engine::Ref<SystemAudioPlayer> _systemAudioPlayer;
};

}  // namespace Morvane
