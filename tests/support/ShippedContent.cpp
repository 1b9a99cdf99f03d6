/*
 * Brings the built content, its texts and named sounds into a test, and ticks the engine while
 * waiting. UsePackedContent has to succeed before UseShippedTexts, which loads its table through
 * the bundle loader started there.
 */
#include "support/ShippedContent.h"

#include <nlohmann/json.hpp>

#include "content/AssetBundleLoader.h"
#include "content/param/ParamSO.h"
#include "content/text/TextData.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "startup/GameRegistration.h"
#include "support/Frames.h"
#include "support/TestEnvironment.h"

namespace testsupport {

bool FramesUntil(const std::function<bool()>& done, int frames) {
    return FramesUntil(done, frames, [] { engine::Engine::Tick(); });
}

bool UsePackedContent() {
    UseBuiltStreamingAssets();
    Morvane::RegisterGameTypes();
    Morvane::AssetBundleLoader::Init();
    return FramesUntil([] { return Morvane::AssetBundleLoader::IsLoadedManifest(); }, 4000);
}

bool UseShippedTexts() {
    auto texts = Morvane::AssetBundleLoader::LoadAsset<engine::TableAsset>("text_param", "TextParam");
    if (!texts) return false;
    auto table = Morvane::ReadTableAsset<Morvane::TextParamSO>(texts->data(), "TextParam");
    if (!table) return false;
    Morvane::TextData::Init(Morvane::Language::en, *table);
    return true;
}

std::shared_ptr<Morvane::AudioSettingSO> SystemSounds(const std::vector<std::string>& names) {
    nlohmann::json se;
    // Each sound maps to a clip of the same name, so playing "back" is logged as "back".
    for (const auto& n : names) se[n] = n;
    auto audio = Morvane::AudioSettingSO::FromJson(
        {{"_systemSE", se}}, [](const std::string& n) { return engine::AudioClip::Create(n, 100, 1, 1000); },
        engine::AudioMixer::CreateDefault());
    audio->OnEnable();
    return audio;
}

std::vector<std::string> PlayedSounds() {
    // Runs one frame before reading, so a call also moves the game on.
    engine::Engine::Tick();
    std::vector<std::string> out;
    for (const auto& e : engine::AudioPlayLog::Entries())
        if (e.kind != engine::AudioPlayLog::Kind::Stop) out.push_back(e.clip);
    // Emptying the log makes the next call report only later sounds.
    engine::AudioPlayLog::Clear();
    return out;
}

}  // namespace testsupport
