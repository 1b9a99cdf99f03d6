/*
 * Simulates playback by counting time, and logs starts and stops instead of making sound. Sources,
 * the listener and the log share one AudioState, reached through A(). Constructing a source
 * registers it there and makes sure the frame step exists; that step calls AdvanceAll, which moves
 * the audio clock first and then the sources. Play, PlayOneShot and Stop stamp their entries with
 * that clock, so entries made between two steps carry the same time.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

struct AudioState {
    std::vector<AudioSource*> sources;
    std::vector<AudioPlayLog::Entry> log;
    double time = 0.0;
    float listenerVolume = 1.0f;
    bool listenerPaused = false;
    int stepId = 0;
};

AudioState& A() {
    static AudioState s;
    return s;
}

std::string ClipName(const AudioClipPtr& c) { return c ? c->name() : std::string(); }

}  // namespace

AudioSource::AudioSource() {
    A().sources.push_back(this);
    if (!Engine::HasStep(A().stepId))
        A().stepId = Engine::AddStep(FrameSlot::Render, [] { AdvanceAll(Time::unscaledDeltaTime()); });
}

std::string AudioSource::SourceName() const { return gameObject() ? gameObject()->name() : std::string(); }

AudioSource::~AudioSource() {
    auto& list = A().sources;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// The source's own volume is clamped to 0..1, but the scale and the group gain are not, so the
// result can pass 1. Volume 0.5 in a group at -20 dB (0.1) with listener volume 0.5 gives 0.025.
float AudioSource::EffectiveVolume(float scale) const {
    if (mute) return 0.0f;
    float gain = outputAudioMixerGroup ? outputAudioMixerGroup->Gain() : 1.0f;
    return std::clamp(volume, 0.0f, 1.0f) * scale * gain * A().listenerVolume;
}

void AudioSource::Play() {
    if (!clip) return;
    FN_FAIL_COND(!isActiveAndEnabled(), "Can not play a disabled audio source (" + SourceName() + ")");
    // A clip already running restarts from 0. Otherwise _time is kept, so Play resumes a paused
    // clip and honours a position set beforehand.
    if (_playing && !_paused) _time = 0.0f;
    _playing = true;
    _paused = false;
    AudioPlayLog::Record({AudioPlayLog::Kind::Play, clip->name(), SourceName(),
                          outputAudioMixerGroup ? outputAudioMixerGroup->name() : "", EffectiveVolume(), loop,
                          AudioPlayLog::Time()});
}

void AudioSource::Stop() {
    // Read before the fields are cleared, because isPlaying depends on them. Stopping an idle
    // source therefore logs nothing.
    bool was = isPlaying();
    _playing = false;
    _paused = false;
    _time = 0.0f;
    _oneShotsLeft.clear();
    if (was)
        AudioPlayLog::Record({AudioPlayLog::Kind::Stop, ClipName(clip), SourceName(),
                              outputAudioMixerGroup ? outputAudioMixerGroup->name() : "", 0.0f, loop,
                              AudioPlayLog::Time()});
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) return;
    FN_FAIL_COND(!isActiveAndEnabled(), "Can not play a disabled audio source (" + SourceName() + ")");
    // Overlapping one-shots each get their own countdown, and the main clip's position and state
    // are left alone.
    _oneShotsLeft.push_back(oneShot->length());
    AudioPlayLog::Record({AudioPlayLog::Kind::OneShot, oneShot->name(), SourceName(),
                          outputAudioMixerGroup ? outputAudioMixerGroup->name() : "", EffectiveVolume(volumeScale),
                          false, AudioPlayLog::Time()});
}

bool AudioSource::isPlaying() const { return (_playing && !_paused) || !_oneShotsLeft.empty(); }

void AudioSource::time(float seconds) {
    float len = clip ? clip->length() : 0.0f;
    _time = std::clamp(seconds, 0.0f, len);
}

void AudioSource::Advance(float dt) {
    if (A().listenerPaused || dt <= 0.0f) return;
    // Pitch scales how fast sound is used up: at pitch 2 a 0.1 s frame consumes 0.2 s. A negative
    // pitch counts as 0, so nothing runs backwards.
    float step = dt * std::max(pitch, 0.0f);
    for (float& left : _oneShotsLeft) left -= step;
    _oneShotsLeft.erase(std::remove_if(_oneShotsLeft.begin(), _oneShotsLeft.end(), [](float l) { return l <= 0.0f; }),
                        _oneShotsLeft.end());
    if (!_playing || _paused || !clip) return;
    _time += step;
    float len = clip->length();
    if (_time < len) return;
    if (loop && len > 0.0f) {
        // Keeps the overshoot so that loops do not drift: in a 2 s clip, 2.2 becomes 0.2. The
        // length check above keeps a zero divisor out of fmod, so an empty looping clip ends
        // instead.
        _time = std::fmod(_time, len);
    } else {
        _playing = false;
        _time = 0.0f;
    }
}

void AudioSource::AdvanceAll(float dt) {
    // The clock also runs while the listener is paused; only the sources stand still.
    A().time += std::max(dt, 0.0f);
    auto list = A().sources;  // a source may go away while others advance
    // Each pointer is looked up in the live list before use, by address alone, so a source
    // destroyed during the pass is skipped. One added during the pass waits for the next.
    for (AudioSource* s : list)
        if (std::find(A().sources.begin(), A().sources.end(), s) != A().sources.end()) s->Advance(dt);
}

float AudioListener::volume() { return A().listenerVolume; }
void AudioListener::volume(float value) { A().listenerVolume = std::clamp(value, 0.0f, 1.0f); }
bool AudioListener::pause() { return A().listenerPaused; }
void AudioListener::pause(bool value) { A().listenerPaused = value; }
void AudioListener::Reset() {
    A().listenerVolume = 1.0f;
    A().listenerPaused = false;
}

const std::vector<AudioPlayLog::Entry>& AudioPlayLog::Entries() { return A().log; }

std::vector<AudioPlayLog::Entry> AudioPlayLog::Played(const std::string& clipName) {
    std::vector<Entry> out;
    for (const Entry& e : A().log)
        if (e.clip == clipName && e.kind != Kind::Stop) out.push_back(e);
    return out;
}

void AudioPlayLog::Record(Entry entry) { A().log.push_back(std::move(entry)); }
void AudioPlayLog::Clear() { A().log.clear(); }
double AudioPlayLog::Time() { return A().time; }
void AudioPlayLog::Reset() {
    A().log.clear();
    A().time = 0.0;
    A().stepId = 0;  // the frame loop's reset dropped the step
    AudioListener::Reset();
}

}  // namespace engine
