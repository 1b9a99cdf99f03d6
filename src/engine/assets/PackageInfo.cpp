#include "engine/assets/PackageInfo.h"

#include <set>
#include <utility>

#include "engine/Paths.h"

namespace engine {
namespace {

using nlohmann::json;

bool ReadNameList(const json& j, const char* key, std::vector<std::string>& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array()) {
        error = std::string(key) + " is not a list";
        return false;
    }
    for (const auto& v : *it) {
        if (!v.is_string() || !Paths::IsSafeRelative(v.get<std::string>())) {
            error = std::string(key) + " holds an invalid name";
            return false;
        }
        out.push_back(v.get<std::string>());
    }
    return true;
}

std::optional<PackageAssetEntry> ReadAsset(const json& a, std::string& error) {
    if (!a.is_object()) {
        error = "asset is not an object";
        return std::nullopt;
    }
    auto name = a.find("name"), kind = a.find("kind"), entry = a.find("entry");
    if (name == a.end() || kind == a.end() || entry == a.end() || !name->is_string() || !kind->is_string() ||
        !entry->is_string()) {
        error = "asset needs name, kind and entry";
        return std::nullopt;
    }
    auto parsedKind = KindFromName(kind->get<std::string>());
    if (!parsedKind) {
        error = "unknown asset kind " + kind->get<std::string>();
        return std::nullopt;
    }
    PackageAssetEntry out{name->get<std::string>(), *parsedKind, entry->get<std::string>()};
    if (out.name.empty() || !Paths::IsSafeRelative(out.entry) || out.entry == PackageInfo::kManifestEntry) {
        error = "asset " + out.name + " has an invalid name or entry";
        return std::nullopt;
    }
    return out;
}

}  // namespace

json PackageInfo::ToJson() const {
    json assetList = json::array();
    for (const auto& a : assets) {
        assetList.push_back({{"name", a.name}, {"kind", KindName(a.kind)}, {"entry", a.entry}});
    }
    return {{"format", kFormat}, {"name", name},     {"variant", variant}, {"dependencies", dependencies},
            {"assets", assetList}, {"scenes", scenes}};
}

std::optional<PackageInfo> PackageInfo::FromJson(const json& j, std::string& error) {
    if (!j.is_object()) {
        error = "manifest is not an object";
        return std::nullopt;
    }
    auto format = j.find("format");
    if (format == j.end() || !format->is_number_integer() || format->get<long long>() != kFormat) {
        error = "unsupported format";
        return std::nullopt;
    }
    PackageInfo info;
    auto name = j.find("name");
    if (name == j.end() || !name->is_string() || !Paths::IsSafeRelative(name->get<std::string>())) {
        error = "invalid package name";
        return std::nullopt;
    }
    info.name = name->get<std::string>();
    if (auto variant = j.find("variant"); variant != j.end()) {
        if (!variant->is_string()) {
            error = "variant is not a name";
            return std::nullopt;
        }
        info.variant = variant->get<std::string>();
    }
    if (!ReadNameList(j, "dependencies", info.dependencies, error)) return std::nullopt;
    auto assets = j.find("assets");
    if (assets == j.end() || !assets->is_array()) {
        error = "assets is not a list";
        return std::nullopt;
    }
    std::set<std::pair<std::string, AssetKind>> seen;
    for (const auto& a : *assets) {
        auto entry = ReadAsset(a, error);
        if (!entry) return std::nullopt;
        if (!seen.insert({entry->name, entry->kind}).second) {
            error = "asset " + entry->name + " is listed twice";
            return std::nullopt;
        }
        if (entry->kind == AssetKind::Scene) info.scenes.push_back(entry->name);
        info.assets.push_back(std::move(*entry));
    }
    return info;
}

}  // namespace engine
