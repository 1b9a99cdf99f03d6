#pragma once
// An audio source: a clip it plays (looping or once), one-shot sounds over it, a volume, a
// spatial blend and the mixer group it feeds. Nothing is heard; every start is written to the
// play log with the source, the volume it would sound at and the audio time, and playback time
// advances with AudioSource::AdvanceAll, once per frame.
// The rule: isPlaying() holds while the clip or any one-shot still has time left.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSource {
public:
    AudioSource();
    virtual ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // The name the play log shows (a component gives its object's name).
    virtual std::string SourceName() const { return name; }

    std::string name;
    AudioClipPtr clip;
    bool loop = false;
    bool mute = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    float spatialBlend = 0.0f;  // 0 = 2D, 1 = fully 3D
    AudioMixerGroupPtr outputAudioMixerGroup;

    void Play();  // the clip from its start (from `time` when set before)
    void Stop();  // the clip and every one-shot
    void Pause() { _paused = true; }
    void UnPause() { _paused = false; }
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const;
    // Playback position of the clip, in seconds.
    float time() const { return _time; }
    void time(float seconds);

    // The volume a start would sound at now: volume x scale x group gain x listener volume.
    float EffectiveVolume(float scale = 1.0f) const;

    void Advance(float deltaTime);
    static void AdvanceAll(float deltaTime);

private:
    bool _playing = false;
    bool _paused = false;
    float _time = 0.0f;
    std::vector<float> _oneShotsLeft;  // seconds left of each one-shot
};

// The listener's global volume and pause (one listener; nothing is heard).
class AudioListener {
public:
    static float volume();
    static void volume(float value);
    static bool pause();
    static void pause(bool value);
    static void Reset();
};

// What would have sounded, in order.
class AudioPlayLog {
public:
    enum class Kind { Play, OneShot, Stop };
    struct Entry {
        Kind kind;
        std::string clip;
        std::string source;
        std::string group;  // the mixer group's name, or empty
        float volume;       // effective volume at the start
        bool loop;
        double time;        // audio time of the start
    };

    static const std::vector<Entry>& Entries();
    static std::vector<Entry> Played(const std::string& clipName);  // plays and one-shots
    static void Record(Entry entry);
    static void Clear();
    // Seconds of audio time since start-up (advanced by AudioSource::AdvanceAll).
    static double Time();
    static void Reset();  // empty log, time 0
};

}  // namespace engine
