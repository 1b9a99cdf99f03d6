/*
 * Feeds queued microphone samples to the voice recorder and checks what it keeps and announces.
 * Each test sends requests as EventNotifier events, ticks the world until a result is heard, then
 * reads the kept sample through CVoiceInputManager. A command starts at once and is compared with
 * the registered samples; a sample to register waits for the end of the count-down and is not
 * compared. The tests queue the samples, and store any registered one, before the start request.
 * Playback goes the other way, from a stored sample to the clip on the world's audio source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "save/CVoiceUtil.h"
#include "voice/VoiceWorld.h"

namespace {

using Morvane::CVoiceInputManager;
using Morvane::CVoiceUtil;
using Morvane::EActions;
using Morvane::EventNotifier;
using Type = Morvane::EventNotifier::Type;
using voicetest::Heard;
using voicetest::NameWord;
using voicetest::Tick;
using voicetest::TickUntil;

// 220,500 samples: the length a kept sample has even when a stop came early.
constexpr int kFull = 5 * 44100;

// Works on magnitudes, so a negative extreme counts too; 0 for an empty vector.
float Peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

std::vector<float> Quieter(std::vector<float> s, float gain) {
    for (float& v : s) v *= gain;
    return s;
}

// The world is declared first, so it is built before the listeners and destroyed after them.
class VoiceRecorder : public ::testing::Test {
protected:
    std::unique_ptr<voicetest::VoiceWorld> world = std::make_unique<voicetest::VoiceWorld>();
    // Hears 1 for a recording that is kept, 0 for a sample to register that is too quiet and -1
    // without the permission.
    Heard<int32_t> recorded{Type::UI_OnVoiceRecorded};
    // Hears Stand_Idle when a command matches nothing, so an empty list means that no comparison
    // was announced.
    Heard<EActions> matched{Type::Voice_OnActionMatch};
    Heard<bool> stopped{Type::UI_OnStopRecorgingRequested};
};

TEST_F(VoiceRecorder, ACommandRecordsAtOnceIsNormalisedAndRecognised) {
    ASSERT_TRUE(CVoiceUtil::InputVoice(EActions::Sit_Paw, NameWord(), 2));
    engine::Microphone::QueueSamples(Quieter(NameWord(), 0.4f), 44100);
    EventNotifier::Notify(Type::UI_OnStartRecordingRequested, false);
    Tick(2);
    EXPECT_TRUE(world->recorder->IsRecording());
    ASSERT_TRUE(TickUntil([&] { return !recorded.values.empty(); }, 400));
    EXPECT_EQ(recorded.values, (std::vector<int32_t>{1}));
    EXPECT_EQ(stopped.count, 1) << "the recorder announces the end of its recording";
    auto sample = CVoiceInputManager::VoiceSample();
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->size(), static_cast<size_t>(kFull));
    EXPECT_NEAR(Peak(*sample), 1.0f, 1e-6f);
    ASSERT_TRUE(TickUntil([&] { return !matched.values.empty(); }));
    EXPECT_EQ(matched.values, (std::vector<EActions>{EActions::Sit_Paw}));
}

TEST_F(VoiceRecorder, ASampleToRegisterWaitsForTheCountDownAndIsNotRecognised) {
    ASSERT_TRUE(CVoiceUtil::InputVoice(EActions::Sit_Paw, NameWord(), 2));
    engine::Microphone::QueueSamples(NameWord(), 44100);
    EventNotifier::Notify(Type::UI_OnStartRecordingRequested, true);
    Tick(120);
    EXPECT_FALSE(world->recorder->IsRecording()) << "the count-down has not ended";
    EventNotifier::Notify(Type::UI_OnStopRecorgingRequested);  // ignored during the count-down
    // A second start during the count-down must not add a recording: one value is expected in the
    // end.
    EventNotifier::Notify(Type::UI_OnStartRecordingRequested, true);
    EventNotifier::Notify(Type::UI_OnOutCountDown);
    Tick(2);
    EXPECT_TRUE(world->recorder->IsRecording());
    ASSERT_TRUE(TickUntil([&] { return !recorded.values.empty(); }, 400));
    EXPECT_EQ(recorded.values, (std::vector<int32_t>{1}));
    // Time for a wrong match to show up; checked at once, the empty list would prove little.
    Tick(120);
    EXPECT_TRUE(matched.values.empty());
}

TEST_F(VoiceRecorder, AStopEndsTheRecordingEarlyWithTheFullLength) {
    // Four seconds are queued, 176,400 samples, so the count below 88,200 at the end shows that
    // the stop cut the recording.
    engine::Microphone::QueueSamples(std::vector<float>(44100 * 4, 0.3f), 44100);
    EventNotifier::Notify(Type::UI_OnStartRecordingRequested, false);
    Tick(60);
    EventNotifier::Notify(Type::UI_OnStopRecorgingRequested);
    ASSERT_TRUE(TickUntil([&] { return !recorded.values.empty(); }, 10));
    auto sample = CVoiceInputManager::VoiceSample();
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->size(), static_cast<size_t>(kFull));
    EXPECT_FLOAT_EQ((*sample)[100], 1.0f) << "0.3 normalised";
    EXPECT_EQ(sample->back(), 0.0f) << "nothing was written after the stop";
    EXPECT_LT(std::count(sample->begin(), sample->end(), 1.0f), 44100 * 2);
}

TEST_F(VoiceRecorder, ASilentRecordingIsNotAmplified) {
    // The peak stays below the threshold (0.25): left as it is. A command is announced and
    // matches nothing; a sample to register is announced as failed.
    ASSERT_TRUE(CVoiceUtil::InputVoice(EActions::Sit_Paw, NameWord(), 2));
    engine::Microphone::QueueSamples(std::vector<float>(44100, 0.1f), 44100);
    EventNotifier::Notify(Type::UI_OnStartRecordingRequested, false);
    ASSERT_TRUE(TickUntil([&] { return !matched.values.empty(); }, 600));
    EXPECT_EQ(recorded.values, (std::vector<int32_t>{1}));
    EXPECT_EQ(matched.values, (std::vector<EActions>{EActions::Stand_Idle}));
    EXPECT_FLOAT_EQ(Peak(*CVoiceInputManager::VoiceSample()), 0.1f);

    // The same world records again and the lists are not cleared, hence the wait for a second
    // value.
    engine::Microphone::QueueSamples(std::vector<float>(44100, 0.1f), 44100);
    EventNotifier::Notify(Type::UI_OnStartRecordingRequested, true);
    EventNotifier::Notify(Type::UI_OnOutCountDown);
    ASSERT_TRUE(TickUntil([&] { return recorded.values.size() == 2; }, 400));
    EXPECT_EQ(recorded.values.back(), 0);
}

TEST_F(VoiceRecorder, WithoutThePermissionNothingIsRecorded) {
    engine::PermissionService::SetPolicy("android.permission.RECORD_AUDIO", "blocked");
    EventNotifier::Notify(Type::UI_OnStartRecordingRequested, false);
    Tick(3);
    EXPECT_EQ(recorded.values, (std::vector<int32_t>{-1}));
    EXPECT_EQ(stopped.count, 1);
    EXPECT_FALSE(CVoiceInputManager::VoiceSample());
    EXPECT_FALSE(world->recorder->IsKeepRecording()) << "back to idle";
}

TEST_F(VoiceRecorder, PlaybackIsThreeTimesAsLoudOnBothChannels) {
    ASSERT_TRUE(CVoiceUtil::InputVoice(EActions::Sit_Paw, {0.1f, -0.2f, 0.5f, -1.0f}, 0));
    EventNotifier::Notify(Type::UI_OnVoicePreviewRequested, EActions::Sit_Paw);
    ASSERT_TRUE(world->source->clip);
    EXPECT_EQ(world->source->clip->channels(), 2);
    // Four mono samples on two channels make eight interleaved values.
    std::vector<float> data(8);
    world->source->clip->GetData(data, 0);
    // Three times 0.1 is 0.3, but 0.5 would give 1.5 and -1.0 would give -3.0: both are clamped to
    // the range -1 to 1.
    const std::vector<float> expected = {0.3f, 0.3f, -0.6f, -0.6f, 1.0f, 1.0f, -1.0f, -1.0f};
    for (size_t i = 0; i < data.size(); ++i) EXPECT_NEAR(data[i], expected[i], 1e-6f) << i;
    ASSERT_TRUE(TickUntil([&] { return !world->source->clip; }, 60)) << "the clip goes once played";
    EventNotifier::Notify(Type::UI_OnVoicePreviewRequested, EActions::Sit_Beg);  // no record: nothing
    EXPECT_FALSE(world->source->clip);
}

}  // namespace
