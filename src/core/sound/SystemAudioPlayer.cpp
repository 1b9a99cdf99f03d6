/*
 * Plays system sounds and music through three sources added at start. Requests made earlier go to
 * caches that the tick plays back through the same public methods.
 */
#include "core/sound/SystemAudioPlayer.h"

#include <algorithm>

#include "core/sound/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Morvane {
void SystemAudioPlayer::Start() {
    const auto& mixer = Audio::Mixer();
    auto add = [&](const engine::AudioMixerGroupPtr& group) {
        auto* s = gameObject()->AddComponent<engine::AudioSource>();
        s->outputAudioMixerGroup = group;
        return engine::Ref<engine::AudioSource>(s);
    };
    _source = add(mixer.se);
    _bgmSource = add(mixer.bgm);
    _voiceSource = add(mixer.animal);
}

void SystemAudioPlayer::Tick() {
    if (_cache) {
        // Moved out before the loop: while the source is still missing, PlaySE fills a fresh cache
        // instead of growing the vector being walked.
        auto cached = std::move(_cache);
        for (const auto& clip : *cached) PlaySE(clip);
    }
    if (_bgmCache.clip) {
        BGMCache request = _bgmCache;
        // Cleared first, because PlayBGM stores the request again if its source does not exist
        // yet.
        _bgmCache = {};
        PlayBGM(request.clip, request.loop);
    }
    // Cleared after the replay, so a clip cached twice is still started once.
    _reqSeList.clear();
}

void SystemAudioPlayer::PlaySE(const engine::AudioClipPtr& clip) {
    if (!_source) {
        if (!_cache) _cache = std::make_unique<std::vector<engine::AudioClipPtr>>();
        _cache->push_back(clip);
        return;
    }
    if (!clip) return;
    if (std::find(_reqSeList.begin(), _reqSeList.end(), clip) != _reqSeList.end()) {
        engine::Log::Info(clip->name() + " is Requested SameFrame");
        return;
    }
    _source->PlayOneShot(clip);
    _reqSeList.push_back(clip);
}

void SystemAudioPlayer::PlayBGM(const engine::AudioClipPtr& clip, bool loop) {
    if (!_bgmSource) {
        // Only the latest early request survives; an empty clip cancels the one before it.
        _bgmCache = {loop, clip};
        return;
    }
    _bgmSource->Stop();
    _bgmSource->clip = clip;
    _bgmSource->loop = loop;
    _bgmSource->Play();
}

void SystemAudioPlayer::StopBGM() {
    if (_bgmSource) _bgmSource->Stop();
}

void SystemAudioPlayer::TestVoice(const engine::AudioClipPtr& clip) {
    if (_voiceSource && clip) _voiceSource->PlayOneShot(clip);
}

}  // namespace Morvane
