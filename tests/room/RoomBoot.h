#pragma once
// What the room tests share: the 0.1 s frame, the wait for what a test needs (see support/Frames.h),
// and the start-up steps before the
// room's scene (types, built-in and static data, English texts, a new game).
#include "content/AssetBundleLoader.h"
#include "content/text/TextData.h"
#include "engine/Engine.h"
#include "engine/SystemInfo.h"
#include "engine/assets/DataAssets.h"
#include "support/Frames.h"
#include "save/UserData.h"
#include "startup/AppSystem.h"
#include "startup/GameRegistration.h"
#include "startup/InitController.h"
#include "ui/UICommon.h"

namespace roomtest {

inline void Frame() { engine::Engine::Tick(0.1f); }

template <class Done>
bool FramesUntil(Done done, int max = 600) {
    return testsupport::FramesUntil(done, max, Frame);
}

inline void BootStaticData() {
    using namespace Morvane;
    engine::SystemInfo::SetSystemLanguage(engine::SystemLanguage::English);
    RegisterGameTypes();
    AppSystem::Initialize();
    AssetBundleLoader::Init();
    InitController::LoadBuiltInStaticData();
    bool loaded = false;
    InitController::LoadStaticData([&] { loaded = true; });
    FramesUntil([&] { return loaded; });
    if (auto table = AssetBundleLoader::LoadAsset<engine::TableAsset>("text_param", "TextParam")) {
        TextParamSO texts;
        texts.ReadJson(table->data());
        TextData::Init(Language::en, texts);
    }
    UserData::Init();  // LoadStaticData made the kept event system: a second would take every touch twice
}

}  // namespace roomtest
