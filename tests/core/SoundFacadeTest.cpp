/*
 * Runs the static Audio calls on clips made on demand and checks them through the play log, the
 * sources' state and the mixer values. The fixture builds the sound and voice settings from small
 * JSON rows and enables both, which makes them the ones the static calls use. Music and sound
 * effects go through a player object that starts at an engine tick, so tests that use it tick
 * between the request and the check. Animal sounds go to a source the test passes in and reach the
 * log without a tick.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/sound/Audio.h"
#include "core/sound/Decibel.h"
#include "core/sound/SetMixer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

using namespace Morvane;
using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioPlayLog;

namespace {

class SoundFacade : public ::testing::Test {
protected:
    // Clips are cached by name, so asking for "a" twice hands the same object to the player. That
    // matters for tests of repeated requests.
    std::map<std::string, AudioClipPtr> clips;
    engine::AudioMixerPtr mixer = engine::AudioMixer::CreateDefault();

    ClipResolver Resolver() {
        // The lambda keeps a raw pointer to the fixture, so a resolver must not be used after the
        // test has ended.
        return [this](const std::string& name) {
            auto& c = clips[name];
            if (!c) c = AudioClip::Create(name, 100, 1, 1000);  // 0.1 s
            return c;
        };
    }
    AudioClipPtr Clip(const std::string& name) { return Resolver()(name); }

    void SetUp() override {
        // The left-hand names are setting fields and the right-hand ones are clips. They differ
        // where a test must tell them apart, as with "eatDry" and "dry". The animal row has no
        // clip for digging, which MotionSoundsByName relies on.
        nlohmann::json row = {{"_systemSE", {{"decide", "decide"}, {"cancel", "cancel"}}},
                              {"_gameSE", {{"snd_se_1051", "slide"}}},
                              {"_animalSE", {{"jump", "jump"}, {"pee", "pee"}, {"eatDry", "dry"}, {"eatWet", "wet"}}}};
        audio = AudioSettingSO::FromJson(row, Resolver(), mixer);
        audio->OnEnable();
        auto voice = [](const std::string& p) {
            std::vector<std::string> c;
            // The order is part of the format, because a cat voice is read by position: down, the
            // normal, good and bad shout, sneeze, stamp, threat, head tilt. Swapping two parts
            // here would put clips under the wrong action.
            for (const char* part : {"down", "shoutN", "shoutG", "shoutB", "sneeze", "stamp", "threat", "tilt"})
                c.push_back(p + part);
            return nlohmann::json{{"clips", c}};
        };
        // A ninth clip is the tired one. Voice 0 alone gets it, so the other seven voices have an
        // empty tired clip.
        nlohmann::json withTired = voice("v0_");
        withTired["clips"].push_back("v0_tired");
        // The pools are joined in the order fun, mild, honest, unique, so the flat voice indexes
        // are 0-2, 3-4, 5-6 and 7. The clip prefixes follow these indexes: "v4_" is the second
        // mild voice.
        nlohmann::json voices = {
            {"catCommon", {{"drink", "drink"}, {"lick", "lick"}, {"sleep", {"sleep"}}}},
            {"catVoices",
             {{"funVoices", {withTired, voice("v1_"), voice("v2_")}},
              {"mildVoices", {voice("v3_"), voice("v4_")}},
              {"honestVoices", {voice("v5_"), voice("v6_")}},
              {"uniqueVoices", {voice("v7_")}}}}};
        voiceSo = VoiceSettingSO::FromJson(voices, Resolver());
        // Enabling turns the parsed clip lists into voices. Before this call a voice lookup has
        // nothing to find.
        voiceSo->OnEnable();
    }

    std::shared_ptr<AudioSettingSO> audio;
    std::shared_ptr<VoiceSettingSO> voiceSo;
};

// The game object owns the component, so the returned pointer is good only until that object is
// destroyed.
engine::AudioSource* NewSource(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
}

// Stop entries are left out, so a test that stops music still sees just the clips that were
// played, oldest first.
std::vector<std::string> PlayedNames() {
    std::vector<std::string> out;
    for (const auto& e : AudioPlayLog::Entries())
        if (e.kind != AudioPlayLog::Kind::Stop) out.push_back(e.clip);
    return out;
}

}  // namespace

TEST_F(SoundFacade, SameClipTwiceInOneFramePlaysOnce) {
    Audio::Init();
    engine::Engine::Tick();  // the player starts
    engine::LogCapture log;
    // Three requests in one frame give one play and two log lines, hence the count of 2 below. The
    // "cancel" request in the same frame still plays, so the rule works per clip and not per
    // frame.
    for (int i = 0; i < 3; ++i) Audio::PlaySE(Audio::SystemSE().decide);
    Audio::PlaySE(Audio::SystemSE().cancel);
    EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"decide", "cancel"}));
    EXPECT_EQ(log.Count("decide is Requested SameFrame"), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "decide is Requested SameFrame"));
    // A new frame lifts the block on "decide", which brings the list from two plays to three.
    engine::Engine::Tick();
    Audio::PlaySE(Audio::SystemSE().decide);
    EXPECT_EQ(PlayedNames().size(), 3u);
    // Sound effects go to the se group on the player's source.
    EXPECT_EQ(AudioPlayLog::Entries().back().group, "se");
    EXPECT_EQ(AudioPlayLog::Entries().back().source, "SystemAudioPlayer");
    Audio::PlaySE(nullptr);  // nothing, no log
    EXPECT_EQ(PlayedNames().size(), 3u);
}

TEST_F(SoundFacade, RequestsBeforeThePlayerStartsPlayAtItsFirstTick) {
    EXPECT_EQ(Audio::Player(), nullptr);
    Audio::StopBGM();  // does not create the player
    EXPECT_EQ(Audio::Player(), nullptr);
    Audio::PlaySE(Clip("a"));
    ASSERT_NE(Audio::Player(), nullptr);
    Audio::PlaySE(Clip("b"));
    Audio::PlaySE(Clip("a"));
    Audio::PlayBGM(Clip("music1"), true);
    Audio::PlayBGM(Clip("music2"), false);
    // Requests are held while the player has not started, so nothing reaches the log yet.
    EXPECT_TRUE(AudioPlayLog::Entries().empty());
    engine::Engine::Tick();  // start, then the first update
    EXPECT_EQ(engine::GameObject::Find("SystemAudioPlayer"), Audio::Player()->gameObject());
    // In request order, the repeat of "a" held back by the same-frame rule; only the last music.
    EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"a", "b", "music2"}));
    auto bgm = Audio::Player()->bgmSource();
    EXPECT_EQ(bgm->clip->name(), "music2");
    // The waiting music request keeps its loop flag along with its clip: false comes from the
    // "music2" call, not from "music1".
    EXPECT_FALSE(bgm->loop);
    EXPECT_EQ(bgm->outputAudioMixerGroup->name(), "bgm");
    EXPECT_EQ(Audio::Player()->voiceSource()->outputAudioMixerGroup->name(), "animal");
    // A new track replaces the current one at once; StopBGM stops it.
    Audio::PlayBGM(Clip("music3"), true);
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_EQ(bgm->clip->name(), "music3");
    Audio::StopBGM();
    EXPECT_FALSE(bgm->isPlaying());
}

// Five moods share three shout clips: both bad moods give shoutB, both good ones shoutG, and
// Normal gives shoutN. The voices run from 0 to 7, so 8 and -1 fall outside and give no clip, as
// does a dog.
TEST_F(SoundFacade, ShoutClipsByMood) {
    struct Case {
        Animal animal;
        int index;
        AnimalMood mood;
        const char* clip;  // nullptr: none
    } cases[] = {
        {Animal::Cat, 0, AnimalMood::VeryBad, "v0_shoutB"}, {Animal::Cat, 0, AnimalMood::Bad, "v0_shoutB"},
        {Animal::Cat, 3, AnimalMood::Normal, "v3_shoutN"},  {Animal::Cat, 7, AnimalMood::Good, "v7_shoutG"},
        {Animal::Cat, 7, AnimalMood::VeryGood, "v7_shoutG"}, {Animal::Dog, 0, AnimalMood::Normal, nullptr},
        {Animal::Cat, 8, AnimalMood::Normal, nullptr},      {Animal::Cat, -1, AnimalMood::Normal, nullptr},
    };
    for (const Case& c : cases) {
        auto clip = Audio::GetAnimalShoutClip(c.animal, c.index, c.mood);
        if (!c.clip) {
            EXPECT_EQ(clip, nullptr) << c.index;
        } else {
            // This has to be an ASSERT, since the next line dereferences the clip.
            ASSERT_TRUE(clip) << c.clip;
            EXPECT_EQ(clip->name(), c.clip);
        }
    }
    engine::AudioSource* pet = NewSource("Cat");
    Audio::PlayAnimalShout(Animal::Cat, 1, AnimalMood::Normal, pet);
    Audio::PlayAnimalShout(Animal::Dog, 1, AnimalMood::Normal, pet);
    EXPECT_EQ(PlayedNames(), std::vector<std::string>{"v1_shoutN"});
    // The options' volume test: the normal shout of voice 0 on the player's voice source.
    Audio::PlayTestAnimalVoice();
    engine::Engine::Tick();
    Audio::PlayTestAnimalVoice();
    EXPECT_EQ(PlayedNames().back(), "v0_shoutN");
    EXPECT_EQ(AudioPlayLog::Entries().back().group, "animal");
    EXPECT_EQ(PlayedNames().size(), 2u);  // the test before the start played nothing
}

// Several action names can lead to one clip, as DownB and DownC do. Grooming, LickBody, Drink and
// Sleep use clips common to all cats, so the index does not change what they play, though it must
// still be in range.
TEST_F(SoundFacade, VoicesByActionName) {
    engine::AudioSource* pet = NewSource("Cat");
    struct Case {
        const char* action;
        int index;
        const char* clip;
    } cases[] = {
        {"Grooming", 2, "lick"}, {"LickBody", 2, "lick"},   {"Drink", 0, "drink"},   {"Sleep", 1, "sleep"},
        {"Stamp", 4, "v4_stamp"}, {"DownB", 5, "v5_down"},   {"DownC", 5, "v5_down"}, {"TiltHead", 6, "v6_tilt"},
        {"Sneeze", 7, "v7_sneeze"}, {"Threat", 3, "v3_threat"}, {"TiredOn", 0, "v0_tired"},
    };
    for (const Case& c : cases) {
        AudioPlayLog::Clear();
        Audio::PlayAnimalVoice(Animal::Cat, c.index, c.action, pet);
        // Comparing the whole list catches a second, unwanted play as well as a missing one.
        EXPECT_EQ(PlayedNames(), std::vector<std::string>{c.clip}) << c.action;
    }
    AudioPlayLog::Clear();
    Audio::PlayAnimalVoice(Animal::Cat, 1, "TiredOn", pet);  // eight clips: empty tired clip
    Audio::PlayAnimalVoice(Animal::Cat, 0, "Howl", pet);     // empty for cats
    Audio::PlayAnimalVoice(Animal::Cat, 0, "Surprised", pet);
    Audio::PlayAnimalVoice(Animal::Cat, 0, "Dance", pet);
    Audio::PlayAnimalVoice(Animal::Cat, 8, "Drink", pet);  // out of the list, also for common clips
    Audio::PlayAnimalVoice(Animal::Dog, 0, "Drink", pet);
    Audio::PlayAnimalVoice(Animal::Cat, 0, "Drink", nullptr);
    EXPECT_TRUE(PlayedNames().empty());
    // FeelingGood draws from the shared list: only voice 0 put a real clip in it.
    std::set<std::string> feeling;
    int silent = 0;
    for (int i = 0; i < 200; ++i) {
        // A draw of an empty entry leaves no trace in the log, so silence is seen as an unchanged
        // count.
        size_t before = PlayedNames().size();
        Audio::PlayAnimalVoice(Animal::Cat, 3, "FeelingGood", pet);
        if (PlayedNames().size() == before) ++silent;
    }
    for (const auto& n : PlayedNames()) feeling.insert(n);
    EXPECT_EQ(feeling, std::set<std::string>{"v0_tired"});
    // About 175 of the 200 draws should be silent (200 * 7/8), so the bound of 100 leaves plenty
    // of room for chance.
    EXPECT_GT(silent, 100);  // 7 of the 8 entries are empty
}

TEST_F(SoundFacade, VoiceIndexForANewPet) {
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) seen[Audio::CalcVoiceIndex(Animal::Cat, AnimalCharacter::Honest)]++;
    // The size is checked before the lookups below, because operator[] on a map adds a missing
    // key.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_GT(seen[5], 0);
    EXPECT_GT(seen[6], 0);
    // A character draws from its own pool, here 5 and 6, or gets the unique voice 7 in about 30%
    // of calls. That is near 600 of 2000, and the tolerance accepts roughly 500 to 700.
    EXPECT_NEAR(seen[7] / 2000.0, 0.3, 0.05);
    for (int i = 0; i < 200; ++i) {
        int fine = Audio::CalcVoiceIndex(Animal::Cat, AnimalCharacter::Fine);
        EXPECT_TRUE(fine <= 2 || fine == 7) << fine;
        int mild = Audio::CalcVoiceIndex(Animal::Cat, AnimalCharacter::Mild);
        EXPECT_TRUE(mild == 3 || mild == 4 || mild == 7) << mild;
    }
    EXPECT_EQ(Audio::CalcVoiceIndex(Animal::Dog, AnimalCharacter::Fine), 0);
    VoiceSettingSO::Reset();
    // With the voice settings reset there is no list to draw from, and the index falls back to 0.
    EXPECT_EQ(Audio::CalcVoiceIndex(Animal::Cat, AnimalCharacter::Fine), 0);
}

TEST_F(SoundFacade, MotionSoundsByName) {
    engine::AudioSource* pet = NewSource("Cat");
    Audio::PlayAnimalMotionSE("Jump", pet);
    Audio::PlayAnimalMotionSE("Pee", pet);
    Audio::PlayAnimalMotionSE("Dig", pet);  // named, but no clip in this row
    Audio::PlayAnimalMotionSE("Walk", pet);
    Audio::PlayAnimalEatMotionSE(FoodDryWet::Dry, pet);
    Audio::PlayAnimalEatMotionSE(FoodDryWet::Wet, pet);
    Audio::PlayAnimalInteriorMotionSE("Slide", pet);
    // "Jump" has a clip as an animal motion but is not an interior motion, so this call is silent.
    // With "Dig" and "Walk" that makes three silent calls out of eight, and five plays.
    Audio::PlayAnimalInteriorMotionSE("Jump", pet);
    EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"jump", "pee", "dry", "wet", "slide"}));
}

TEST_F(SoundFacade, MixerVolumesInDecibels) {
    // The level runs from 0 to 10 and is scaled by the second argument, then turned into 20 *
    // log10: level 5 gives 20 * log10(0.5) = -6.02. Zero has no logarithm and gets the floor of
    // -144.
    EXPECT_FLOAT_EQ(Linear2Decibel(0, 1.0f), -144.0f);
    EXPECT_NEAR(Linear2Decibel(10, 0.6f), -4.437f, 1e-3f);
    EXPECT_FLOAT_EQ(Linear2Decibel(10, 1.0f), 0.0f);
    EXPECT_NEAR(Linear2Decibel(5, 1.0f), -6.0206f, 1e-3f);
    // A value other than the expected 0 is put in first, to show that FirstSetup overwrites it.
    mixer->SetFloat("SEVolume", -20.0f);
    Audio::FirstSetup();
    float v = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("BGMVolume", v));
    EXPECT_NEAR(v, -4.437f, 1e-3f);
    ASSERT_TRUE(mixer->GetFloat("SEVolume", v));
    EXPECT_FLOAT_EQ(v, 0.0f);
    // v still holds 0 from the read above, so the returned true is what shows that this parameter
    // was really found.
    ASSERT_TRUE(mixer->GetFloat("AnimalVolume", v));
    EXPECT_FLOAT_EQ(v, 0.0f);
    Audio::MuteMixer(-80.0f);
    ASSERT_TRUE(mixer->GetFloat("MasterVolume", v));
    EXPECT_FLOAT_EQ(v, -80.0f);
    Audio::UnmuteMixer();
    ASSERT_TRUE(mixer->GetFloat("MasterVolume", v));
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(SoundFacade, SetMixerRoutesSceneSourcesToTheEffectsGroup) {
    engine::AudioSource* a = NewSource("A");
    engine::AudioSource* b = NewSource("B");
    engine::AudioSource* gone = NewSource("Gone");
    // One source starts in another group, to show that routing replaces a group and does not just
    // fill in a missing one.
    b->outputAudioMixerGroup = mixer->FindGroup("bgm");
    auto* setMixer = engine::GameObject::Create("Scene")->AddComponent<SetMixer>();
    setMixer->_targetSources = {a, nullptr, b, gone};
    // The source is destroyed after it was put in the list, so the component meets a dead
    // reference as well as a null one and must skip both.
    engine::Object::DestroyImmediate(gone->gameObject());
    EXPECT_EQ(a->outputAudioMixerGroup, nullptr);
    engine::Engine::Tick();  // routes when its object starts
    EXPECT_EQ(a->outputAudioMixerGroup, mixer->FindGroup("se"));
    EXPECT_EQ(b->outputAudioMixerGroup, mixer->FindGroup("se"));
}
