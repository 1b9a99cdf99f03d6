// The download's catalog: the device's copy and the server's newer one (two documents split at a
// NUL byte), read as the boot pass reads them, then compared. A catalog read back from what it
// writes is the same catalog; the difference names only records of the two.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzSupport.h"
#include "content/DownloadAssetBundleCatalog.h"
#include "download/DownloadDiff.h"

using Catalog = Morvane::DownloadAssetBundleCatalog;

namespace {

void CheckRoundTrip(const Catalog& catalog) {
    nlohmann::json records = nlohmann::json::array();
    for (const auto& r : catalog.records()) records.push_back(Catalog::RecordToJson(r));
    const nlohmann::json json{{"_version", catalog.version()}, {"_records", records}};
    const auto again = Catalog::CreateFromJson(json.dump());
    if (!again || again->version() != catalog.version() || again->records() != catalog.records()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    const auto parts = fuzzsupport::SplitAtNul({reinterpret_cast<const char*>(data), size}, 2);
    auto local = Catalog::CreateFromJson(std::string(parts[0]));
    auto latest = parts.size() > 1 ? Catalog::CreateFromJson(std::string(parts[1])) : std::nullopt;
    if (local) CheckRoundTrip(*local);
    if (latest) CheckRoundTrip(*latest);
    const Catalog& device = local ? *local : Catalog::Empty();
    const Catalog& server = latest ? *latest : device;
    for (const auto* from : {&device, static_cast<const Catalog*>(nullptr)}) {
        for (const auto& d : Catalog::CreateDiff(from, server)) {
            const Catalog& holder = d._operation == Catalog::DiffOperation::Delete ? device : server;
            if (!holder.GetRecord(d._record._path)) __builtin_trap();
        }
    }
    if (device.CreateAssetList().size() != device.records().size()) __builtin_trap();
    const auto job = DownloadDiff::CreateDownloadableDiff(AssetBundleDownloadTiming::Boot, nullptr, device, &server,
                                                          std::nullopt, DownloadedAssetSet::Empty(),
                                                          DownloadTermsData::Create({}));
    job.CalcTotalDownloadSizeByte();
    job.CalcTotalDownloadSizeMB();
    job.HasDownloadFile();
    return 0;
}
