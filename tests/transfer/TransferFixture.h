#pragma once
// Shared helpers of the transfer tests: files below the persistent folder, the package format
// written by hand, and a host behaviour whose frames are pumped until a condition holds.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/Frames.h"
#include "engine/Encoding.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"

namespace transfertest {

using Bytes = std::vector<std::uint8_t>;

inline std::string Persistent(const std::string& stored) { return engine::Paths::PersistentDataPath() + stored; }

inline void WriteFile(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A package written field by field.
struct PackageWriter {
    Bytes out;
    PackageWriter& Int(std::int32_t v) {
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * k)));
        return *this;
    }
    PackageWriter& Raw(const Bytes& bytes) {
        out.insert(out.end(), bytes.begin(), bytes.end());
        return *this;
    }
    PackageWriter& Block(const Bytes& bytes) { return Int(static_cast<std::int32_t>(bytes.size())).Raw(bytes); }
    PackageWriter& Block(const std::string& text) { return Block(ToBytes(text)); }
    // One entry with its true digest (cut to `digestLength` bytes, or padded with zeros).
    PackageWriter& Entry(const std::string& path, const std::string& content, size_t digestLength = 16) {
        const auto md5 = engine::Encoding::Md5(content);
        Bytes digest(md5.begin(), md5.end());
        digest.resize(digestLength, 0);
        return Block(path).Block(content).Block(digest);
    }
    static PackageWriter Header(const std::string& version, std::int32_t count) {
        PackageWriter w;
        w.Block(version).Int(count);
        return w;
    }
};

class Host : public engine::Behaviour {};

inline Host* MakeHost() {
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    engine::Engine::Tick();
    return host;
}

// Frames until `done` holds, at most `maxFrames` of the game's own work: frames while a transfer
// is in flight do not count, and give it real time (see support/Frames.h).
inline bool TickUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    return testsupport::FramesUntil(done, maxFrames, [] { engine::Engine::Tick(); });
}
// The same with frames `frameSeconds` of game time long.
inline bool TickUntil(const std::function<bool()>& done, float frameSeconds, int maxFrames = 3000) {
    return testsupport::FramesUntil(done, maxFrames, [frameSeconds] { engine::Engine::Tick(frameSeconds); });
}

}  // namespace transfertest
