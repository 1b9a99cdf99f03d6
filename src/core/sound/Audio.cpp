/*
 * Routes sound requests to one of two outputs: the shared player held in _systemAudioPlayer, or an
 * AudioSource the caller passes in. Clips are looked up at the moment of the call from whichever
 * settings assets are current, so enabling another asset changes later sounds without any setup
 * here. Missing data travels as a null clip or an empty record down to OneShot and
 * SetGroupParameter, which drop it, so the callers above them need few checks. A voice index
 * normally comes from CalcVoiceIndex and is then passed to the voice and shout methods.
 */
#include "core/sound/Audio.h"

#include <map>

#include "core/sound/Decibel.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace Morvane {
namespace {

using engine::AudioClipPtr;

// One empty record per type, kept for the whole run, so the accessors can return a reference even
// when there is no asset to point into.
template <typename T>
const T& EmptyOf() {
    static const T empty{};
    return empty;
}

// Relies on Range leaving out its upper bound: a list of 3 asks for index 0, 1 or 2. The empty
// list is handled first because it has no valid index.
AudioClipPtr RandomOf(const ClipList& list) {
    if (list.empty()) return nullptr;
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

void OneShot(engine::AudioSource* source, const AudioClipPtr& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

// The mixer of a group, and one of its exposed parameters set.
void SetGroupParameter(const engine::AudioMixerGroupPtr& group, const std::string& parameter, float dB) {
    // The group is null when the settings were built without a mixer or the mixer lacks that
    // group; the volume call then has no effect.
    if (!group) return;
    if (auto mixer = group->audioMixer()) mixer->SetFloat(parameter, dB);
}

// A record of the current sound settings, or an empty one while none is enabled.
template <typename T>
const T& Current(T AudioSettingSO::*member) {
    // The reference points into the asset, not into this local pointer. It stays valid while
    // something owns the asset, so read the clip at once rather than keep the reference across a
    // change of settings.
    auto so = AudioSettingSO::Current();
    return so ? (*so).*member : EmptyOf<T>();
}

}  // namespace

const BGMSettingSO::Bgm& Audio::BGM() {
    auto so = BGMSettingSO::Current();
    return so ? so->_bgm : EmptyOf<BGMSettingSO::Bgm>();
}
const AudioSettingSO::SystemSe& Audio::SystemSE() { return Current(&AudioSettingSO::_systemSE); }
const AudioSettingSO::GameSe& Audio::GameSE() { return Current(&AudioSettingSO::_gameSE); }
const AudioSettingSO::Environment& Audio::Environment() { return Current(&AudioSettingSO::_environment); }
const AudioSettingSO::AnimalSe& Audio::AnimalSE() { return Current(&AudioSettingSO::_animalSE); }
const AudioSettingSO::Jingle& Audio::Jingle() { return Current(&AudioSettingSO::_jingle); }
const AudioSettingSO::Mixer& Audio::Mixer() { return Current(&AudioSettingSO::_mixer); }

// Makes a new object on each call, so the play methods call it only when no player is held. The
// object survives scene loads, which lets music continue from one scene to the next.
void Audio::Init() {
    auto* object = engine::GameObject::Create("SystemAudioPlayer");
    engine::Object::DontDestroyOnLoad(object);
    _systemAudioPlayer = object->AddComponent<SystemAudioPlayer>();
}

void Audio::PlayBGM(const AudioClipPtr& clip, bool loop) {
    if (!_systemAudioPlayer) Init();
    _systemAudioPlayer->PlayBGM(clip, loop);
}

void Audio::StopBGM() {
    // Creates no player, unlike the play methods: without one there is no music to stop.
    if (_systemAudioPlayer) _systemAudioPlayer->StopBGM();
}

void Audio::PlaySE(const AudioClipPtr& clip) {
    if (!_systemAudioPlayer) Init();
    _systemAudioPlayer->PlaySE(clip);
}

void Audio::PlayAnimalVoice(Animal animal, int voiceIndex, const std::string& action, engine::AudioSource* source) {
    // The checks run left to right, so impl is tested before its list is read and the index before
    // it is used.
    auto impl = VoiceSettingSO::impl();
    if (animal != Animal::Cat || !impl || voiceIndex < 0 || voiceIndex >= static_cast<int>(impl->catVoiceList.size()))
        return;
    const auto& voice = *impl->catVoiceList[voiceIndex];
    const auto& common = impl->catCommon;
    AudioClipPtr clip;
    // Some actions share clips across voices (common and the static feelingGoodList), the others
    // take them from the chosen voice; even the shared ones need a valid voiceIndex to get this
    // far. An action that matches no branch leaves clip null, and OneShot ignores it.
    if (action == "Grooming" || action == "LickNose" || action == "LickWall" || action == "LickHand" ||
        action == "LickBody")
        clip = common.lick;
    else if (action == "Drink")
        clip = common.drink;
    else if (action == "Sleep")
        clip = RandomOf(common.sleep);
    else if (action == "FeelingGood")
        clip = RandomOf(VoiceSettingSO::Impl::Voice::feelingGoodList);
    else if (action == "TiredOn")
        clip = RandomOf(ClipList(std::begin(voice.tiredOn), std::end(voice.tiredOn)));
    else if (action == "Stamp")
        clip = voice.stamp;
    else if (action == "Howl")
        clip = voice.howl;
    else if (action == "Surprised")
        clip = voice.surprised;
    else if (action == "DownB" || action == "DownC")
        clip = voice.down;
    else if (action == "TiltHead")
        clip = voice.tiltHead;
    else if (action == "Sneeze")
        clip = voice.sneese;
    else if (action == "Threat")
        clip = voice.threat;
    OneShot(source, clip);
}

AudioClipPtr Audio::GetAnimalShoutClip(Animal animal, int voiceIndex, AnimalMood mood) {
    auto impl = VoiceSettingSO::impl();
    if (animal != Animal::Cat || !impl || voiceIndex < 0 || voiceIndex >= static_cast<int>(impl->catVoiceList.size()))
        return nullptr;
    const auto& voice = *impl->catVoiceList[voiceIndex];
    // Five moods share three recordings: index 0 is neutral, 1 good, 2 bad, so the order in the
    // asset matters.
    switch (mood) {
        case AnimalMood::VeryBad:
        case AnimalMood::Bad: return voice.shout[2];
        case AnimalMood::Normal: return voice.shout[0];
        case AnimalMood::Good:
        case AnimalMood::VeryGood: return voice.shout[1];
    }
    return nullptr;
}

void Audio::PlayAnimalShout(Animal animal, int voiceIndex, AnimalMood mood, engine::AudioSource* source) {
    OneShot(source, GetAnimalShoutClip(animal, voiceIndex, mood));
}

void Audio::PlayTestAnimalVoice() {
    if (!_systemAudioPlayer) Init();
    _systemAudioPlayer->TestVoice(GetAnimalShoutClip(Animal::Cat, 0, AnimalMood::Normal));
}

// Returns a position in one list made of the fun, mild, honest and unique voices in that order, so
// catVoiceList must be laid out the same way. With 3 fun, 2 mild, 4 honest and 5 unique voices,
// Mild gives 3 or 4 and the unique group gives 9 to 13. Without cat voice data the result is 0.
int Audio::CalcVoiceIndex(Animal animal, AnimalCharacter character) {
    auto impl = VoiceSettingSO::impl();
    if (animal != Animal::Cat || !impl || !impl->catVoices) return 0;
    const auto& v = *impl->catVoices;
    int fun = static_cast<int>(v.funVoices.size()), mild = static_cast<int>(v.mildVoices.size());
    int honest = static_cast<int>(v.honestVoices.size()), unique = static_cast<int>(v.uniqueVoices.size());
    // If Value is uniform from 0 to 1, about 70% of picks follow the character, and the rest fall
    // through to the unique voices. Characters other than Fine and Mild use the honest group.
    if (engine::Random::Value() < 0.7f) {
        switch (character) {
            case AnimalCharacter::Fine: return engine::Random::Range(0, fun);
            case AnimalCharacter::Mild: return fun + engine::Random::Range(0, mild);
            default: return fun + mild + engine::Random::Range(0, honest);
        }
    }
    return fun + mild + honest + engine::Random::Range(0, unique);
}

void Audio::PlayAnimalMotionSE(const std::string& motion, engine::AudioSource* source) {
    const auto& se = AnimalSE();
    // Built once, but it stores member pointers rather than clips, so the clip is still read from
    // the settings current at this call.
    static const std::map<std::string, AudioClipPtr AudioSettingSO::AnimalSe::*> clips = {
        {"Jump", &AudioSettingSO::AnimalSe::jump},
        {"Dig", &AudioSettingSO::AnimalSe::dig},
        {"StandingScratch", &AudioSettingSO::AnimalSe::standingScratch},
        {"Shake", &AudioSettingSO::AnimalSe::shake},
        {"Landing", &AudioSettingSO::AnimalSe::landing},
        {"LieFacedUp", &AudioSettingSO::AnimalSe::lieFacedUp},
        {"Smell", &AudioSettingSO::AnimalSe::smell},
        {"Pee", &AudioSettingSO::AnimalSe::pee},
        {"Scratch", &AudioSettingSO::AnimalSe::scratch},
    };
    auto it = clips.find(motion);
    if (it != clips.end()) OneShot(source, se.*(it->second));
}

void Audio::PlayAnimalEatMotionSE(FoodDryWet dryWet, engine::AudioSource* source) {
    if (dryWet == FoodDryWet::Dry) OneShot(source, AnimalSE().eatDry);
    if (dryWet == FoodDryWet::Wet) OneShot(source, AnimalSE().eatWet);
}

void Audio::PlayAnimalInteriorMotionSE(const std::string& motion, engine::AudioSource* source) {
    if (motion == "Slide") OneShot(source, GameSE().snd_se_1051);
}

// The level goes to the mixer as decibels, with no conversion; UnmuteMixer's 0 dB means unchanged
// gain, not silence.
void Audio::MuteMixer(float level) { SetGroupParameter(Mixer().master, "MasterVolume", level); }

void Audio::UnmuteMixer() { SetGroupParameter(Mixer().master, "MasterVolume", 0.0f); }

// Sets the three category volumes and leaves the master as it is. The settings asset must already
// be enabled, since without its groups these calls do nothing.
void Audio::FirstSetup() {
    SetGroupParameter(Mixer().bgm, "BGMVolume", Linear2Decibel(FIRST_SETUP_BGM_VOLUME, 0.6f));
    SetGroupParameter(Mixer().se, "SEVolume", Linear2Decibel(FIRST_SETUP_SE_VOLUME, 1.0f));
    SetGroupParameter(Mixer().animal, "AnimalVolume", Linear2Decibel(FIRST_SETUP_VOICE_VOLUME, 1.0f));
}

// Drops the held reference, so the next play call runs Init again.
void Audio::Reset() { _systemAudioPlayer.reset(); }

}  // namespace Morvane
