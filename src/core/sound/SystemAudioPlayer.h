#pragma once
// The hidden player of music and system sounds (a behaviour on the object "SystemAudioPlayer",
// kept across scene loads). Its three sources (sound effects to `se`, music to `bgm`, the voice
// test to `animal`) exist from its start on; what is asked before that waits in caches and is
// played at its first update.
// The rule: a sound effect already started since the last tick is not started again (the
// repeat is logged as "{clip} is Requested SameFrame").
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace Morvane {

class SystemAudioPlayer : public engine::Behaviour {
public:
    struct BGMCache {
        bool loop = false;
        engine::AudioClipPtr clip;
    };

    // Once per frame: cached requests, then a new frame for the same-frame rule.
    void Tick();

    void PlaySE(const engine::AudioClipPtr& clip);
    void PlayBGM(const engine::AudioClipPtr& clip, bool loop);
    void StopBGM();
    void TestVoice(const engine::AudioClipPtr& clip);

    engine::AudioSource* source() const { return _source.get(); }
    engine::AudioSource* bgmSource() const { return _bgmSource.get(); }
    engine::AudioSource* voiceSource() const { return _voiceSource.get(); }

protected:
    void Start() override;  // adds the three sources
    void Update() override { Tick(); }

private:
    engine::Ref<engine::AudioSource> _source, _bgmSource, _voiceSource;
    BGMCache _bgmCache;
    std::unique_ptr<std::vector<engine::AudioClipPtr>> _cache;  // created on demand
    std::vector<engine::AudioClipPtr> _reqSeList;
};

}  // namespace Morvane
