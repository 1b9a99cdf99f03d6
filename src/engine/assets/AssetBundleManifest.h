#pragma once
// The content manifest: every package with its full (transitive) dependency list and content
// hash, and the names of all packages that carry a language variant ("base.jp"). The packer
// writes it as the asset "AssetBundleManifest" of the package "Android"; it is the only
// source of dependency and variant information at run time.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AssetBundleManifest : public Asset {
public:
    static bool Accepts(AssetKind kind) { return kind == AssetKind::Manifest; }
    struct Entry {
        std::vector<std::string> dependencies;  // transitive, in packer order
        std::string hash;                       // hex digest of the package's sources
    };

    explicit AssetBundleManifest(std::string name = "AssetBundleManifest") : Asset(std::move(name), AssetKind::Manifest) {}

    void Add(const std::string& package, Entry entry);

    std::vector<std::string> GetAllAssetBundles() const;
    const std::vector<std::string>& GetAllAssetBundlesWithVariant() const { return _variants; }
    // Empty for an unknown package.
    std::vector<std::string> GetAllDependencies(const std::string& package) const;
    std::string GetAssetBundleHash(const std::string& package) const;
    bool Contains(const std::string& package) const { return _entries.count(package) > 0; }

    nlohmann::json ToJson() const;
    // Null (and a logged error) for a malformed manifest.
    static std::shared_ptr<AssetBundleManifest> FromJson(const std::string& name, const nlohmann::json& json);

private:
    std::map<std::string, Entry> _entries;
    std::vector<std::string> _variants;  // in package-name order
};

}  // namespace engine
