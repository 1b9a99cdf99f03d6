/*
 * Plays clips of known length on audio sources, moves time forward by hand or through the engine's
 * frame loop, and checks when playback ends and what the play log recorded. The clips carry a
 * length but no sound, since timing and logged volume are what is tested. Entry counts are
 * compared with fixed numbers, so these tests rely on starting with an empty log.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {
// At 1000 Hz mono one frame is one millisecond, so 0.5 s gives 500 frames.
AudioClipPtr Clip(const std::string& name, float seconds) {
    return AudioClip::Create(name, static_cast<int>(seconds * 1000), 1, 1000);
}
}  // namespace

TEST(AudioSource, PlaysForTheClipLengthAndLogsEachStart) {
    auto mixer = AudioMixer::CreateDefault();
    AudioSource& src = *GameObject::Create("Pet")->AddComponent<AudioSource>();
    src.clip = Clip("bark", 0.5f);
    src.outputAudioMixerGroup = mixer->FindGroup("animal");
    src.volume = 0.5f;
    // -6.0206 dB is a gain of about 0.5. Multiplied by the source volume of 0.5 it gives the 0.25
    // expected in the log.
    mixer->SetFloat("AnimalVolume", -6.0206f);

    // Moves the log's clock to 1.0 before anything plays, so the entry's time can be told from a
    // start at zero.
    AudioSource::AdvanceAll(1.0f);
    src.Play();
    EXPECT_TRUE(src.isPlaying());
    ASSERT_EQ(AudioPlayLog::Entries().size(), 1u);
    const auto& e = AudioPlayLog::Entries()[0];
    EXPECT_EQ(e.kind, AudioPlayLog::Kind::Play);
    EXPECT_EQ(e.clip, "bark");
    EXPECT_EQ(e.source, "Pet");
    EXPECT_EQ(e.group, "animal");
    EXPECT_NEAR(e.volume, 0.25f, 1e-4f);
    EXPECT_DOUBLE_EQ(e.time, 1.0);
    AudioSource::AdvanceAll(0.3f);
    EXPECT_TRUE(src.isPlaying());
    EXPECT_NEAR(src.time(), 0.3f, 1e-6f);
    // 0.6 s in total is past the clip's 0.5 s, so a source that does not loop has stopped by
    // itself.
    AudioSource::AdvanceAll(0.3f);
    EXPECT_FALSE(src.isPlaying());

    // Looping wraps around; Stop ends it and is logged.
    src.loop = true;
    src.Play();
    // 1.2 s is two full rounds of 0.5 s plus 0.2 s.
    AudioSource::AdvanceAll(1.2f);
    EXPECT_TRUE(src.isPlaying());
    EXPECT_NEAR(src.time(), 0.2f, 1e-4f);
    src.Stop();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_EQ(AudioPlayLog::Entries().back().kind, AudioPlayLog::Kind::Stop);

    // Starting at a point of the clip.
    src.loop = false;
    // The position set while stopped is kept by Play: 0.4 s plus 0.11 s passes the end at 0.5 s.
    src.time(0.4f);
    src.Play();
    AudioSource::AdvanceAll(0.11f);
    EXPECT_FALSE(src.isPlaying());
}

TEST(AudioSource, OneShotsOverlapAndKeepTheSourcePlaying) {
    AudioSource& src = *GameObject::Create("SE")->AddComponent<AudioSource>();
    auto click = Clip("click", 0.2f);
    // The source has no clip of its own; one-shots alone make it count as playing. The second
    // argument scales the volume of that one shot.
    src.PlayOneShot(click);
    src.PlayOneShot(click, 0.5f);
    src.PlayOneShot(nullptr);  // nothing
    auto played = AudioPlayLog::Played("click");
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].kind, AudioPlayLog::Kind::OneShot);
    EXPECT_FLOAT_EQ(played[1].volume, 0.5f);
    EXPECT_TRUE(src.isPlaying());
    AudioSource::AdvanceAll(0.25f);
    EXPECT_FALSE(src.isPlaying());
    // Listener volume and mute scale what the log records.
    AudioListener::volume(0.5f);
    src.PlayOneShot(click);
    EXPECT_FLOAT_EQ(AudioPlayLog::Entries().back().volume, 0.5f);
    src.mute = true;
    // A muted shot is still logged and still runs, just with volume 0.
    src.PlayOneShot(click);
    EXPECT_FLOAT_EQ(AudioPlayLog::Entries().back().volume, 0.0f);
    // A paused listener freezes playback.
    AudioListener::pause(true);
    // A full second would end both 0.2 s shots started above, but paused time does not count for
    // them. The same step after the pause ends them.
    AudioSource::AdvanceAll(1.0f);
    EXPECT_TRUE(src.isPlaying());
    AudioListener::pause(false);
    AudioSource::AdvanceAll(1.0f);
    EXPECT_FALSE(src.isPlaying());
    AudioPlayLog::Clear();
    EXPECT_TRUE(AudioPlayLog::Entries().empty());
}

TEST(AudioSource, TheFrameLoopAdvancesPlaybackAndDisablingStops) {
    GameObject* speaker = GameObject::Create("Speaker");
    auto* src = speaker->AddComponent<AudioSource>();
    src->clip = Clip("tune", 1.0f);
    src->Play();
    // 30 frames of 1/60 s make 0.5 s, which both the source and the log's clock must show.
    for (int i = 0; i < 30; ++i) Engine::Tick(1.0f / 60.0f);
    EXPECT_NEAR(src->time(), 0.5f, 1e-3f);
    EXPECT_NEAR(AudioPlayLog::Time(), 0.5, 1e-3);
    src->enabled(false);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(AudioPlayLog::Entries().back().kind, AudioPlayLog::Kind::Stop);
    // A disabled source, or one on an inactive object, plays nothing.
    size_t logged = AudioPlayLog::Entries().size();
    LogCapture log;
    // Three refused attempts follow: Play and a one-shot on the disabled source, then a one-shot
    // on the enabled source of an inactive object. Each logs the message once and leaves the play
    // log as it was. Enabling the source again does not resume the tune.
    src->Play();
    src->PlayOneShot(src->clip);
    src->enabled(true);
    speaker->SetActive(false);
    src->PlayOneShot(src->clip);
    EXPECT_EQ(AudioPlayLog::Entries().size(), logged);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(log.Count("Can not play a disabled audio source (Speaker)"), 3);
}
