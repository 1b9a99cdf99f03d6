#pragma once
// The developer-tool tests that run on the build's own content: frames until something holds
// (each with a millisecond for the package reads on the workers), and the game set up over the
// build's packages.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/AssetBundleLoader.h"
#include "debug/DeveloperTypes.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "startup/GameRegistration.h"

namespace debugtest {

template <class F>
bool TickUntil(F done, int limit = 900) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        engine::Engine::Tick(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// The build's streaming assets, the game's and the developer tools' types, the manifest read.
inline void UseBuiltContent() {
    engine::Paths::Reset();
    Morvane::RegisterGameTypes();
    Morvane::RegisterDeveloperTypes();
    Morvane::AssetBundleLoader::Init();
    ASSERT_TRUE(TickUntil([] { return Morvane::AssetBundleLoader::IsLoadedManifest(); }));
}

}  // namespace debugtest
