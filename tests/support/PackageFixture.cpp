/*
 * Writes packages from assets held in memory, and fills the download folder from ready-made ones.
 * A manifest is itself a package with a single asset, so WriteTestManifest goes through
 * WriteTestPackage. PutServerPackagesOnTheDevice writes no package of its own: it follows the
 * server's catalog, copies the files that lists and then registers the catalog.
 */
#include "support/PackageFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/AssetBundleLoader.h"
#include "content/DownloadAssetBundleCatalog.h"
#include "engine/Paths.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/PackageWriter.h"

namespace testsupport {

bool WriteTestPackage(const std::string& folder, const std::string& package, const std::vector<FixtureAsset>& assets) {
    engine::PackageWriter writer(package);
    for (const auto& asset : assets) {
        // Returns before WriteFile, so a refused asset leaves no partial package.
        if (!writer.AddAsset(asset.name, asset.kind, asset.bytes)) return false;
    }
    return writer.WriteFile(folder + "/" + package);
}

bool WriteTestManifest(const std::string& folder, const std::map<std::string, std::vector<std::string>>& packages) {
    engine::AssetBundleManifest manifest;
    // The hash comes from the name alone: package "a" gets "hash-a".
    for (const auto& [name, deps] : packages) manifest.Add(name, {deps, "hash-" + name});
    return WriteTestPackage(folder, "Android", {{"AssetBundleManifest", engine::AssetKind::Manifest, manifest.ToJson().dump()}});
}

FixtureAsset TextOf(const std::string& name, const std::string& text) { return {name, engine::AssetKind::Text, text}; }

bool PutServerPackagesOnTheDevice() {
    namespace fs = std::filesystem;
    const fs::path platform = fs::path(engine::Paths::StreamingAssetsPath()).parent_path() / "content_server" /
                              "fennigo-content" / "dev" / "MorvaneSPClientCat" / "Android";
    std::ifstream in(platform / "Catalog" / "1.0.0" / "catalog.json");
    std::stringstream text;
    text << in.rdbuf();
    auto catalog = Morvane::DownloadAssetBundleCatalog::CreateFromJson(text.str());
    if (!catalog) return false;
    const fs::path root = engine::Paths::PersistentDataPath() + Morvane::AssetBundleLoader::kDownloadFolder;
    for (const std::string& path : catalog->CreateAssetList()) {
        // A catalog path can contain folders, which copy_file does not create.
        fs::create_directories((root / path).parent_path());
        fs::copy_file(platform / "AssetBundle" / "1.0.0" / path, root / path, fs::copy_options::overwrite_existing);
    }
    // Registered last, once the copies are in place.
    Morvane::AssetBundleLoader::RegisterDownloadAssetCatalog(*catalog);
    return true;
}

}  // namespace testsupport
