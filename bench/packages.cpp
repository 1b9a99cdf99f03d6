// Opening a package and loading 100 small assets from it, blocking and asynchronously.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/Package.h"
#include "engine/assets/PackageWriter.h"

namespace {

constexpr int kAssets = 100;

const std::string& PackageBytes() {
    static const std::string bytes = [] {
        engine::PackageWriter writer("bench");
        for (int i = 0; i < kAssets; ++i) {
            writer.AddAsset("row" + std::to_string(i), engine::AssetKind::Table,
                            R"([{"id":)" + std::to_string(i) + R"(,"name":"item","price":120,"grade":3}])");
        }
        return *writer.ToBytes();
    }();
    return bytes;
}

void OpenAndLoadBlocking(benchmark::State& state) {
    for (auto _ : state) {
        auto package = engine::Package::OpenFromBytes(PackageBytes());
        for (int i = 0; i < kAssets; ++i) benchmark::DoNotOptimize(package->LoadAsset<engine::TableAsset>("row" + std::to_string(i)));
        package->Unload();
    }
    state.SetItemsProcessed(state.iterations() * kAssets);
}
BENCHMARK(OpenAndLoadBlocking);

void OpenAndLoadAsync(benchmark::State& state) {
    for (auto _ : state) {
        auto package = engine::Package::OpenFromBytes(PackageBytes());
        std::vector<std::shared_ptr<engine::AssetRequest>> requests;
        for (int i = 0; i < kAssets; ++i) requests.push_back(package->LoadAssetAsync<engine::TableAsset>("row" + std::to_string(i)));
        package->Unload();
        engine::MainThread::Drain();  // the next frame delivers them all
        benchmark::DoNotOptimize(requests.back()->asset());
    }
    state.SetItemsProcessed(state.iterations() * kAssets);
}
BENCHMARK(OpenAndLoadAsync);

}  // namespace
