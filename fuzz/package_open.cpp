// Opens a package from arbitrary bytes and loads every asset it lists, and builds every object
// tree among them: malformed archives, manifests, asset data and trees must fail cleanly,
// without a crash or a leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/Package.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEchoEnabled(false);
    auto package = engine::Package::OpenFromBytes(std::string(reinterpret_cast<const char*>(data), size));
    if (!package) return 0;
    std::vector<std::string> errors;
    for (const auto& name : package->GetAllAssetNames()) {
        package->LoadAsset(name);
        package->LoadAssetAsync(name);
        if (auto tree = package->LoadAsset<engine::TemplateAsset>(name)) {
            engine::ObjectTree::Validate(tree->data(), false, errors);
            engine::Instantiate(tree);
        }
        if (auto scene = package->LoadAsset<engine::SceneAsset>(name)) {
            engine::ObjectTree::Validate(scene->data(), true, errors);
            engine::ObjectTree::BuildScene(*scene);
        }
    }
    package->Unload();
    engine::MainThread::Drain();
    engine::Engine::Reset();
    return 0;
}
