/*
 * Plays queued sounds into recording clips as if a device had captured them. Start replaces the
 * recording on its device and makes sure the frame step exists; that step calls Advance, which
 * works out how many samples each recording is owed and pulls them one by one from NextSample. The
 * queue and the read position are shared by all recordings, so a sample taken by one is gone for
 * the others. Queued sounds keep their own rate and are resampled as they are read.
 */
#include "engine/audio/Microphone.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Settings.h"
#include "engine/audio/WavFile.h"

namespace engine {
namespace {

struct Sound {
    std::vector<float> mono;
    int rate = 44100;
};

struct Recording {
    std::string device;
    AudioClipPtr clip;
    bool loop = false;
    int position = 0;
    double pending = 0.0;  // fractional samples owed by Advance
};

struct State {
    std::deque<Sound> queue;
    bool settingsRead = false;
    std::vector<Recording> recordings;
    // The sound being captured now and the read position in it (in its own samples).
    Sound current;
    double readPos = 0.0;
    bool hasCurrent = false;
    int stepId = 0;  // the frame loop's capture step, added by the first Start
};

State& S() {
    static State state;
    return state;
}

Sound ToMono(const WavData& wav) {
    Sound s;
    s.rate = wav.sampleRate;
    int frames = wav.frames();
    s.mono.resize(frames);
    for (int f = 0; f < frames; ++f) {
        float sum = 0.0f;
        for (int c = 0; c < wav.channels; ++c) sum += wav.samples[static_cast<size_t>(f) * wav.channels + c];
        // Averaging keeps the result within the range of the input: 0.2 and 0.6 give 0.4. A
        // channel count of zero never reaches this division, since frames() is then 0.
        s.mono[f] = sum / wav.channels;
    }
    return s;
}

void ReadSettingsOnce() {
    State& s = S();
    if (s.settingsRead) return;
    // Set before the work, so a missing key or an unreadable file is not tried again at each
    // Start. Reset clears it.
    s.settingsRead = true;
    if (!Settings::Has("microphone.wav_files")) return;
    std::string list = Settings::GetString("microphone.wav_files", "");
    // One path, or several separated by ';'.
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(';', start);
        std::string path = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!path.empty()) Microphone::QueueWav(path);
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

// Turns the caller's device name into a listed one: empty means the first device, and an unknown
// name gives an empty string. Start refuses that empty name, so no recording holds it, and Find
// and End match nothing for an unknown device.
std::string Resolve(const std::string& device) {
    auto list = Microphone::devices();
    if (device.empty()) return list.empty() ? std::string() : list.front();
    return std::find(list.begin(), list.end(), device) != list.end() ? device : std::string();
}

Recording* Find(const std::string& device) {
    std::string name = Resolve(device);
    for (Recording& r : S().recordings)
        if (r.device == name) return &r;
    return nullptr;
}

// The next captured sample at `rate`; silence once the queue is empty.
float NextSample(int rate) {
    State& s = S();
    // A loop rather than a single test, so that queued sounds with no samples are skipped. After
    // it, readPos lies inside the current sound.
    while (!s.hasCurrent || s.readPos >= static_cast<double>(s.current.mono.size())) {
        if (s.queue.empty()) {
            s.hasCurrent = false;
            return 0.0f;
        }
        s.current = std::move(s.queue.front());
        s.queue.pop_front();
        s.readPos = 0.0;
        s.hasCurrent = true;
    }
    size_t i = static_cast<size_t>(s.readPos);
    double frac = s.readPos - static_cast<double>(i);
    float value = s.current.mono[i];
    // Linear interpolation: halfway between 0.2 and 0.4 the value is 0.3. The last sample has no
    // successor and is used as it is.
    if (frac > 0.0 && i + 1 < s.current.mono.size())
        value += static_cast<float>(frac) * (s.current.mono[i + 1] - value);
    // The step is the ratio of the rates: a 48000 Hz sound read at 16000 Hz moves 3 samples, a
    // 22050 Hz sound read at 44100 Hz moves half a sample.
    s.readPos += static_cast<double>(s.current.rate) / rate;
    return value;
}

}  // namespace

std::vector<std::string> Microphone::devices() {
    std::string list = Settings::GetString("microphone.devices", "Microphone");
    std::vector<std::string> out;
    size_t start = 0;
    // An empty entry is dropped, so "A;;B" names two devices. The <= is in bounds because find and
    // substr both accept a start equal to the size.
    while (start <= list.size()) {
        size_t end = list.find(';', start);
        std::string name = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!name.empty()) out.push_back(name);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

AudioClipPtr Microphone::Start(const std::string& device, bool loop, int lengthSec, int frequency) {
    std::string name = Resolve(device);
    FN_FAIL_COND_V(name.empty(), nullptr, "Microphone.Start: unknown device " + device);
    FN_FAIL_COND_V(lengthSec <= 0 || frequency <= 0, nullptr, "Microphone.Start: length and frequency must be positive");
    ReadSettingsOnce();
    if (!Engine::HasStep(S().stepId))
        S().stepId = Engine::AddStep(FrameSlot::EarlyUpdate, [] { Advance(Time::unscaledDeltaTime()); });
    // Must come before the push below, so that a device has at most one recording. The replaced
    // clip stays with whoever holds it but is no longer filled.
    End(name);
    Recording r;
    r.device = name;
    r.clip = AudioClip::Create("", lengthSec * frequency, 1, frequency);
    r.loop = loop;
    S().recordings.push_back(r);
    return r.clip;
}

void Microphone::End(const std::string& device) {
    auto& list = S().recordings;
    std::string name = Resolve(device);
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Recording& r) { return r.device == name; }),
               list.end());
}

bool Microphone::IsRecording(const std::string& device) { return Find(device) != nullptr; }

int Microphone::GetPosition(const std::string& device) {
    Recording* r = Find(device);
    return r ? r->position : 0;
}

bool Microphone::QueueWav(const std::string& path) {
    WavData wav;
    if (!WavFile::Read(path, wav)) return false;
    S().queue.push_back(ToMono(wav));
    return true;
}

void Microphone::QueueSamples(std::vector<float> mono, int sampleRate) {
    // NextSample moves by this rate, so at zero the read position would stand still and the sound
    // would never end.
    FN_FAIL_COND(sampleRate <= 0, "Microphone.QueueSamples: sample rate must be positive");
    S().queue.push_back(Sound{std::move(mono), sampleRate});
}

// The sound being read counts as well, until a later read finds it used up.
int Microphone::QueuedCount() { return static_cast<int>(S().queue.size()) + (S().hasCurrent ? 1 : 0); }

void Microphone::Advance(float seconds) {
    if (seconds <= 0.0f) return;
    auto& list = S().recordings;
    for (auto it = list.begin(); it != list.end();) {
        Recording& r = *it;
        r.pending += static_cast<double>(seconds) * r.clip->frequency();
        // A whisker of slack so that float frame times do not lose a sample to rounding.
        int count = static_cast<int>(std::floor(r.pending + 1e-3));
        // The fraction is carried over: 1/60 s at 16000 Hz owes 266.67 samples, so 266 are written
        // now and 0.67 waits. With the slack, 159.9999 counts as 160, and the tiny negative rest
        // is made up by later frames.
        r.pending -= count;
        std::vector<float> one(1);
        bool finished = false;
        for (int i = 0; i < count; ++i) {
            one[0] = NextSample(r.clip->frequency());
            r.clip->SetData(one, r.position);
            if (++r.position >= r.clip->samples()) {
                // A full clip that does not loop ends its recording here, leaving the unread sound
                // queued for the next one. A looping clip wraps and overwrites from the start.
                if (!r.loop) {
                    finished = true;
                    break;
                }
                r.position = 0;
            }
        }
        it = finished ? list.erase(it) : it + 1;
    }
}

// Drops the recordings and the queue, and lets the next Start read the settings again and add the
// step anew.
void Microphone::Reset() { S() = State(); }

}  // namespace engine
