// Opens a package from arbitrary bytes and loads every asset it lists: malformed archives,
// manifests and asset data must fail cleanly, without a crash or a leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/assets/Package.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEchoEnabled(false);
    auto package = engine::Package::OpenFromBytes(std::string(reinterpret_cast<const char*>(data), size));
    if (!package) return 0;
    for (const auto& name : package->GetAllAssetNames()) {
        package->LoadAsset(name);
        package->LoadAssetAsync(name);
    }
    package->Unload();
    engine::MainThread::Drain();
    return 0;
}
