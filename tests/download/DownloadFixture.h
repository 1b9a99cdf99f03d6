#pragma once
// Shared helpers of the download tests: a host behaviour for step routines, frame pumping until
// a condition holds, file helpers in the persistent folder, and catalog records.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "support/Frames.h"
#include "content/DownloadAssetBundleCatalog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"

namespace downloadtest {

class Host : public engine::Behaviour {};

inline Host* MakeHost() {
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    engine::Engine::Tick();
    return host;
}

// Ticks frames until `done` holds; false when it never did within `maxFrames` frames of the game's
// own work (see support/Frames.h).
inline bool TickUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    return testsupport::FramesUntil(done, maxFrames, [] { engine::Engine::Tick(); });
}

inline std::string Persistent(const std::string& relative) { return engine::Paths::PersistentDataPath() + "/" + relative; }

inline void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline bool Exists(const std::string& path) { return std::filesystem::exists(path); }

inline Morvane::DownloadAssetBundleCatalog::Record MakeRecord(const std::string& path, const std::string& version,
                                                             std::uint64_t size, std::uint8_t hashByte) {
    return {version, path, size, std::vector<std::uint8_t>(16, hashByte)};
}

}  // namespace downloadtest
