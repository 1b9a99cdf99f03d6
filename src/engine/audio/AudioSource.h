#pragma once
// An audio source (a behaviour): a clip it plays (looping or once), one-shot sounds over it, a
// volume, a spatial blend and the mixer group it feeds. Nothing is heard; every start is written
// to the play log with the source's object name, the volume it would sound at and the audio
// time. Playback advances once per frame by the frame's real time (the frame loop's render slot
// runs AudioSource::AdvanceAll); disabling the source stops it.
// The rules: isPlaying() holds while the clip or any one-shot still has time left; a disabled
// source, or one on an inactive object, plays nothing (logged).
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    // The name the play log shows: the object's.
    std::string SourceName() const;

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

protected:
    void OnDisable() override { Stop(); }

private:
    bool _playing = false;
    bool _paused = false;
    float _time = 0.0f;
    std::vector<float> _oneShotsLeft;  // seconds left of each one-shot
};

// The listener (a behaviour on the camera): one global volume and pause; nothing is heard.
class AudioListener : public Behaviour {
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
    static void Reset();  // empty log, time 0, listener defaults; the frame step is re-added on use
};

}  // namespace engine
