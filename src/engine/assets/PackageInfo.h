#pragma once
// The manifest inside one package file ("manifest.json"): the package's name, language
// variant, direct dependencies, its assets with their kind and archive entry, and its scenes.
// The reader trusts nothing in it: every name and entry is checked before use.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
    // The manifest read straight from its text when the text is a valid manifest written
    // plainly: ASCII strings without escapes, no byte order mark, and no key repeated or unknown
    // (in an asset: exactly name, kind and entry). Empty for any other text; FromJson over the
    // parsed text then gives the manifest or says why there is none. A manifest both read gives
    // the same PackageInfo.
    static std::optional<PackageInfo> FromPlainText(std::string_view text);

    // The first asset of that name, in manifest order, whose kind `accepts` admits; null when
    // there is none. Looks up a manifest read by FromJson, which orders the assets by name.
    template <class Accepts>
    const PackageAssetEntry* Find(std::string_view assetName, Accepts accepts) const {
        auto it = std::lower_bound(_byName.begin(), _byName.end(), assetName,
                                   [this](uint32_t i, std::string_view name) { return assets[i].name.compare(name) < 0; });
        for (; it != _byName.end() && assets[*it].name == assetName; ++it)
            if (accepts(assets[*it].kind)) return &assets[*it];
        return nullptr;
    }

private:
    // Lists the scenes and orders the assets by name; false when an asset is listed twice.
    bool IndexAssets(std::string& error);

    std::vector<uint32_t> _byName;  // positions in `assets`, by name and then by position
};

}  // namespace engine
