#pragma once
// The developer-tool tests that run on the build's own content: frames until something holds
// (background work given its time, see support/Frames.h), and the game set up over the build's
// packages.
#include <gtest/gtest.h>

#include "content/AssetBundleLoader.h"
#include "debug/DeveloperTypes.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "startup/GameRegistration.h"
#include "support/Frames.h"
#include "support/TestEnvironment.h"

namespace debugtest {

template <class F>
bool TickUntil(F done, int limit = 900) {
    return testsupport::FramesUntil(done, limit, [] { engine::Engine::Tick(1.0f / 60.0f); });
}

// The build's streaming assets, the game's and the developer tools' types, the manifest read.
inline void UseBuiltContent() {
    testsupport::UseBuiltStreamingAssets();
    Morvane::RegisterGameTypes();
    Morvane::RegisterDeveloperTypes();
    Morvane::AssetBundleLoader::Init();
    ASSERT_TRUE(TickUntil([] { return Morvane::AssetBundleLoader::IsLoadedManifest(); }));
}

}  // namespace debugtest
