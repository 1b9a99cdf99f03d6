/*
 * Keeps the package table in memory and converts it to and from JSON. Entries sit in a map ordered
 * by package name, beside a separate list of the names that carry a variant. Add fills both,
 * ToJson writes both, and FromJson reads them back, giving out a manifest once every check has
 * passed. The lookups return copies and treat an unknown package as an empty result.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

void AssetBundleManifest::Add(const std::string& package, Entry entry) {
    // Must be read before the assignment below creates the entry. Adding "base.jp" twice then
    // replaces its entry but lists the name once.
    bool isNew = _entries.count(package) == 0;
    _entries[package] = std::move(entry);
    if (isNew && package.find('.') != std::string::npos) {
        // Inserting at the upper bound keeps the list sorted: with "a.en" and "c.en" present,
        // "b.en" lands between them.
        _variants.insert(std::upper_bound(_variants.begin(), _variants.end(), package), package);
    }
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _entries) names.push_back(name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& package) const {
    auto it = _entries.find(package);
    return it == _entries.end() ? std::vector<std::string>{} : it->second.dependencies;
}

std::string AssetBundleManifest::GetAssetBundleHash(const std::string& package) const {
    auto it = _entries.find(package);
    return it == _entries.end() ? std::string() : it->second.hash;
}

nlohmann::json AssetBundleManifest::ToJson() const {
    nlohmann::json packages = nlohmann::json::object();
    for (const auto& [name, entry] : _entries) {
        packages[name] = {{"dependencies", entry.dependencies}, {"hash", entry.hash}};
    }
    return {{"packages", packages}, {"variants", _variants}};
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(const std::string& name, const nlohmann::json& json) {
    // Logs the reason and gives a null that each early return passes on; the partly filled
    // manifest is released with its pointer.
    auto fail = [&](const std::string& why) {
        Log::Error("Manifest " + name + " is malformed: " + why);
        return nullptr;
    };
    if (!json.is_object() || !json.contains("packages") || !json["packages"].is_object()) return fail("no package map");
    auto manifest = std::make_shared<AssetBundleManifest>(name);
    for (const auto& [package, value] : json["packages"].items()) {
        if (!value.is_object()) return fail("entry " + package + " is not an object");
        Entry entry;
        if (auto deps = value.find("dependencies"); deps != value.end()) {
            if (!deps->is_array()) return fail("dependencies of " + package + " are not a list");
            for (const auto& dep : *deps) {
                if (!dep.is_string()) return fail("dependency of " + package + " is not a name");
                entry.dependencies.push_back(dep.get<std::string>());
            }
        }
        // A missing or non-string hash leaves the field empty, whereas a dependency list of the
        // wrong shape rejects the whole manifest.
        if (auto hash = value.find("hash"); hash != value.end() && hash->is_string()) entry.hash = hash->get<std::string>();
        manifest->_entries[package] = std::move(entry);
    }
    // The stored variant list keeps its order: variant choice depends on it.
    if (auto variants = json.find("variants"); variants != json.end()) {
        if (!variants->is_array()) return fail("variants are not a list");
        for (const auto& v : *variants) {
            if (!v.is_string()) return fail("variant is not a name");
            manifest->_variants.push_back(v.get<std::string>());
        }
    }
    return manifest;
}

}  // namespace engine
