#pragma once
// The resident voice object for tests: an analyser (with its thread) and a recorder with its
// audio source on one object, the voice table empty, the microphone permission granted, and
// spoken words made of voiced syllables. Frames tick at 60 per second; waiting for the analysis
// thread also gives it real time.
#include <any>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/Frames.h"
#include "content/EActions.h"
#include "core/EventNotifier.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PermissionService.h"
#include "engine/audio/AudioSource.h"
#include "save/SaveData.h"
#include "save/VoiceData.h"
#include "voice/CVoiceAnalizer.h"
#include "voice/CVoiceInputManager.h"

namespace voicetest {

// Syllables {pitch Hz, seconds} of harmonics under a rise and fall, `gap` seconds apart, peak 1.
inline std::vector<float> Word(const std::vector<std::pair<float, float>>& syllables, float gap = 0.15f,
                               int rate = 44100) {
    std::vector<float> out(static_cast<size_t>(0.05f * rate), 0.0f);
    for (auto [pitch, seconds] : syllables) {
        const int n = static_cast<int>(seconds * static_cast<float>(rate));
        for (int i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(rate);
            const float env = std::pow(std::sin(3.14159265f * static_cast<float>(i) / static_cast<float>(n)), 2.0f);
            float tone = 0.0f;
            for (int k = 1; k <= 3; ++k) tone += std::sin(2.0f * 3.14159265f * pitch * static_cast<float>(k) * t) / static_cast<float>(k);
            out.push_back(env * tone);
        }
        out.insert(out.end(), static_cast<size_t>(gap * static_cast<float>(rate)), 0.0f);
    }
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    for (float& s : out) s /= peak;
    return out;
}

inline std::vector<float> NameWord() { return Word({{220.0f, 0.35f}, {180.0f, 0.3f}}); }
inline std::vector<float> OtherWord() { return Word({{520.0f, 0.12f}, {600.0f, 0.12f}, {480.0f, 0.12f}, {560.0f, 0.12f}}, 0.1f); }

// Collects one event type's arguments.
template <class T>
struct Heard {
    explicit Heard(Morvane::EventNotifier::Type type) {
        Morvane::EventNotifier::AddListener(type, Morvane::EventNotifier::WeakDelegate::Bind(
                                                      std::weak_ptr<int>(owner), [this](const std::any& a) {
                                                          if (const T* v = std::any_cast<T>(&a)) values.push_back(*v);
                                                          ++count;
                                                      }));
    }
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::vector<T> values;
    int count = 0;
};

inline void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Tick(1.0f / 60.0f);
}

// Ticks until `done`, at most `limit` frames of the game's own work: frames while the analysis
// thread works on a recording do not count (see support/Frames.h).
template <class F>
bool TickUntil(F done, int limit = 3000) {
    return testsupport::FramesUntil(done, limit, [] { engine::Engine::Tick(1.0f / 60.0f); });
}

struct VoiceWorld {
    VoiceWorld() {
        Morvane::SaveData::Init();
        engine::PermissionService::SetPolicy("android.permission.RECORD_AUDIO", "granted");
        object = engine::GameObject::Create("VoiceRecognitionStatic");
        source = object->AddComponent<engine::AudioSource>();
        analyser = object->AddComponent<Morvane::CVoiceAnalizer>();
        recorder = object->AddComponent<Morvane::CVoiceInputManager>();
        Tick();  // the recorder starts listening
    }
    engine::GameObject* object = nullptr;
    engine::AudioSource* source = nullptr;
    Morvane::CVoiceAnalizer* analyser = nullptr;
    Morvane::CVoiceInputManager* recorder = nullptr;
};

}  // namespace voicetest
