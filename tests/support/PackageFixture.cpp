#include "support/PackageFixture.h"

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/PackageWriter.h"

namespace testsupport {

bool WriteTestPackage(const std::string& folder, const std::string& package, const std::vector<FixtureAsset>& assets) {
    engine::PackageWriter writer(package);
    for (const auto& asset : assets) {
        if (!writer.AddAsset(asset.name, asset.kind, asset.bytes)) return false;
    }
    return writer.WriteFile(folder + "/" + package);
}

bool WriteTestManifest(const std::string& folder, const std::map<std::string, std::vector<std::string>>& packages) {
    engine::AssetBundleManifest manifest;
    for (const auto& [name, deps] : packages) manifest.Add(name, {deps, "hash-" + name});
    return WriteTestPackage(folder, "Android", {{"AssetBundleManifest", engine::AssetKind::Manifest, manifest.ToJson().dump()}});
}

FixtureAsset TextOf(const std::string& name, const std::string& text) { return {name, engine::AssetKind::Text, text}; }

}  // namespace testsupport
