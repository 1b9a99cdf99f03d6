#pragma once
// The manifest inside one package file ("manifest.json"): the package's name, language
// variant, direct dependencies, its assets with their kind and archive entry, and its scenes.
// The reader trusts nothing in it: every name and entry is checked before use.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

struct PackageAssetEntry {
    std::string name;
    AssetKind kind = AssetKind::Text;
    std::string entry;  // archive entry holding the bytes
};

struct PackageInfo {
    static constexpr int kFormat = 1;
    static constexpr const char* kManifestEntry = "manifest.json";

    std::string name;
    std::string variant;  // "" when the package has no language variant
    std::vector<std::string> dependencies;
    std::vector<PackageAssetEntry> assets;
    std::vector<std::string> scenes;  // names of the scene assets

    nlohmann::json ToJson() const;
    // Empty when the JSON is not a well-formed package manifest; `error` says why.
    static std::optional<PackageInfo> FromJson(const nlohmann::json& json, std::string& error);
};

}  // namespace engine
