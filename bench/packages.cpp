// Opening a package and loading 100 small assets from it, blocking and asynchronously, next to
// a plain libzip read of the same entries from the same bytes. Prints the ratio of the blocking
// load to the plain read.
#include <zip.h>

#include <string>

#include "Ratio.h"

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
    const std::string& bytes = PackageBytes();  // packed before the clock runs, as for the reference
    for (auto _ : state) {
        auto package = engine::Package::OpenFromBytes(bytes);
        for (int i = 0; i < kAssets; ++i) benchmark::DoNotOptimize(package->LoadAsset<engine::TableAsset>("row" + std::to_string(i)));
        package->Unload();
    }
    state.SetItemsProcessed(state.iterations() * kAssets);
}
BENCHMARK(OpenAndLoadBlocking);

void OpenAndLoadAsync(benchmark::State& state) {
    const std::string& bytes = PackageBytes();  // packed before the clock runs, as for the reference
    for (auto _ : state) {
        auto package = engine::Package::OpenFromBytes(bytes);
        std::vector<std::shared_ptr<engine::AssetRequest>> requests;
        for (int i = 0; i < kAssets; ++i) requests.push_back(package->LoadAssetAsync<engine::TableAsset>("row" + std::to_string(i)));
        package->Unload();
        engine::MainThread::Drain();  // the next frame delivers them all
        benchmark::DoNotOptimize(requests.back()->asset());
    }
    state.SetItemsProcessed(state.iterations() * kAssets);
}
BENCHMARK(OpenAndLoadAsync);

// The reference: open the archive and read the manifest and every asset's entry whole.
void PlainLibzipRead(benchmark::State& state) {
    const std::string& bytes = PackageBytes();
    std::vector<std::string> entries{engine::PackageInfo::kManifestEntry};
    auto package = engine::Package::OpenFromBytes(bytes);
    for (const auto& asset : package->info().assets) entries.push_back(asset.entry);
    package->Unload();
    for (auto _ : state) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!archive) {
            state.SkipWithError("libzip cannot open the package");
            break;
        }
        for (const auto& entry : entries) {
            zip_stat_t stat;
            zip_stat(archive, entry.c_str(), 0, &stat);
            std::string out(stat.size, '\0');
            zip_file_t* file = zip_fopen(archive, entry.c_str(), 0);
            benchmark::DoNotOptimize(zip_fread(file, out.data(), out.size()));
            zip_fclose(file);
        }
        zip_discard(archive);
        zip_error_fini(&error);
    }
    state.SetItemsProcessed(state.iterations() * kAssets);
}
BENCHMARK(PlainLibzipRead);

}  // namespace

BENCHRATIO_MAIN("OpenAndLoadBlocking", "PlainLibzipRead")
