/*
 * Checks the mixer's decibel gains, sample access in audio clips, WAV reading and writing, and a
 * simulated microphone. The microphone tests queue known samples or WAV files, start a recording,
 * advance time and compare the clip with what was queued. Sound must be queued before the time
 * that should capture it passes. Offsets, lengths and positions count frames, one sample per
 * channel, while the sample vectors hold the channels interleaved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/WavFile.h"
#include "support/TestEnvironment.h"

using namespace engine;

namespace {

// 16-bit PCM values survive a WAV round trip exactly.
std::vector<float> Pcm16Ramp(int count, int step) {
    std::vector<float> out(count);
    // Each value is a whole multiple of 1/32768 from -1 up to 32767/32768, which a float holds
    // exactly, so tests can compare with EXPECT_EQ. With step 331, item 1 is (331 - 32768) /
    // 32768. Products from 65536 on wrap back to the low end.
    for (int i = 0; i < count; ++i) out[i] = static_cast<float>((i * step) % 65536 - 32768) / 32768.0f;
    return out;
}

// Takes interleaved samples, so 200 values with 2 channels become 100 frames. A failed write marks
// the test as failed but does not stop it, and the path is returned either way.
std::string WriteWav(const std::string& name, const std::vector<float>& samples, int channels, int rate) {
    std::string path = testsupport::TestFolder() + "/" + name;
    WavData wav;
    wav.channels = channels;
    wav.sampleRate = rate;
    wav.samples = samples;
    EXPECT_TRUE(WavFile::Write(path, wav));
    return path;
}

}  // namespace

TEST(AudioMixer, DefaultGroupsAndDecibelParameters) {
    auto mixer = AudioMixer::CreateDefault();
    for (const char* name : {"master", "bgm", "se", "animal"}) {
        auto group = mixer->FindGroup(name);
        ASSERT_TRUE(group) << name;
        EXPECT_EQ(group->audioMixer(), mixer);
        EXPECT_FLOAT_EQ(group->Gain(), 1.0f);
    }
    float value = 1.0f;
    // The parameters are in decibels, where 0 dB means a gain of 1. Starting value at 1 shows that
    // GetFloat really writes the 0.
    for (const char* p : {"MasterVolume", "BGMVolume", "SEVolume", "AnimalVolume"}) {
        ASSERT_TRUE(mixer->GetFloat(p, value)) << p;
        EXPECT_EQ(value, 0.0f);
    }
    // Gain is 10^(dB/20), so -6.0206 dB halves the signal. A master of -20 dB is 0.1, which brings
    // bgm to 0.5 * 0.1 = 0.05 and se to 0.1.
    ASSERT_TRUE(mixer->SetFloat("BGMVolume", -6.0206f));
    EXPECT_NEAR(mixer->FindGroup("bgm")->Gain(), 0.5f, 1e-4f);
    // The master volume scales every child group.
    ASSERT_TRUE(mixer->SetFloat("MasterVolume", -20.0f));
    EXPECT_NEAR(mixer->FindGroup("bgm")->Gain(), 0.05f, 1e-5f);
    EXPECT_NEAR(mixer->FindGroup("se")->Gain(), 0.1f, 1e-5f);
    // Clearing puts the master back to its default of 0 dB, so se returns to full gain.
    ASSERT_TRUE(mixer->ClearFloat("MasterVolume"));
    EXPECT_NEAR(mixer->FindGroup("se")->Gain(), 1.0f, 1e-6f);

    LogCapture log;
    EXPECT_FALSE(mixer->SetFloat("Nope", 1.0f));
    EXPECT_FALSE(mixer->GetFloat("Nope", value));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nope"));
    EXPECT_NEAR(AudioMixer::LinearToDecibel(0.5f), -6.0206f, 1e-3f);
    // The logarithm of 0 has no finite value, so silence is pinned to -80 dB.
    EXPECT_EQ(AudioMixer::LinearToDecibel(0.0f), -80.0f);
}

TEST(AudioClip, DataInAndOutByFrameOffset) {
    // Four frames of two channels, so eight floats in all.
    auto clip = AudioClip::Create("beep", 4, 2, 8000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 4);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_FLOAT_EQ(clip->length(), 4.0f / 8000.0f);
    // Filled with 9 so that the zeros read from the still empty clip must have been written by
    // GetData.
    std::vector<float> out(4, 9.0f);
    EXPECT_TRUE(clip->GetData(out, 2));
    EXPECT_EQ(out, std::vector<float>(4, 0.0f));
    EXPECT_FALSE(clip->HasSampleData());
    // Offset 1 skips one frame, not one float: the four values fill frames 1 and 2. Reading from
    // frame 2 then gives 0.3 and 0.4, followed by the untouched frame 3.
    EXPECT_TRUE(clip->SetData({0.1f, 0.2f, 0.3f, 0.4f}, 1));
    EXPECT_TRUE(clip->HasSampleData());
    EXPECT_TRUE(clip->GetData(out, 1));
    EXPECT_EQ(out, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_TRUE(clip->GetData(out, 2));
    EXPECT_EQ(out, (std::vector<float>{0.3f, 0.4f, 0.0f, 0.0f}));
    LogCapture log;
    // Two frames from offset 3 would need frames 3 and 4, but the last frame is 3. The call fails
    // instead of wrapping or cutting off.
    EXPECT_FALSE(clip->SetData({1, 2, 3, 4}, 3));
    EXPECT_FALSE(clip->GetData(out, -1));
    EXPECT_FALSE(AudioClip::Create("bad", 0, 1, 8000));
    // Three samples cannot be split evenly over two channels.
    EXPECT_FALSE(AudioClip::FromSamples("bad", {1, 2, 3}, 2, 8000));
}

// A long clip known only by its length (music stand-ins) holds no samples and reads as silence.
TEST(AudioClip, ALengthOnlyClipAllocatesNothing) {
    auto clip = AudioClip::Create("bgm", 120 * 48000, 2, 48000);
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->HasSampleData());
    EXPECT_FLOAT_EQ(clip->length(), 120.0f);
    std::vector<float> tail(6, 1.0f);
    // Six floats are three stereo frames, which just fit at the end. Starting one frame later, as
    // in the last check, runs past it. Reading must not make the clip allocate its samples.
    EXPECT_TRUE(clip->GetData(tail, clip->samples() - 3));
    EXPECT_EQ(tail, std::vector<float>(6, 0.0f));
    EXPECT_FALSE(clip->HasSampleData());
    LogCapture log;
    EXPECT_FALSE(clip->GetData(tail, clip->samples() - 2));
}

TEST(WavFile, RoundTripsFileAndMemory) {
    auto samples = Pcm16Ramp(200, 331);
    std::string path = WriteWav("ramp.wav", samples, 2, 22050);
    WavData back;
    ASSERT_TRUE(WavFile::Read(path, back));
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.sampleRate, 22050);
    EXPECT_EQ(back.samples, samples);

    std::ifstream in(path, std::ios::binary);
    // The empty braces become a default iterator, which marks the end of the stream.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    WavData fromBytes;
    ASSERT_TRUE(WavFile::ReadBytes(bytes, fromBytes));
    EXPECT_EQ(fromBytes.samples, samples);

    auto clip = AudioClip::LoadWav(path);
    ASSERT_TRUE(clip);
    // The clip is named after the file, without folder and extension.
    EXPECT_EQ(clip->name(), "ramp");
    EXPECT_EQ(clip->samples(), 100);

    LogCapture log;
    EXPECT_FALSE(WavFile::Read(testsupport::TestFolder() + "/missing.wav", back));
    // Four bytes are too short for even a RIFF header.
    EXPECT_FALSE(WavFile::ReadBytes({1, 2, 3, 4}, back));
    EXPECT_FALSE(AudioClip::LoadWav(testsupport::TestFolder() + "/missing.wav"));
}

TEST(Microphone, QueuedWavComesBackSampleForSample) {
    auto samples = Pcm16Ramp(3000, 97);
    std::string path = WriteWav("voice.wav", samples, 1, 16000);
    ASSERT_TRUE(Microphone::QueueWav(path));
    ASSERT_EQ(Microphone::devices(), std::vector<std::string>{"Microphone"});

    // An empty name stands for the default device. One second at 16000 Hz gives a clip of 16000
    // frames.
    auto clip = Microphone::Start("", false, 1, 16000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 16000);
    EXPECT_TRUE(Microphone::IsRecording("Microphone"));
    // Frames of 1/60 s; the clip fills as frames pass.
    Microphone::Advance(1.0f / 60.0f);
    // 16000 / 60 is 266.67, and the position counts whole frames.
    EXPECT_EQ(Microphone::GetPosition(""), 266);
    // Twelve frames are 0.2 s, or 3200 samples. The fractions must be carried over between calls,
    // since 12 * 266 would give just 3192.
    for (int i = 0; i < 11; ++i) Microphone::Advance(1.0f / 60.0f);
    EXPECT_EQ(Microphone::GetPosition(""), 3200);
    std::vector<float> got(samples.size());
    ASSERT_TRUE(clip->GetData(got, 0));
    EXPECT_EQ(got, samples);
    // After the captured sound: silence.
    std::vector<float> after(200);
    ASSERT_TRUE(clip->GetData(after, 3000));
    EXPECT_EQ(after, std::vector<float>(200, 0.0f));
    // A recording without loop ends when its clip is full.
    for (int i = 0; i < 60; ++i) Microphone::Advance(1.0f / 60.0f);
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
}

TEST(Microphone, StereoIsMixedDownAndRatesAreConverted) {
    // Stereo at twice the recording rate: every second mixed frame lands in the clip.
    std::vector<float> stereo;
    for (int i = 0; i < 400; ++i) {
        stereo.push_back(i / 1000.0f);
        stereo.push_back(i / 1000.0f + 0.5f);
    }
    Microphone::QueueSamples({}, 8000);  // an empty recording is skipped
    ASSERT_TRUE(Microphone::QueueWav(WriteWav("stereo.wav", stereo, 2, 16000)));
    auto clip = Microphone::Start("Microphone", true, 1, 8000);
    ASSERT_TRUE(clip);
    // 0.01 s at 8000 Hz records 80 frames.
    Microphone::Advance(0.01f);
    std::vector<float> got(80);
    ASSERT_TRUE(clip->GetData(got, 0));
    WavData wav;
    // The expected values come from the file, not from the stereo vector, because writing 16-bit
    // samples rounds them.
    ASSERT_TRUE(WavFile::Read(testsupport::TestFolder() + "/stereo.wav", wav));
    for (int i = 0; i < 80; ++i) {
        // Clip frame i comes from file frame 2i, whose left and right samples sit at 4i and 4i +
        // 1. For i = 3 that is frame 6, samples 12 and 13.
        float l = wav.samples[4 * i], r = wav.samples[4 * i + 1];
        EXPECT_NEAR(got[i], (l + r) / 2.0f, 1e-6f) << i;
    }
    // A looping recording wraps around and keeps recording.
    Microphone::Advance(1.0f);
    EXPECT_TRUE(Microphone::IsRecording(""));
    // One second is exactly the clip's 8000 frames, so the position comes round to 80 again.
    EXPECT_EQ(Microphone::GetPosition(""), 80);
    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording(""));
}

TEST(Microphone, DevicesAndSettings) {
    std::string path = WriteWav("set.wav", Pcm16Ramp(10, 1000), 1, 8000);
    // The setting replaces the default device list, with names split at semicolons, so
    // "Microphone" is refused below.
    Settings::Set("microphone.devices", "Front;Back");
    Settings::Set("microphone.wav_files", path);
    EXPECT_EQ(Microphone::devices(), (std::vector<std::string>{"Front", "Back"}));
    LogCapture log;
    EXPECT_FALSE(Microphone::Start("Microphone", false, 1, 8000));
    // A length of zero seconds is refused. Neither failed Start uses up the configured WAV, as the
    // recording that follows still gets it from its first sample.
    EXPECT_FALSE(Microphone::Start("Back", false, 0, 8000));
    auto clip = Microphone::Start("Back", false, 1, 8000);
    ASSERT_TRUE(clip);
    EXPECT_FALSE(Microphone::IsRecording("Front"));
    // Just long enough for the ten samples at 8000 Hz.
    Microphone::Advance(10.0f / 8000.0f);
    std::vector<float> got(10);
    ASSERT_TRUE(clip->GetData(got, 0));
    EXPECT_EQ(got, Pcm16Ramp(10, 1000));
}

TEST(Microphone, TheFrameLoopFillsTheRecording) {
    auto samples = Pcm16Ramp(1000, 13);
    Microphone::QueueSamples(samples, 8000);
    auto clip = Microphone::Start("", false, 1, 8000);
    ASSERT_TRUE(clip);
    // Ten ticks record 1000 of the clip's 8000 frames, without any direct call to
    // Microphone::Advance.
    for (int i = 0; i < 10; ++i) engine::Engine::Tick(0.0125f);  // 100 samples a frame
    EXPECT_EQ(Microphone::GetPosition(""), 1000);
    std::vector<float> got(1000);
    ASSERT_TRUE(clip->GetData(got, 0));
    EXPECT_EQ(got, samples);
}
